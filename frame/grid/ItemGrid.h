// A grid window that stands in place of a dialog's layout item, linked to it, as every grid dialog makes it.
#pragma once
#include "kvgrid/CGXGridWnd.h"

class CNItemBase;

class ItemGrid : public CGXGridWnd {
 public:
  // Creates the window with the caller's style and id and links the item to it; FALSE when the window fails.
  BOOL Create(CNItemBase* item, DWORD style, const CRect& rect, CWnd* parent, UINT id);

  CNItemBase* m_pItem = nullptr;

 private:
  using CGXGridWnd::Create;
};
