// The items of a form or dialog, page by page, on its layout; item ids are unique within a page.
#pragma once
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>
#include "kvform32/CNItemBase.h"
#include "kvform32/CNLayouts.h"
#include "mfc/CRect.h"

class CWnd;

class CNFormBase {
 public:
  explicit CNFormBase(const char* layout = "");
  virtual ~CNFormBase();

  const CString& GetLayoutName() const { return m_layout; }
  void SetLayoutName(const char* layout);
  // A window of the host itself keeps its layout with it, outside the layout files.
  void SetOwnLayout(const char* name, const CNLayoutDecl& layout);
  bool IsDeclared() const { return m_pDecl != nullptr; }
  // Why the form cannot open: its layout is missing (empty when it can).
  CString GetLayoutFault() const;
  int GetPageCount() const;

  // The item on the current page; on an open layout it comes into being with an unknown kind.
  CNItemBase* FindItem(UINT id);
  // As FindItem, but an item of an open layout that comes into being takes the kind.
  CNItemBase* FindItemOfKind(UINT id, ItemKind kind);
  bool HasItem(UINT id) const;
  std::vector<UINT> GetItemIds() const;
  BOOL EnableFormItem(UINT id, BOOL enable);
  void SetLayer(int layer, int on);
  bool IsLayerOn(int layer) const;

  // Forgets every item and layer state: the form is built anew from its layout.
  void ResetItems();
  // Shows page n (from 1); false when a declared layout has no such page.
  bool SetPage(int page);
  int GetPage() const { return m_nPage; }

  CString GetXItemText(UINT id);
  // The host's plain item operations beside the X ones: the text put in as the module's own (not a person's
  // entry), and the item's text read as a number (0 for a text that is none).
  void SetFormItemText(UINT id, LPCTSTR text);
  // The number put in as the module's own text, as an amount item shows it: German grouping and `decimals`
  // decimals (-1: the item's own, two), 0 as the empty text.
  void SetFormItemValue(UINT id, double value, int decimals);
  double GetFormItemValue(UINT id);
  void SetXItemText(UINT id, LPCTSTR text);
  BOOL GetXItemMark(UINT id);
  void SetXItemMark(UINT id, BOOL mark);
  // The host's plain mark and text writes: the module's own, not a person's entry (`redraw` is the host's and
  // changes nothing here).
  void SetFormItemCheck(UINT id, BOOL check, int redraw = -1);
  void SetDlgItemText(UINT id, LPCTSTR text);
  // The item that has the keyboard focus on the form (0: none).
  void SetItemFocus(UINT id) { m_nFocusId = id; }
  UINT GetFocusItemId() const { return m_nFocusId; }
  // Ticks the item and unticks the other marks of its group.
  void TickInGroup(CNItemBase& item);

  // The host's hook for the items of a declared page as the window is built: an owner makes its own
  // window for an item here (a tab sheet for item 20000) and answers 1; 0 leaves the item to the engine.
  virtual int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style);
  // Runs CreateItem for every declared item of the current page.
  void CreateDeclaredItems(CWnd* parent);

  CListBox GetListBox(UINT id);
  CComboBox GetComboBox(UINT id);

 private:
  // Found by id on every exchanged field, so hashed; GetItemIds sorts the ids.
  using Page = std::unordered_map<UINT, std::unique_ptr<CNItemBase>>;
  Page& CurrentPage();
  const CNItemDecl* Declared(UINT id) const;

  CString m_layout;
  const CNLayoutDecl* m_pDecl = nullptr;
  bool m_bMissing = false;
  std::map<int, Page> m_pages;
  Page* m_pCurrent = nullptr;  // the items of the current page, found once per page
  // The declared items of each page by id, built on first use.
  mutable std::vector<std::unordered_map<UINT, const CNItemDecl*>> m_declared;
  std::map<int, bool> m_layers;
  int m_nPage = 1;
  UINT m_nFocusId = 0;
};
