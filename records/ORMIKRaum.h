// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// One row of a building's rent table.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKMietermittlung.h"
#include "records/Mietansatz.h"

class ORMIKRaum : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKRaum)
 public:
  explicit ORMIKRaum(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  bool HatEintrag() const;
  static double Monatsmiete(const MapSet& raeume, long von, long bis, Mietregel regel);
  void BerechneUeblicheMiete();

  PtString m_Angabe1Text{};
  PtString m_Angabe2Text{};
  PtString m_Angabe3Text{};
  PtString m_LageplanNr{};
  int32_t m_AngabeZahl{};
  uint32_t m_Eigengewerblich{};
  uint32_t m_ArtDerAusstattung{};
  int32_t m_AngabeZahl2{};
  int32_t m_AngabeZahl3{};
  ORMIKMietermittlung m_objMietermittlung[3];
};
