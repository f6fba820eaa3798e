// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// A building of a property: its rent table, special cases, garages and Sachwert data.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKRaumSet.h"
#include "records/ORMIKGebaeudeSonderfallSet.h"
#include <optional>
#include "records/Gebaeudeartentabelle.h"

// Keeps what is entered for a building and the figures worked out from it side by side in one
// record, with the rooms and special cases in two sets that are bound to it. Berechnen and the two
// Ermittle methods return nothing and are not const, so their outcome has to be read from state,
// while the const getters hand back a value and leave the record's own fields as they are. The
// valuation date comes in as an argument wherever a method needs one. Several methods exist in
// pairs, one of them marked 2007 or 2016, and the caller picks which one applies.
class ORMIKGebaeude : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKGebaeude)
 public:
  explicit ORMIKGebaeude(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  void Berechnen(const PtDate& stichtag);
  bool HatFormAlt2007() const;
  bool ConvertOldFormsTo2007();
  void ErmittleRegelherstellungskosten(const PtDate& stichtag);
  // Unlike its counterpart above, this can be called without a date and then gets a
  // default-constructed PtDate. That temporary ends with the calling expression, so the reference
  // must not be kept.
  void ErmittleRegelherstellungskosten2016(const PtDate& stichtag = PtDate());
  // An empty result is distinct from 0.0, so test it before reading the value; dereferencing an
  // empty optional is undefined.
  std::optional<double> GewichteteRegelherstellungskosten() const;
  std::optional<double> GewichteteRegelherstellungskosten2016() const;
  // The result goes into the caller's string; const covers the record, not klasse.
  void GetGebaeudeartenIndex(PtString& klasse) const;
  void GetGebaeudeartenIndex2016(PtString& klasse) const;
  double GetAvgJahresmiete() const;
  double GetAvgJahresmiete2007() const;
  double GetBaupreisindex(const PtDate& stichtag) const;
  double GetBaupreisindex(const PtDate& stichtag, int code) const;
  // GetBaupreisindex returns a plain double, which has no state for a missing index, so ask here
  // with the same arguments, including the code where one is passed.
  bool IsBaupreisindexNichtBekannt(const PtDate& stichtag) const;
  bool IsBaupreisindexNichtBekannt(const PtDate& stichtag, int code) const;
  std::optional<Gebaeudeartzeile> GebaeudeartIn(Gebaeudeartentabelle tabelle) const;
  // The code is passed together with its table, and GebaeudeartIn likewise asks per table, so keep
  // the two together when handing a building type on.
  void SetzeGebaeudeart(uint32_t art, Gebaeudeartentabelle tabelle);

  // The empty braces start each number from here on at 0, so a 0 alone does not show whether
  // something was entered.
  int32_t m_Seite2Zahl{};
  int32_t m_AbschlussBauWert{};
  int32_t m_AnzahlMonate{};
  int32_t m_GarageAngabe{};
  int32_t m_CarportAngabe{};
  uint32_t m_Gebaeudeart{};
  uint32_t m_GebaeudeartTabelle{};
  uint32_t m_GebaeudeartDetail{};
  uint32_t m_Modernisierungen{};
  int32_t m_AnzahlGaragen{};
  int32_t m_AnzahlCarports{};
  int32_t m_BaujahrGarage{};
  int32_t m_BaujahrCarport{};
  uint32_t m_ArtDerAusstattung[12]{};
  int32_t m_TiefgarageAngabe{};
  int32_t m_MietAngabe1{};
  int32_t m_AnzahlTiefgaragen{};
  int32_t m_BaujahrTiefgarage{};
  int32_t m_MietAngabe2{};
  int32_t m_HochgarageAngabe{};
  int32_t m_AnzahlHochgaragen{};
  int32_t m_BaujahrHochgarage{};
  int32_t m_NfzgarageAngabe{};
  int32_t m_AnzahlNfzgaragen{};
  int32_t m_BaujahrNfzgarage{};
  int32_t m_Sachwert2016Zahl[4]{};
  int32_t m_Sachwert2016Menge{};
  uint32_t m_Sachwert2016JaNein[3]{};
  uint16_t m_BaumassnahmeAbgeschlossen{};
  uint16_t m_Seite3Marke[2]{};
  uint16_t m_MietMarke{};
  uint16_t m_Untermietverhaeltnis{};
  uint16_t m_Abbruchverpflichtung{};
  uint16_t m_Form2007{};
  PtString m_AngabeText{};
  double m_Seite2Betrag{};
  double m_Mietsumme[3]{};
  double m_Seite3Summe[6]{};
  double m_GaragenmieteUeblich{};
  double m_GaragenmieteVereinbart{};
  double m_StellplatzmieteUeblich{};
  double m_StellplatzmieteVereinbart{};
  double m_SummeMieten{};
  double m_RegelherstellungskostenEingabe{};
  double m_TiefgaragenmieteUeblich{};
  double m_TiefgaragenmieteVereinbart{};
  double m_CarportmieteUeblich{};
  double m_CarportmieteVereinbart{};
  double m_RhkEingabe2{};
  double m_RhkEingabe3{};
  double m_RegelherstellungskostenTiefgarageEingabe{};
  double m_RhkEingabe4{};
  PtDate m_Bezugsfertigkeit{};
  PtDate m_DatumAbschlussBau{};
  PtDate m_Datum2{};
  PtDate m_Datum3{};
  PtDate m_DatumAbbruch{};
  int32_t m_Bruttogrundflaeche{};
  int32_t m_FlaecheAngabe{};
  int64_t m_Flaechensumme{};
  // Members are initialised in declaration order, so the set receives this before the fields below
  // it have their values.
  ORMIKRaumSet m_setRaum{this};
  ORMIKGebaeudeSonderfallSet m_setSonderfall{this};
  int32_t m_Flaeche0{};
  int32_t m_Flaeche1{};
  int32_t m_Flaeche2{};
  int32_t m_Flaeche3{};
  int32_t m_Flaeche4{};
  // Wider than the 32-bit area fields: five of them at their maximum of 2,147,483,647 add up to
  // about 10.7 billion. Widen an operand before adding, because a sum of int32_t values overflows
  // before it is assigned here.
  int64_t m_SummeFlaechen{};
  int32_t m_Alter{};
  int32_t m_Gesamtnutzungsdauer{};
  int32_t m_AlterGarage{};
  int32_t m_AlterHochgarage{};
  int32_t m_AlterTiefgarage{};
  int32_t m_AlterNfzgarage{};
  int32_t m_AlterCarport{};
  int32_t m_GesamtnutzungsdauerGarage{};
  int32_t m_GesamtnutzungsdauerHochgarage{};
  int32_t m_GesamtnutzungsdauerTiefgarage{};
  int32_t m_GesamtnutzungsdauerNfzgarage{};
  int32_t m_GesamtnutzungsdauerCarport{};
  double m_AlterswertminderungProzent{};
  double m_Vervielfaeltiger{};
  double m_Ausgangswert{};
  double m_Alterswertminderung{};
  double m_Gebaeuderegelherstellungswert{};
  double m_GekuerzterAusgangswert{};
  double m_Regelherstellungskosten{};
  double m_RegelherstellungskostenFlaeche0{};
  double m_RegelherstellungskostenFlaeche1{};
  double m_RegelherstellungskostenFlaeche2{};
  double m_RegelherstellungskostenFlaeche3{};
  double m_RegelherstellungskostenFlaeche4{};
  double m_RegelherstellungskostenGarage{};
  double m_RegelherstellungskostenHochgarage{};
  double m_RegelherstellungskostenTiefgarage{};
  double m_RegelherstellungskostenNfzgarage{};
  double m_RegelherstellungskostenAusstattung1{};
  double m_RegelherstellungskostenAusstattung2{};
  double m_RegelherstellungskostenAusstattung3{};
  double m_RegelherstellungskostenAusstattung4{};
  double m_RegelherstellungskostenAusstattung5{};
  int32_t m_FlaecheGarage{};
  int32_t m_FlaecheCarport{};
  int32_t m_FlaecheTiefgarage{};
  int32_t m_FlaecheHochgarage{};
  int32_t m_FlaecheNfzgarage{};
};
