// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The Ertragswertverfahren of a business-asset return from 2009.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKEW2009 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKEW2009)
 public:
  explicit ORMIKEW2009(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Bezeichnung{};
};
