// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The Basiswertregelung of a return: its amount and the flag that an amount was entered.
#pragma once
#include "kvfieldmap/MapBase.h"

class ORMIKBasiswert : public MapBase {
  DECLARE_DYNAMIC(ORMIKBasiswert)
 public:
  ORMIKBasiswert();
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  uint16_t m_Basiswertregelung{};
  double m_Basiswert{};
};
