// The acquirer grid's data: row r shows acquirer r-1 of the set, name and share; row 0 the titles.
#pragma once
#include "frame/grid/ZellenCacheDaten.h"

class ORMIKErwerberSet;

class ORMIKBBW1ErwerberData : public ZellenCacheDaten {
 public:
  explicit ORMIKBBW1ErwerberData(ORMIKErwerberSet& set);

  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;

  // The name line of an acquirer as column 1 shows it: "Name, Vorname", or the name alone.
  static CString NameText(const class ORMIKErwerber& e);

  ORMIKErwerberSet* m_pSet;
};
