// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// A particularly valuable outdoor facility of a property (a row of Aussenanlagenliste).
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKAussenAnlagen : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKAussenAnlagen)
 public:
  explicit ORMIKAussenAnlagen(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  int32_t m_Bezeichnung{};
  int32_t m_Baujahr{};
  double m_Groesse{};
};
