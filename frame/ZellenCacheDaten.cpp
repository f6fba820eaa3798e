/*
 * Carries over only the value of a style being stored and leaves the cell's other cached
 * attributes as they are. Reads with modify type 0 become gxCopy.
 */
#include "frame/ZellenCacheDaten.h"

BOOL ZellenCacheDaten::StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle* style, int, int) {
  CGXStyle cached;
  GetStyleRowCol(row, col, cached, gxCopy, 0);
  if (style) cached.SetValue(style->GetValue());
  WriteStyle(row, col, cached);
  return TRUE;
}

BOOL ZellenCacheDaten::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) {
  return BGridCacheData::GetStyleRowCol(row, col, style, modifyType == 0 ? gxCopy : modifyType, type);
}
