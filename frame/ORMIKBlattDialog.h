// A module dialog whose layout holds a property sheet in item 20000: the sheet is made there, and the dialog's
// exchange is that of its pages. The dialog owns the sheet; the pages are its derived class's.
#pragma once
#include <cstdint>
#include <memory>

#include "frame/ORMIKDialog.h"

class CNPropertySheet;

class ORMIKBlattDialog : public ORMIKDialog {
  DECLARE_DYNAMIC(ORMIKBlattDialog)
 public:
  ORMIKBlattDialog(const char* layout, CWnd* parent, int32_t seiten);
  ~ORMIKBlattDialog() override;

  // Item 20000: the sheet in the item's rectangle, moved by the parent's scroll position when there is a parent,
  // placed there and linked to the item. Any other item, or a sheet whose window cannot be made, is the host's.
  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override;
  // Saving: the active page saves. Loading: the first tab enabled and the first page shown, then every tab made
  // reachable (the host's load step leaves them disabled), and the first page loads.
  void DoDataExchange(CDataExchange* pDX) override;

  CNPropertySheet* GetSheet() const { return m_pSheet.get(); }

  static constexpr UINT kSheet = 20000;

 protected:
  ORMIKBlattDialog();
  // The sheet goes before the pages it shows.
  void BlattSchliessen();

  int32_t m_nSeiten = 0;
  std::unique_ptr<CNPropertySheet> m_pSheet;
};
