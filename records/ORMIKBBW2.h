// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The record of an Anlage Grundstückswert: one property of the case.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKErbbaurecht.h"
#include "records/ORMIKGebaeudeSet.h"
#include "records/ORMIKGrundstueckSet.h"
#include "records/ORMIKAussenAnlagenSet.h"
#include "records/ERBVermoegensgegenstandQSet.h"
#include "records/ERBVermoegensquelle.h"
#include "records/Bewertungsschritte.h"
#include "records/bewertung/Wohnteil2009.h"

// Combines three bases in one object. Their parts lie at different addresses, so a pointer to one
// base has to be converted with static_cast or dynamic_cast; a reinterpret_cast, or a detour
// through void*, would point into the wrong part.
class ORMIKBBW2 : public FormularDimensionMapBase, public ERBVermoegensquelle, public Bewertungsschritte {
  DECLARE_DYNAMIC(ORMIKBBW2)
 public:
  explicit ORMIKBBW2(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  // The default argument values the property as Grundvermoegen, so a caller with another
  // Bewertungsart must pass it. The function is not const and may change the record, unlike the
  // getters below.
  void Berechnen(const PtDate& stichtag, Bewertungsart art = Bewertungsart::Grundvermoegen);
  static unsigned long Berechnungen();
  PtString GetVermoegensgegenstandName() const;
  const MapSet* GetVermoegensgegenstandSet() const override;
  // Takes no Stichtag, so a caller cannot choose one here; the Stichtag is an argument of
  // Berechnen.
  double GetVermoegenswert() const override;
  bool IsVermoegenswertNichtBekannt() const override;
  bool IsImBetriebsvermoegen() const override;
  double AnteilImBetrieb() const;
  double GetAnteilAusserhalb() const override;
  Wert GebaeudeanteilErbbaurecht(const PtDate& stichtag) const;
  Wert BaupreisindexAussenanlagen(const PtDate& stichtag) const;

  // For a word that stores the JaNein codes, compare with the constants: Nein is 16, so a plain
  // truth test would read it as Ja, and the initial 0 is neither of the two.
  uint32_t m_GrundstueckJaNein{};
  uint32_t m_Wohnzwecke{};
  uint32_t m_MehrAls2Wohnungen{};
  uint32_t m_Gewerbebetrieb{};
  uint32_t m_Personenges{};
  uint32_t m_Mitunternehmer{};
  // A new record holds 0, which is none of the Bebauung codes; Bebauung::Text gives an empty text
  // for it.
  uint32_t m_Bebauung{};
  // An empty Bewertungsverfahren::Titeltext does not mean that nothing was chosen: it comes back
  // for 0, but also for Vergleichswert (2) and Sachwert (4).
  uint32_t m_Bewertungsverfahren{};
  uint32_t m_Sonderfall{};
  int32_t m_BaujahrAlt{};
  uint32_t m_Erbbaurecht{};
  uint32_t m_FremderGrund{};
  uint32_t m_Eigentumsart{};
  uint32_t m_WohnErbbaurecht{};
  uint32_t m_TeilErbbaurecht{};
  uint32_t m_WohnTeilErbbaurecht{};
  uint32_t m_AnsatzArt{};
  uint32_t m_Zivilschutz{};
  uint32_t m_ZivilschutzNutzung{};
  uint32_t m_AnsatzVerkehrswert{};
  uint32_t m_Nutzungsrecht{};
  int32_t m_ZahlangabeAlt1{};
  int32_t m_ZahlangabeAlt2{};
  uint32_t m_Grundstuecksart{};
  uint32_t m_InlandEuEwr{};
  int32_t m_Seite2Zahl[5]{};
  int32_t m_AnteilZaehler{};
  int32_t m_AnteilNenner{};
  uint16_t m_Seite1Marke[12]{};
  uint16_t m_Betriebsgrundstueck{};
  uint16_t m_ZurFeststellung{};
  uint16_t m_VergleichswertKennzeichen{};
  uint16_t m_AuswahlP13_1{};
  uint16_t m_AuswahlP13c{};
  uint16_t m_Selbstgenutzt{};
  PtString m_Seite1Text[3]{};
  PtString m_Plz{};
  PtString m_Ort{};
  PtString m_Strasse{};
  PtString m_Hausnummer{};
  PtString m_Gemarkung{};
  PtString m_Flur{};
  PtString m_Flurstueck{};
  PtString m_LageText[5]{};
  PtString m_NutzungsrechtText{};
  PtString m_Seite3Text[2]{};
  PtString m_Vorgabetext{};
  double m_Grundbesitzwert{};
  double m_SelbstermittelterGrundstueckswert{};
  double m_Seite1Betrag[3]{};
  double m_Erbbauzins{};
  double m_Seite3Betrag{};
  double m_Verkehrswert{};
  double m_Vergleichswert{};
  double m_Eingabebetrag{};
  double m_WertP13c{};
  double m_SelbstnutzungBetrag1{};
  double m_Bewirtschaftungskosten{};
  double m_ErtragswertBetrag{};
  double m_SachwertfaktorEingabe{};
  double m_Einheitswert{};
  // The 2 belongs to the name and is no index: this is an array with elements 0 to 2, whereas
  // m_SelbstnutzungBetrag1 is a single amount.
  double m_SelbstnutzungBetrag2[3]{};
  double m_Seite2Betrag{};
  double m_Fertigstellungsgrad{};
  double m_LiegenschaftszinsEingabe{};
  double m_AnteilGewerblich{};
  // Null until something is assigned, so test it before use.
  ORMIKBBW1* m_objBBW1{};
  // Held by value: it is created and destroyed with the record and cannot be null, unlike
  // m_objBBW1.
  ORMIKErbbaurecht m_objErbbaurecht;
  // The two Zaehler come before the two Nenner, so the fractions have to be paired by name, not by
  // neighbouring position.
  int32_t m_BetriebswohnungZaehler{};
  int32_t m_WohnteilZaehler{};
  int32_t m_BetriebswohnungNenner{};
  int32_t m_WohnteilNenner{};
  uint16_t m_BetriebswohnungKennzeichen{};
  uint16_t m_WohnteilKennzeichen{};
  PtString m_BetriebswohnungText{};
  PtString m_WohnteilText{};
  double m_BetriebswohnungBetrag{};
  double m_WohnteilBetrag{};
  double m_BetriebswohnungWert{};
  double m_WohnteilWert{};
  // The four sets get the record as owner during its construction, in this order; members declared
  // further down are not initialised at that point.
  ORMIKGebaeudeSet m_setGebaeude{this};
  ORMIKGrundstueckSet m_setGrundstueck{this};
  ORMIKAussenAnlagenSet m_setAussenAnlagen{this};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand{this};
  double m_ZuschlagEfhZfh{};
  // 0.0 is also the initial value, so a zero here does not tell whether an amount was ever set.
  double m_Bodenwert{};
  double m_Ergebnis1{};
  double m_Ergebnis2{};
  double m_Ergebnis3{};
  double m_Ergebnis4{};
  double m_Ergebnis5{};
  double m_Steuerbilanzwert{};
  double m_BodenrichtwertMischverfahren{};
  double m_Gebaeudewertanteil{};
  double m_Jahresrohertrag{};
  double m_Vervielfaeltiger{};
  double m_Bodenwertanteil{};
  double m_GebaeudesachwertAblauf{};
  double m_GebaeudewertanteilErbbaugrundstueck{};
  double m_Bodenwertverzinsung{};
  double m_VervielfaeltigerErbbau{};
  double m_SachwertAussenanlagen{};
  double m_Wertzahl{};
  double m_BebauteFlaeche{};
  double m_Liegenschaftszins2{};
  double m_Liegenschaftszins{};
  double m_BewirtschaftungskostenProzent{};
  int32_t m_Bodenwertflaeche{};
  // 64 bits wide, while m_Bodenwertflaeche has 32: a value above 2147483647 fits here but not
  // there, so check the range before copying it across.
  int64_t m_Gesamtgrundstuecksflaeche{};
  int32_t m_Restnutzungsdauer{};
};
