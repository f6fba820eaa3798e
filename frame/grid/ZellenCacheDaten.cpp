/*
 * Stores typed text without losing a cell's style and remembers the last accepted text of each
 * checked cell. ZelleAnnehmen records a text when its reader accepts it and otherwise restores the
 * remembered one. That memory is keyed by row and column, so it has to shift together with the
 * rows.
 */
#include "frame/grid/ZellenCacheDaten.h"

#include "kvgrid/CGXGridCore.h"
#include "mfc/UserAgent.h"

BOOL ZellenCacheDaten::StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle* style, int, int) {
  CGXStyle cached;
  // Starting from the present style keeps control, mask and colours; just the value and its type
  // are replaced.
  GetStyleRowCol(row, col, cached, gxCopy, 0);
  // What a person types is a text until the cell is read by its mask.
  if (style) cached.SetValue(style->GetValue()).SetValueType(GX_VT_STRING);
  WriteStyle(row, col, cached);
  return TRUE;
}

BOOL ZellenCacheDaten::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) {
  return BGridCacheData::GetStyleRowCol(row, col, style, modifyType == 0 ? gxCopy : modifyType, type);
}

BOOL ZellenCacheDaten::StoreRemoveRows(ROWCOL from, ROWCOL to) {
  std::map<std::pair<ROWCOL, ROWCOL>, CString> bleibt;
  for (const auto& [zelle, text] : m_Angenommen) {
    // Texts of the removed rows match neither branch and are dropped. Removing rows 3 to 4 moves
    // the text of row 6 to row 6 - 2 = 4.
    if (zelle.first < from) bleibt[zelle] = text;
    else if (zelle.first > to) bleibt[{zelle.first - (to - from + 1), zelle.second}] = text;
  }
  m_Angenommen = std::move(bleibt);
  return BGridCacheData::StoreRemoveRows(from, to);
}

bool ZellenCacheDaten::ZelleAnnehmen(CGXGridCore& grid, ROWCOL row, ROWCOL col,
                                     const std::function<bool(const CGXStyle&)>& liest, const CString& erwartet) {
  CGXStyle zelle;
  if (!grid.ComposeStyleRowCol(row, col, zelle)) return true;
  CGXControl* control = grid.GetCurrentCellControl();
  bool aktiv = control && control->IsActive();
  // An active control may hold newer text than the data, so its text is the one checked.
  if (aktiv) {
    CString text;
    control->GetCurrentText(text);
    zelle.SetValue(text);
  }
  if (liest(zelle)) {
    m_Angenommen[{row, col}] = zelle.GetValue();
    return true;
  }
  AfxMessageBox(erwartet, MB_OK | MB_ICONEXCLAMATION);
  CString vorher;
  if (auto it = m_Angenommen.find({row, col}); it != m_Angenommen.end()) {
    vorher = it->second;
  } else {
    CGXStyle frisch;
    int handled = 0;
    // Asks for the record's value directly, because an ordinary read could return what was typed
    // into the cache.
    catchGetStyleRowCol(handled, row, col, frisch, gxCopy, 0);
    vorher = frisch.GetValue();
  }
  grid.SetValueRange(CGXRange(row, col, row, col), vorher);
  // The open control still shows the refused text and has to be reset as well.
  if (aktiv) control->SetCurrentText(vorher);
  return false;
}
