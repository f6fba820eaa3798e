// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// An acquirer (Erwerber) of the case.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKErwerber : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKErwerber)
 public:
  explicit ORMIKErwerber(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Name{};
  PtString m_Vorname{};
};
