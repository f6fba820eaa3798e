// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The agricultural and forestry return of the law from 2009 ("Land- und forstw. Grundbesitzwert", form LAFO09).
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKAnlagenverzeichnisSet.h"
#include "records/ERBVermoegensgegenstandQSet.h"
#include "records/ORMIKBBW2QSet.h"
#include "records/ERBVermoegensquelle.h"
#include "records/Bewertungsschritte.h"

// Holds the inputs and results of a farm valuation, with Berechnen carrying them through several
// engines in turn. The area sums come first, then the Wirtschaftsteil by one of two methods, then
// the whole farm with its linked dwellings, and last the split between owners. Each stage writes
// its results into fields that the next one reads, so the order of the stages must stay.
// Grundbesitzwert and GetVermoegenswert only read those fields and show the state of the last run,
// not of a later input.
class ORMIKBBW202009 : public FormularDimensionMapBase, public ERBVermoegensquelle, public Bewertungsschritte {
  DECLARE_DYNAMIC(ORMIKBBW202009)
 public:
  explicit ORMIKBBW202009(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  // Reaches beyond this record: each linked return with a Betriebswohnung or Wohnteil share is
  // calculated twice when the Stichtag falls under the law from 2009, and ends up in its
  // real-estate state.
  virtual void Berechnen(const PtDate& stichtag);
  static unsigned long Berechnungen();
  // Overwrites the sum fields from their parts, so a value entered directly into a sum is lost.
  // For m_FlaecheLandwirtschaft of 10, 5, 3 and 2 the owned area becomes 10 + 5 = 15 and the
  // Besatzkapital area 3 + 2 = 5.
  void BerechnenFlaechen();
  void BerechnenVieheinheiten(const PtDate& stichtag);
  void GetRegierungsbezirk(PtString& out) const;
  // With dwellings of 100000 and 200000, a deduction of 30000, no exemption and a Wirtschaftsteil
  // of 50000 the result is 320000.
  Wert Grundbesitzwert() const;
  const MapSet* GetVermoegensgegenstandSet() const override;
  // From 320000 a m_AnteilProzent of 25 gives 80000, and so does the fraction 1 / 4 when the
  // percentage is 0. A value that is not known also comes back as 0.
  double GetVermoegenswert() const override;
  // A m_GrundbesitzwertManuell of 0 counts as not given, so a value of zero cannot be entered that
  // way.
  bool IsVermoegenswertNichtBekannt() const override;

  // 4 and 8 choose the simplified method; any other number, 0 included, runs the regular
  // valuation.
  uint32_t m_Bewertungsverfahren{};
  uint32_t m_NichtLafonutzung{};
  int32_t m_Bundesland{};
  // A position within the list of m_Bundesland, so it means something else, or nothing, once the
  // Land changes.
  int32_t m_Regierungsbezirk{};
  uint32_t m_FlaechenAndereZwecke{};
  uint32_t m_HatBetriebswohnung{};
  uint32_t m_HatWohnteil{};
  uint32_t m_Stammauswahl{};
  uint32_t m_NachweisNiedrigererWert{};
  uint32_t m_FrageSeite1{};
  uint32_t m_GemeinTierhaltung{};
  uint32_t m_Ueberbestand{};
  uint32_t m_ForstUeberbestand{};
  uint32_t m_WeinbauUeberbestand{};
  int32_t m_AnteilZaehler{};
  int32_t m_AnteilNenner{};
  int32_t m_AnteilErwerberZaehler{};
  int32_t m_AnteilErwerberNenner{};
  uint16_t m_MarkeSeite1{};
  uint16_t m_HatVerbindlichkeiten{};
  PtString m_Plz{};
  PtString m_Ort{};
  PtString m_Strasse{};
  PtString m_Hausnummer{};
  PtString m_Gemarkung{};
  PtString m_Flur{};
  PtString m_Flurstueck{};
  PtString m_LageZusatz{};
  double m_FlaecheSeite1[2]{};
  double m_SummeVerbindlichkeiten{};
  double m_BetragSeite1{};
  double m_VerkehrswertGutachten1{};
  double m_VerkehrswertGutachten2{};
  double m_NachgewiesenerGemeinerWert{};
  double m_FlaecheLandwirtschaft[4]{};
  // The index is the position in the engine's list of quantities; reordering the entries would
  // value an area as another crop.
  double m_FlaecheKultur[29]{};
  double m_FlaecheGruenland{};
  double m_FlaecheWeideland{};
  double m_FlaecheSpargel{};
  double m_GrundbesitzwertManuell{};
  double m_BeguenstigterWert{};
  double m_WertWohnteil{};
  double m_WertBetriebswohnungen{};
  double m_WertWirtschaftsteil{};
  double m_AbschlagRaeumlicheVerbindung{};
  double m_Steuerbefreiung13c{};
  double m_AnzahlTiere[20]{};
  double m_FlaecheForst[2]{};
  double m_FlaecheNichtwirtschaftswald{};
  double m_FlaecheForstBesatzkapital[2]{};
  double m_FlaecheNichtwirtschaftswaldMindestwert{};
  double m_FlaecheBaumart[4][3][11]{};
  double m_FlaecheWeinbau[2]{};
  double m_EigentumsflaecheWeinbau[3]{};
  double m_FlaecheWeinbauBesatzkapital[2]{};
  double m_BesatzkapitalflaecheWeinbau[3]{};
  double m_FlaecheGartenbau[2]{};
  double m_EigentumsflaecheGartenbau[6]{};
  double m_FlaecheGartenbauBesatzkapital[2]{};
  double m_BesatzkapitalflaecheGartenbau[6]{};
  double m_FlaecheSondernutzung[2]{};
  double m_EigentumsflaecheSondernutzung[3]{};
  double m_FlaecheSondernutzungBesatzkapital[2]{};
  double m_BesatzkapitalflaecheSondernutzung[3]{};
  double m_ReingewinnSonstigeNutzung[10]{};
  double m_EigentumsflaecheSonstigeNutzung[10]{};
  double m_BesatzkapitalSonstigeNutzung[10]{};
  double m_ReingewinnNebenbetrieb[6]{};
  double m_BesatzkapitalNebenbetrieb[6]{};
  double m_FlaecheSonstigeWirtschaftsgueter[3]{};
  double m_FlaecheGruenlandVereinfacht{};
  double m_FlaecheAckerlandVereinfacht{};
  double m_EigentumsflaecheVereinfacht[12]{};
  double m_VerbindlichkeitenMindestwert{};
  double m_FlaecheGesamthandseigentum{};
  double m_FlaecheAlleineigentum{};
  double m_FlaecheUebrigeGesellschafter{};
  double m_AufteilungEingabe1{};
  double m_VerbindlichkeitenGesellschafter{};
  double m_AufteilungBetriebswohnung{};
  double m_AufteilungEingabe2[2]{};
  double m_AufteilungWohnteil{};
  double m_AufteilungEingabe3[2]{};
  double m_EingabeVieheinheitenSeite7[9]{};
  double m_EingabeVieheinheitenSeite8[30]{};
  double m_VerbindlichkeitenNutzung[8]{};
  double m_Einheitswert{};
  double m_SummeWirtschaftswerte{};
  // The farm stage takes this field as its Mindestwert under the simplified method and
  // m_MindestwertPachtpreisBesatzkapital otherwise. The simplified method writes the same figure
  // to both.
  double m_MindestwertPachtpreis{};
  double m_MindestwertBesatzkapital{};
  double m_MindestwertPachtpreisBesatzkapital{};
  double m_EigentumsflaecheLandwirtschaft{};
  double m_BesatzkapitalflaecheLandwirtschaft{};
  double m_SummeFlaecheForst{};
  double m_SummeBesatzkapitalflaecheForst{};
  double m_SummeFlaecheWeinbau{};
  double m_SummeBesatzkapitalflaecheWeinbau{};
  double m_SummeFlaecheGartenbau{};
  double m_SummeBesatzkapitalflaecheGartenbau{};
  double m_SummeFlaecheSondernutzung{};
  double m_SummeBesatzkapitalflaecheSondernutzung{};
  double m_SummeStandarddeckungsbeitraege{};
  double m_DurchschnittlicherStandarddeckungsbeitrag{};
  double m_PachtpreisAnlage14{};
  double m_ErgebnisVieheinheiten[9]{};
  double m_ErgebnisSeite8[31]{};
  // One row for each use; the columns are Reingewinn, Pachtpreis, Besatzkapital and Mindestwert.
  // The simplified method puts one figure into columns 1 and 3 and leaves 0 in the others.
  double m_WerteNutzung[7][4]{};
  double m_WerteAbbauGeringstland[4]{};
  double m_MindestwertGartenbauSonder[5]{};
  double m_AnteilBesatzkapital[2]{};
  double m_VerbindlichkeitenGesellschaft{};
  double m_AnteilGrundUndBoden[2]{};
  double m_EigentumsflaecheGesamt{};
  double m_AnteilMindestwertErwerber{};
  // Written by the farm stage and read by the split, which would otherwise work with the figure of
  // an earlier run.
  double m_Fortfuehrungswert{};
  double m_AnteilProzent{};
  // Takes precedence over the fraction: 25 gives a share of 0.25. With neither given the share is
  // 0, while a missing m_AnteilProzent and fraction stand for the whole.
  double m_AnteilErwerberProzent{};
  double m_AnteilProzentAufteilung[3]{};
  int32_t m_Betriebsform{};
  int32_t m_Betriebsgroesse{};
  ORMIKBBW1 m_objBBW1{EingebettetIn{this}};
  ORMIKAnlagenverzeichnisSet m_setWirtschaftsgebaeude{this};
  ORMIKAnlagenverzeichnisSet m_setBetriebsmittel{this};
  ORMIKAnlagenverzeichnisSet m_setImmaterielleWirtschaftsgueter{this};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand{this};
  // An entry may be null when its return is gone, so every loop over the set tests for it.
  ORMIKBBW2QSet m_setBBW2Verbindungen{this};
};
