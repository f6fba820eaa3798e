// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The Feststellungserklärung of a parent return, with its acquirers.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKErwerberSet.h"

// Its sole content beyond plain values is the set of acquirers. ORMIKBBW2 refers to such a record
// by pointer, while the second constructor serves an owner that holds it as a member.
class ORMIKBBW1 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKBBW1)
 public:
  explicit ORMIKBBW1(PtBase* base);
  // Embedded in a record that stores it with itself.
  explicit ORMIKBBW1(EingebettetIn owner);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_EinheitswertAktenzeichen{};
  // The eight lines are separate members counted from 1, not an array, so code that fills or
  // prints them has to name each one; the same holds for m_EBVErwerberNr1 to m_EBVErwerberNr4.
  PtString m_EBVZeile1{};
  PtString m_EBVZeile2{};
  PtString m_EBVZeile3{};
  PtString m_EBVZeile4{};
  PtString m_EBVZeile5{};
  PtString m_EBVZeile6{};
  PtString m_EBVZeile7{};
  PtString m_EBVZeile8{};
  PtString m_Finanzamt{};
  PtString m_Aktenzeichen{};
  PtString m_VoreigentuemerName{};
  PtString m_VoreigentuemerVorname{};
  PtString m_WohnsitzFinanzamtNr{};
  PtString m_WohnsitzFinanzamt{};
  PtString m_Steuernummer{};
  PtString m_Seite1Angabe{};
  PtString m_Seite2Angabe{};
  PtString m_SteuerID{};
  PtString m_Seite2Zeile1{};
  PtString m_Seite2Zeile2{};
  PtString m_Seite2Zeile3{};
  PtString m_Seite2Zeile4{};
  PtString m_Seite2Zeile5{};
  PtString m_VoreigentuemerStrasse{};
  PtString m_VoreigentuemerPlz{};
  PtString m_VoreigentuemerOrt{};
  PtString m_Seite2Zusatz1{};
  PtString m_Seite2Zusatz2{};
  PtString m_Seite2Zusatz3{};
  PtString m_Seite2Zusatz4{};
  PtString m_Seite2Zusatz5{};
  double m_AnteilProzent{};
  PtDate m_VoreigentuemerGeburtsdatum{};
  uint32_t m_EBV{};
  int32_t m_Seite1Zahl1{};
  int32_t m_Seite1Zahl2{};
  int32_t m_Seite1Zahl3{};
  int32_t m_Seite1Zahl4{};
  int32_t m_Seite1Zahl5{};
  int32_t m_EBVErwerberNr1{};
  int32_t m_EBVErwerberNr2{};
  int32_t m_EBVErwerberNr3{};
  int32_t m_EBVErwerberNr4{};
  int32_t m_AnteilZaehler{};
  // Starts at 0 like the Zaehler, so a new record holds 0/0, and code that divides has to test the
  // Nenner first.
  int32_t m_AnteilNenner{};
  // Receives the record while it is still being constructed: the members from m_Strasse to
  // m_Belegt do not exist yet, so the set may keep the pointer but must not read them.
  ORMIKErwerberSet m_setErwerber{this};
  PtString m_Strasse{};
  PtString m_Plz{};
  PtString m_Ort{};
  PtString m_ErwerberName{};
  PtString m_ErwerberStrasse{};
  PtString m_ErwerberPlz{};
  PtString m_ErwerberOrt{};
  uint32_t m_Belegt{};
};
