#include "frame/grid/ZellenCacheDaten.h"

BOOL ZellenCacheDaten::StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle* style, int, int) {
  CGXStyle cached;
  GetStyleRowCol(row, col, cached, gxCopy, 0);
  // What a person types is a text until the cell is read by its mask.
  if (style) cached.SetValue(style->GetValue()).SetValueType(GX_VT_STRING);
  WriteStyle(row, col, cached);
  return TRUE;
}

BOOL ZellenCacheDaten::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) {
  return BGridCacheData::GetStyleRowCol(row, col, style, modifyType == 0 ? gxCopy : modifyType, type);
}
