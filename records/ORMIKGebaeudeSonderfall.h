// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// One row of a building's special-case table.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKGebaeudeSonderfall : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKGebaeudeSonderfall)
 public:
  explicit ORMIKGebaeudeSonderfall(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  int32_t m_Nummer{};
  PtString m_Bezeichnung{};
  double m_WertA{};
  double m_WertB{};
  double m_Ergebnis{};
  uint16_t m_Eigennutzung{};
};
