// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// A row of the grids of an Anlage Aufteilung: a designation and an amount.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKVermoegensgegenstand : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKVermoegensgegenstand)
 public:
  explicit ORMIKVermoegensgegenstand(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Bezeichnung{};
  double m_Wert{};
};
