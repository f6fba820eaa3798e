// The parameters of a grid: its data object, what a person may select, and the current selection.
#pragma once
#include "kvgrid/CGXData.h"
#include "kvgrid/CGXRangeList.h"

class CGXGridParam {
 public:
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
};
