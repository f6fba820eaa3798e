// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The annex Sondernutzungen of an agricultural return before 2009.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKBBW20a : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKBBW20a)
 public:
  explicit ORMIKBBW20a(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Tabelle[4][4]{};
  PtString m_Erlaeuterungen[9]{};
  double m_TabelleBetrag[4]{};
};
