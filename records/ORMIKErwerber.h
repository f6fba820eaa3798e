// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// An acquirer (Erwerber) of the case: person, address, tax office and share.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ORMIKErwerber : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKErwerber)
 public:
  explicit ORMIKErwerber(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  int32_t m_OhneEinfluss{};
  int32_t m_Person{};
  uint16_t m_Kennzeichen{};
  int32_t m_MandantenNummer{};
  int32_t m_AnteilZaehler{};
  int32_t m_AnteilNenner{};
  PtString m_Name{};
  PtString m_Vorname{};
  PtString m_Strasse{};
  PtString m_Plz{};
  PtString m_Ort{};
  PtString m_Zusatzangabe{};
  uint16_t m_KennzeichenP13c{};
  PtString m_FinanzamtsNummer{};
  PtString m_Finanzamt{};
  PtString m_Steuernummer{};
  PtString m_SteuerID{};
  PtString m_AngabeP13c[2]{};
  double m_AnteilAmVermoegen{};
  double m_WertP13c[5]{};
  double m_AnteilProzent{};
  PtDate m_Geburtsdatum{};
};
