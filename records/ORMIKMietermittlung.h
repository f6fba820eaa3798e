// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// One rent-determination part of a rent row: rate, usual and agreed rent.
#pragma once
#include "kvfieldmap/MapBase.h"

class ORMIKMietermittlung : public MapBase {
  DECLARE_DYNAMIC(ORMIKMietermittlung)
 public:
  ORMIKMietermittlung();
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_AngabeText{};
  double m_AngabeBetrag{};
  double m_UeblicheMiete{};
  double m_VereinbarteMiete{};
  int32_t m_Angabe1Zahl{};
  int32_t m_Angabe2Zahl{};
  int32_t m_Angabe3Zahl{};
};
