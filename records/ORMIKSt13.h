// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The record of an Anlage Aufteilung, owned by an Anlage Betriebsvermögen.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKSt13 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKSt13)
 public:
  explicit ORMIKSt13(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Bezeichnung{};
};
