// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The record of an Anlage Betriebsvermögen (law before 2009): the business, its balance, the Hinzu- und Abrechnungen and its links.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKSt13.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKErwerberSet.h"
#include "records/ORMIKBBW2QSet.h"
#include "records/ORMIKSt12QSet.h"
#include "records/ERBVermoegensgegenstandQSet.h"
#include "records/ERBVermoegensquelle.h"

// Holds the balance of one business, many lines as a pair of StB and BewG figures, and derives the
// sums, a Zwischenwert and the value of the business from it. Berechnen first brings the values of
// linked properties, participations and shares into their lines and then forms the sums, which
// read those lines. Each step copies the record into the engine's input and writes back only its
// own part of the results. Once m_objSt13 is set, the value given to the outside is that record's
// share and no longer m_WertBetriebsvermoegen.
class ORMIKSt12 : public FormularDimensionMapBase, public ERBVermoegensquelle {
  DECLARE_DYNAMIC(ORMIKSt12)
 public:
  explicit ORMIKSt12(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  // The linked records must be up to date before this runs, since it reads their stored values. It
  // leaves m_objSt13 alone; BerechnenAufteilung has to follow for that.
  virtual unsigned short Berechnen(const PtDate& stichtag);
  // Run it after page 3 is calculated, because it copies m_Zwischenwert into m_objSt13. That
  // record is then calculated with 0 if stichtag equals m_Abschlusszeitpunkt and with 1 otherwise.
  // Without m_objSt13 nothing changes.
  unsigned short BerechnenAufteilung(const PtDate& stichtag);
  // This and BerechnenS3 pass an empty date to the engine, as their sums do not depend on the day.
  unsigned short BerechnenS2();
  unsigned short BerechnenS3();
  unsigned short BerechnenS4(const PtDate& stichtag);
  // One engine run serves all pages. Page 4 is written even when both flags are false.
  unsigned short BerechnenSeiten(bool seite2, bool seite3, const PtDate& stichtag);
  // The counter is shared by all records and rises by one per engine run: one call of Berechnen
  // adds four, three for the linked values and one for the pages.
  static unsigned long Berechnungen();
  // A property whose value is not known enters the engine as not known, not as 0.
  unsigned short BerechnenInlBetriebsgrundstuecke();
  // Takes the first asset item of each linked annex; an annex without an item counts as 0.
  unsigned short BerechnenBeteiligungPersG(const PtDate& stichtag);
  unsigned short BerechnenAnteileKapG();
  // Gives 1 if st12 is this record or is reached from it through participations and shares, or if
  // st18 is one of the shares met on the way. A null argument matches nothing.
  unsigned short SearchFor(const ORMIKSt12* st12, const ORMIKSt18* st18) const;
  const MapSet* GetVermoegensgegenstandSet() const override;
  double GetVermoegenswert() const override;
  // Asks about the same field that GetVermoegenswert returns, so the two must change together.
  bool IsVermoegenswertNichtBekannt() const override;

  uint16_t m_LafoInland{};
  uint16_t m_ZugeordnetAnteilsbewertung{};
  uint16_t m_TeilEinerBeteiligung{};
  // At 1 the typed m_KorrGewinnVerlustAnteilig also goes into the engine as an input, so the
  // results that build on it follow the typed figure.
  uint16_t m_KorrGewinnVerlustManuell{};
  PtString m_Bezeichnung{};
  PtString m_Zusatzangabe{};
  PtString m_Bezeichnung2{};
  PtString m_Strasse{};
  PtString m_Plz{};
  PtString m_Ort{};
  PtString m_Finanzamt{};
  PtString m_Steuernummer{};
  PtString m_Zusatzangabe2{};
  PtDate m_Abschlusszeitpunkt{};
  double m_AusstehendeEinlagenStB{};
  double m_AusstehendeEinlagenBewG{};
  double m_KonzessionenStB{};
  double m_KonzessionenBewG{};
  double m_FirmenwertStB{};
  double m_FirmenwertBewG{};
  double m_AnzahlungenImmatVGStB{};
  double m_AnzahlungenImmatVGBewG{};
  double m_SummeImmatVGStB{};
  double m_SummeImmatVGBewG{};
  double m_LuFBetriebe{};
  double m_UnbebauteGrundstuecke{};
  double m_BebauteGrundstuecke{};
  double m_GrundstueckeImBau{};
  double m_Erbbaurecht{};
  double m_GebaeudeFremderGrund{};
  double m_SummeInlBetriebsgrundstuecke{};
  double m_AuslBetriebsgrundstueckeStB{};
  double m_AuslBetriebsgrundstueckeBewG{};
  double m_BodenschaetzeStB{};
  double m_BodenschaetzeBewG{};
  double m_MaschinenStB{};
  double m_MaschinenBewG{};
  double m_BetriebsvorrichtungenStB{};
  double m_BetriebsvorrichtungenBewG{};
  double m_EinrichtungInventarStB{};
  double m_EinrichtungInventarBewG{};
  double m_FahrzeugeStB{};
  double m_FahrzeugeBewG{};
  double m_EinbautenStB{};
  double m_EinbautenBewG{};
  double m_SonstigeAusstattungStB{};
  double m_SonstigeAusstattungBewG{};
  double m_AnlagenImBauStB{};
  double m_AnlagenImBauBewG{};
  double m_SummeAusstattungStB{};
  double m_SummeAusstattungBewG{};
  double m_BeteiligungenPersG{};
  double m_AnteileKapG{};
  double m_AndereWertpapiere{};
  double m_GenossenschaftsguthabenStB{};
  double m_GenossenschaftsguthabenBewG{};
  double m_AusleihungenStB{};
  double m_AusleihungenBewG{};
  double m_SummeFinanzanlagenStB{};
  double m_SummeFinanzanlagenBewG{};
  double m_RohstoffeStB{};
  double m_RohstoffeBewG{};
  double m_UnfertigeErzeugnisseStB{};
  double m_UnfertigeErzeugnisseBewG{};
  double m_FertigeErzeugnisseStB{};
  double m_FertigeErzeugnisseBewG{};
  double m_SummeVorraeteStB{};
  double m_SummeVorraeteBewG{};
  double m_ForderungenLuLStB{};
  double m_ForderungenLuLBewG{};
  double m_ForderungenVerbundeneStB{};
  double m_ForderungenVerbundeneBewG{};
  double m_AnzahlungenBetriebsgrundstueckeStB{};
  double m_AnzahlungenBetriebsgrundstueckeBewG{};
  double m_UebrigeAnzahlungenStB{};
  double m_UebrigeAnzahlungenBewG{};
  double m_UebrigeForderungenStB{};
  double m_UebrigeForderungenBewG{};
  double m_SteuererstattungenStB{};
  double m_SteuererstattungenBewG{};
  double m_SummeForderungenStB{};
  double m_SummeForderungenBewG{};
  double m_Wertpapiere{};
  double m_FluessigeMittelStB{};
  double m_FluessigeMittelBewG{};
  double m_RapAktivStB{};
  double m_RapAktivBewG{};
  double m_SummeBesitzposten{};
  double m_PensionsrueckstellungenStB{};
  double m_PensionsrueckstellungenBewG{};
  double m_SteuerrueckstellungenStB{};
  double m_SteuerrueckstellungenBewG{};
  double m_SonstigeRueckstellungenStB{};
  double m_SonstigeRueckstellungenBewG{};
  double m_KapitalschuldenStB{};
  double m_KapitalschuldenBewG{};
  double m_ErhalteneAnzahlungenStB{};
  double m_ErhalteneAnzahlungenBewG{};
  double m_VerbindlichkeitenLuLStB{};
  double m_VerbindlichkeitenLuLBewG{};
  double m_SchuldwechselStB{};
  double m_SchuldwechselBewG{};
  double m_VerbindlichkeitenVerbundeneStB{};
  double m_VerbindlichkeitenVerbundeneBewG{};
  double m_SonstigeVerbindlichkeitenStB{};
  double m_SonstigeVerbindlichkeitenBewG{};
  double m_RapPassivStB{};
  double m_RapPassivBewG{};
  double m_WertberichtigungspostenStB{};
  double m_WertberichtigungspostenBewG{};
  double m_SummeSchuldposten{};
  double m_Zwischenwert{};
  double m_GewinnVerlust{};
  double m_BesondereAufwendungen{};
  double m_VeraeusserungAnlagevermoegen{};
  double m_KorrGewinnVerlust{};
  double m_KorrGewinnVerlustAnteilig{};
  double m_VermoegensveraenderungenAV{};
  double m_Einlagen{};
  double m_Entnahmen{};
  double m_Kapitalerhoehungen{};
  double m_VerdeckteEinlagen{};
  double m_Gewinnausschuettungen{};
  double m_Kapitalherabsetzungen{};
  // The sign of each amount comes from the St12Bilanz table, not from the field: 500 in a line
  // with sign -1 enters the engine as -500.
  double m_SummeHinzuAbrechnungen{};
  double m_WertBetriebsvermoegen{};
  uint32_t m_VermoegenBeguenstigt{};
  // Indexed by the engine's Grundstuecksart. The loop that fills it runs to B::Grundstuecksarten,
  // so a further kind needs a larger array.
  int32_t m_AnzahlBetriebsgrundstuecke[5]{};
  ORMIKSt13* m_objSt13{};
  // May be null; the record then has no linked shares, and the engine receives an empty list.
  ORMIKAnteileKapG* m_objAnteileKapG{};
  ORMIKBBW1* m_objBBW1{};
  // The sets receive this record as their owner; the search for dependent records goes from a set
  // back to its record that way.
  ORMIKErwerberSet m_setErwerber{this};
  ORMIKBBW2QSet m_setInlBetriebsgrundstuecke{this};
  ORMIKSt12QSet m_setBeteiligungenPersG{this};
  // The first element counts: an annex that holds this one as a participation reads the value from
  // there.
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand{this};
};
