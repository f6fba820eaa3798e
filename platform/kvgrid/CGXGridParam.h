// The parameters of a grid: its data object, what a person may select, and the current selection.
#pragma once
#include <map>
#include "kvgrid/CGXData.h"
#include "kvgrid/CGXRangeList.h"

// The grid's styles map: the user attributes registered with it, each with the style that says how the kit treats
// it.
class CGXStylesMap {
 public:
  void AddUserAttribute(UINT id, const CGXStyle& style) { m_user[id] = style; }
  bool IsUserAttribute(UINT id) const { return m_user.count(id) != 0; }

 private:
  std::map<UINT, CGXStyle> m_user;
};

class CGXGridParam {
 public:
  CGXStylesMap* GetStylesMap() { return &m_styles; }
  void SetData(CGXData* data, BOOL mustDelete) {
    m_pData = data;
    m_bOwns = mustDelete != FALSE;
  }
  CGXData* GetData() const { return m_pData; }
  void EnableMoveCols(BOOL enable) { m_bMoveCols = enable != FALSE; }
  void EnableMoveRows(BOOL enable) { m_bMoveRows = enable != FALSE; }
  bool IsEnableMoveRows() const { return m_bMoveRows; }
  void SetSpecialMode(int mode) { m_nSpecialMode = mode; }
  int GetSpecialMode() const { return m_nSpecialMode; }
  // Bits of what may be selected; 0xfd: everything but whole columns.
  void EnableSelection(unsigned flags) { m_nSelection = flags; }
  unsigned GetSelectionFlags() const { return m_nSelection; }
  CGXRangeList* GetRangeList() { return &m_selection; }
  ~CGXGridParam() {
    if (m_bOwns) delete m_pData;
  }

 private:
  CGXData* m_pData = nullptr;
  bool m_bOwns = false;
  bool m_bMoveCols = true;
  bool m_bMoveRows = true;
  int m_nSpecialMode = 0;
  unsigned m_nSelection = 0xff;
  CGXRangeList m_selection;
  CGXStylesMap m_styles;
};
