// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// A sale of shares: its date, nominal value and price, and the gemeiner Wert derived from them.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKVerkauf : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKVerkauf)
 public:
  explicit ORMIKVerkauf(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  void Berechnen();

  double m_Nennwert{};
  double m_Kaufpreis{};
  double m_Veraeussert{};
  double m_GemeinerWert{};
  PtDate m_Zeitpunkt{};
};
