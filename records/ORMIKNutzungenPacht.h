// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// One use of an agricultural return before 2009: its areas, Ertragsmesszahlen and lease shares.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKNutzungenPacht : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKNutzungenPacht)
 public:
  explicit ORMIKNutzungenPacht(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  unsigned short Berechnen();

  int32_t m_Nutzungsart{};
  int32_t m_Gebiet{};
  uint16_t m_Zupacht[4]{};
  uint16_t m_Verpachtung[4]{};
  double m_FlaecheSelbstbewirtschaftet{};
  double m_EMZSelbstbewirtschaftet{};
  double m_FlaecheVerpachtet{};
  double m_EMZVerpachtet{};
  double m_FlaecheIntensivnutzung{};
  double m_FlaecheZupacht{};
  double m_EMZZupacht{};
  double m_AnteilProzent[4]{};
  double m_AnteilProzentZupacht[4]{};
  double m_AnteilProzentVerpachtung[4]{};
};
