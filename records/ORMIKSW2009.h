// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The Substanzwertermittlung of a business-asset return from 2009.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKSW2009 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKSW2009)
 public:
  explicit ORMIKSW2009(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Bezeichnung{};
};
