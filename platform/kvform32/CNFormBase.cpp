/*
 * Holds the items of a form page by page and creates each one when it is first asked for. With a
 * layout, the declaration decides which ids exist and of which kind; without one the form is open,
 * and asking for an id brings it into being. The text, mark, list and enable calls all go through
 * FindItemOfKind, which works on the current page, so SetPage must come before them. Values travel
 * as item text and are parsed back on reading.
 */
#include "kvform32/CNFormBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "kvutil/StrmFmt.h"
#include "mfc/CWnd.h"

CNFormBase::CNFormBase(const char* layout) { SetLayoutName(layout); }

CNFormBase::~CNFormBase() = default;

// Null counts as an empty name, and an empty name never counts as missing: without a declaration
// it gives an open form. Page number and layers stay as they were.
void CNFormBase::SetLayoutName(const char* layout) {
  m_layout = layout ? layout : "";
  m_pDecl = CNLayouts::Find(m_layout.str());
  // A missing layout has no items: the form is refused before anyone could type into it.
  static const CNLayoutDecl kMissing{{{}}};
  m_bMissing = !m_pDecl && !m_layout.IsEmpty() && !CNLayouts::OpenAllowed();
  if (m_bMissing) m_pDecl = &kMissing;
  // The index points into the previous declaration and m_pCurrent into m_pages, so both must go
  // along with the items.
  m_declared.clear();
  m_pages.clear();
  m_pCurrent = nullptr;
}

// The layout is kept by address and must outlive its use here. SetLayoutName runs first because it
// clears the items and may mark the name as missing, which the given layout then overrides.
void CNFormBase::SetOwnLayout(const char* name, const CNLayoutDecl& layout) {
  SetLayoutName(name);
  m_pDecl = &layout;
  m_bMissing = false;
}

CString CNFormBase::GetLayoutFault() const {
  if (!m_bMissing) return CString();
  return CString(("Das Layout \"" + m_layout.str() + "\" ist nicht vorhanden. Das Fenster kann nicht geöffnet werden.").c_str());
}

int CNFormBase::GetPageCount() const { return m_pDecl ? static_cast<int>(m_pDecl->pages.size()) : 0; }

void CNFormBase::ResetItems() {
  m_pages.clear();
  m_pCurrent = nullptr;
  m_layers.clear();
  m_nFocusId = 0;
}

// Pages count from 1, and a refused number leaves the current page in place. Items of the page
// left behind are kept, so coming back finds their contents. An open form takes any number from 1
// up.
bool CNFormBase::SetPage(int page) {
  if (page < 1) return false;
  if (m_pDecl && page > GetPageCount()) return false;
  if (page != m_nPage) {
    m_nFocusId = 0;
    m_pCurrent = nullptr;
  }
  m_nPage = page;
  return true;
}

CNFormBase::Page& CNFormBase::CurrentPage() {
  if (!m_pCurrent) m_pCurrent = &m_pages[m_nPage];
  return *m_pCurrent;
}

// The index of a page is built at its first lookup; page 2 uses element 1.
const CNItemDecl* CNFormBase::Declared(UINT id) const {
  if (!m_pDecl || m_nPage < 1 || m_nPage > GetPageCount()) return nullptr;
  if (m_declared.empty()) m_declared.resize(m_pDecl->pages.size());
  auto& index = m_declared[static_cast<size_t>(m_nPage - 1)];
  const auto& page = m_pDecl->pages[static_cast<size_t>(m_nPage - 1)];
  if (index.empty() && !page.empty())
    // The first declaration of an id counts, as a walk over the page finds it.
    for (const CNItemDecl& d : page) index.emplace(d.id, &d);
  auto it = index.find(id);
  return it == index.end() ? nullptr : it->second;
}

// An item that exists is returned whatever kind is asked for, and a declared one takes its kind
// from the layout. The parameter counts only when an open form creates the item; an undeclared id
// gives null.
CNItemBase* CNFormBase::FindItemOfKind(UINT id, ItemKind kind) {
  Page& page = CurrentPage();
  auto it = page.find(id);
  if (it != page.end()) return it->second.get();
  if (m_pDecl) {
    const CNItemDecl* d = Declared(id);
    if (!d) return nullptr;
    CNItemBase* item = (page[id] = std::make_unique<CNItemBase>(id, d->kind, d->layer)).get();
    if (d->displayOnly) item->Enable(false);
    return item;
  }
  CNItemBase* item = (page[id] = std::make_unique<CNItemBase>(id, kind)).get();
  // A grid or sheet of an open layout gets its window from the form's owner as it comes into being.
  if (kind == ItemKind::Grid || kind == ItemKind::Sheet)
    CreateItem(item, ItemKindName(kind), CRect(0, 0, 400, 300), dynamic_cast<CWnd*>(this), id, 0);
  return item;
}

CNItemBase* CNFormBase::FindItem(UINT id) { return FindItemOfKind(id, ItemKind::Unknown); }

// Creates nothing, unlike FindItem: on an open form an id is present only once something has asked
// for it.
bool CNFormBase::HasItem(UINT id) const {
  if (m_pDecl) return Declared(id) != nullptr;
  auto p = m_pages.find(m_nPage);
  return p != m_pages.end() && p->second.count(id) != 0;
}

// Declared ids come in layout order, those of an open form ascending.
std::vector<UINT> CNFormBase::GetItemIds() const {
  std::vector<UINT> ids;
  if (m_pDecl && m_nPage >= 1 && m_nPage <= GetPageCount()) {
    for (const CNItemDecl& d : m_pDecl->pages[static_cast<size_t>(m_nPage - 1)]) ids.push_back(d.id);
    return ids;
  }
  auto p = m_pages.find(m_nPage);
  if (p != m_pages.end())
    for (const auto& [id, item] : p->second) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

BOOL CNFormBase::EnableFormItem(UINT id, BOOL enable) {
  CNItemBase* item = FindItem(id);
  if (!item) return FALSE;
  // An item the layout declares display only stays disabled whatever the form asks: it takes no typing.
  const CNItemDecl* d = m_pDecl ? Declared(id) : nullptr;
  item->Enable(enable != FALSE && !(d && d->displayOnly));
  return TRUE;
}

void CNFormBase::SetLayer(int layer, int on) { m_layers[layer] = on != 0; }

bool CNFormBase::IsLayerOn(int layer) const {
  auto it = m_layers.find(layer);
  return it != m_layers.end() && it->second;
}

CString CNFormBase::GetXItemText(UINT id) {
  CNItemBase* item = FindItem(id);
  return item ? item->GetText() : CString();
}

void CNFormBase::SetXItemText(UINT id, LPCTSTR text) {
  if (CNItemBase* item = FindItem(id)) item->SetText(text);
}

void CNFormBase::SetFormItemText(UINT id, LPCTSTR text) {
  if (CNItemBase* item = FindItem(id)) item->SetLoadedText(text);
}

// Zero is shown as an empty text, and negative decimals mean two places.
void CNFormBase::SetFormItemValue(UINT id, double value, int decimals) {
  CNItemBase* item = FindItem(id);
  if (!item) return;
  item->SetLoadedText(value == 0.0 ? CString() : CString(StrmFmt(value, 1, decimals < 0 ? 2 : decimals).str()));
}

// Points and spaces are dropped and the comma becomes the decimal point: "1.234,50" is parsed as
// "1234.50", but "1.5" as 15. Empty text, trailing characters as in "12x" and values that are not
// finite give 0, so a 0 does not prove that one was typed.
double CNFormBase::GetFormItemValue(UINT id) {
  std::string text = GetXItemText(id).str(), plain;
  for (char c : text) {
    if (c == '.' || c == ' ') continue;
    plain += c == ',' ? '.' : c;
  }
  char* end = nullptr;
  double value = std::strtod(plain.c_str(), &end);
  return end && end != plain.c_str() && *end == '\0' && std::isfinite(value) ? value : 0.0;
}

BOOL CNFormBase::GetXItemMark(UINT id) {
  CNItemBase* item = FindItemOfKind(id, ItemKind::Mark);
  return item && item->GetMark() ? TRUE : FALSE;
}

void CNFormBase::SetXItemMark(UINT id, BOOL mark) {
  if (CNItemBase* item = FindItemOfKind(id, ItemKind::Mark)) item->SetMark(mark != FALSE);
}

void CNFormBase::SetFormItemCheck(UINT id, BOOL check, int) { SetXItemMark(id, check); }

void CNFormBase::SetDlgItemText(UINT id, LPCTSTR text) { SetFormItemText(id, text); }

CListBox CNFormBase::GetListBox(UINT id) {
  CNItemBase* item = FindItemOfKind(id, ItemKind::List);
  return CListBox(item ? &item->GetListData() : nullptr);
}

CComboBox CNFormBase::GetComboBox(UINT id) {
  CNItemBase* item = FindItemOfKind(id, ItemKind::Combo);
  return CComboBox(item ? &item->GetListData() : nullptr);
}

// Marks the item and clears the others of its group, as far as they already exist on the current
// page. An item without a group leaves the others alone.
void CNFormBase::TickInGroup(CNItemBase& item) {
  item.SetMark(true);
  if (!item.GetGroup()) return;
  for (auto& [id, other] : CurrentPage())
    if (other.get() != &item && other->GetGroup() == item.GetGroup()) other->SetMark(false);
}

int CNFormBase::CreateItem(CNItemBase*, const char*, CRect, CWnd*, UINT, DWORD) { return 0; }

// Covers the current page only. The ids are a copy, so creating items does not disturb the loop,
// and each listed id yields an item, which is why the pointer is used unchecked.
void CNFormBase::CreateDeclaredItems(CWnd* parent) {
  for (UINT id : GetItemIds()) {
    CNItemBase* item = FindItem(id);
    CreateItem(item, ItemKindName(item->GetKind()), CRect(0, 0, 400, 300), parent, id, 0);
  }
}
