// A property sheet inside a dialog item: its pages behind tabs, one page active at a time.
#pragma once
#include <vector>
#include "kvform32/CNTabCtrl.h"
#include "mfc/CRect.h"
#include "mfc/CWnd.h"

class CNPropertyPage;

class CNPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CNPropertySheet)
 public:
  explicit CNPropertySheet(LPCTSTR caption = "", CWnd* parent = nullptr, int selectPage = -1);
  ~CNPropertySheet() override;

  // Makes the sheet's window inside the item's rectangle of the parent; TRUE when made.
  BOOL CreateItem(void* font, CRect rect, CWnd* parent, UINT id, DWORD style);
  void AddPage(CNPropertyPage* page);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CNPropertyPage* GetPage(int i) const;
  // Shows page i: the active page is left first (it keeps its entries), a page shown for the first
  // time is initialised. FALSE when there is no such page or a page refuses.
  BOOL SetActivePage(int i, int show = 1);
  CNPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
  int GetActiveIndex() const { return m_nActive; }
  CNTabCtrl* GetTabControl() { return &m_tabs; }
  // Where the sheet stands in its parent (the host draws it there).
  void MoveWindow(const CRect& rect) { m_rect = rect; }
  const CRect& GetRect() const { return m_rect; }

 private:
  std::vector<CNPropertyPage*> m_pages;
  int m_nActive = -1;
  CNTabCtrl m_tabs;
  CRect m_rect;
};
