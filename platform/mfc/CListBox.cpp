/*
 * Edits rows that live in a borrowed AfxListData, so two boxes built on the same data show the
 * same rows and selection. Text and item data are parallel vectors, changed together here so that
 * one index serves both. A box without data has no rows and answers changes with LB_ERR.
 */
#include "mfc/CListBox.h"

int CListBox::AddString(LPCTSTR text) {
  if (!m_p) return LB_ERR;
  m_p->rows.emplace_back(text);
  m_p->data.push_back(0);
  return GetCount() - 1;
}

int CListBox::InsertString(int index, LPCTSTR text) {
  if (!m_p) return LB_ERR;
  // An index outside 0 to the row count appends instead of failing.
  if (index < 0 || index > GetCount()) return AddString(text);
  m_p->rows.insert(m_p->rows.begin() + index, CString(text));
  m_p->data.insert(m_p->data.begin() + index, 0);
  // Keeps the same row selected: with cur 2, an insert at 2 gives 3. No selection (-1) stays as it
  // is.
  if (m_p->cur >= index) ++m_p->cur;
  return index;
}

int CListBox::DeleteString(int index) {
  if (!m_p || index < 0 || index >= GetCount()) return LB_ERR;
  m_p->rows.erase(m_p->rows.begin() + index);
  m_p->data.erase(m_p->data.begin() + index);
  // As the list box does: the selection goes with the deleted row.
  if (m_p->cur == index) m_p->cur = -1;
  else if (m_p->cur > index) --m_p->cur;
  return GetCount();
}

void CListBox::ResetContent() {
  if (!m_p) return;
  m_p->rows.clear();
  m_p->data.clear();
  m_p->cur = -1;
}

int CListBox::SetCurSel(int index) {
  if (!m_p) return LB_ERR;
  if (index < 0 || index >= GetCount()) {
    m_p->cur = -1;
    return LB_ERR;
  }
  m_p->cur = index;
  return index;
}

void CListBox::GetText(int index, CString& out) const { out = GetText(index); }

CString CListBox::GetText(int index) const {
  if (!m_p || index < 0 || index >= GetCount()) return CString();
  return m_p->rows[static_cast<size_t>(index)];
}

int CListBox::SetItemData(int index, DWORD_PTR value) {
  if (!m_p || index < 0 || index >= GetCount()) return LB_ERR;
  m_p->data[static_cast<size_t>(index)] = value;
  return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const {
  if (!m_p || index < 0 || index >= GetCount()) return static_cast<DWORD_PTR>(LB_ERR);
  return m_p->data[static_cast<size_t>(index)];
}

// The search begins after `start` and does not wrap: -1 looks from row 0, 0 looks from row 1.
int CListBox::FindStringExact(int start, LPCTSTR text) const {
  for (int i = start < 0 ? 0 : start + 1; i < GetCount(); ++i)
    if (m_p->rows[static_cast<size_t>(i)] == text) return i;
  return LB_ERR;
}
