// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The record of an Anlage Anteilsbewertung (law before 2009): the company, its Vermögenswert, three Wirtschaftsjahre and the gemeiner Wert by the Stuttgarter Verfahren.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKSt18Wj.h"
#include "records/ORMIKErwerberSet.h"
#include "records/ORMIKVerkaufSet.h"
#include "records/ERBVermoegensgegenstandQSet.h"
#include "records/ORMIKSt12OnDemand.h"
#include "records/ORMIKBBW1.h"
#include "records/ERBVermoegensquelle.h"

class ORMIKSt18 : public FormularDimensionMapBase, public ERBVermoegensquelle {
  DECLARE_DYNAMIC(ORMIKSt18)
 public:
  explicit ORMIKSt18(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  // Takes over the linked Wert des Betriebsvermögens first, since it is an input of the
  // calculation, then fills the result fields. The sales are not recalculated here, so their
  // values must be current before the call.
  virtual unsigned short Berechnen();
  static unsigned long Berechnungen();
  const MapSet* GetVermoegensgegenstandSet() const override;
  // With m_NennwertBeteiligung 25000 and m_GemeinerWert 180 the result is 25000 * 180 / 100 =
  // 45000. A 0 can be a real value or an unknown one; IsVermoegenswertNichtBekannt tells which.
  double GetVermoegenswert() const override;
  bool IsVermoegenswertNichtBekannt() const override;

  uint16_t m_Angabe1{};
  uint16_t m_Angabe2{};
  uint16_t m_Angabe3{};
  uint16_t m_Angabe4{};
  uint16_t m_AngabeEinfluss{};
  uint16_t m_TeilEinesAnteils{};
  PtString m_Bezeichnung{};
  PtString m_Zusatzangabe{};
  PtString m_Strasse{};
  PtString m_Plz{};
  PtString m_Ort{};
  PtString m_Finanzamt{};
  PtString m_Steuernummer{};
  PtString m_Zusatzangabe2{};
  double m_Nennkapital{};
  double m_NennkapitalEingezahlt{};
  double m_EigeneAnteile{};
  double m_NennwertBeteiligung{};
  double m_BetragS1{};
  // Read as an input, not written by Berechnen; it decides m_GemeinerWert only if
  // m_ArtDerErmittlung is Verkaeufe and m_setVerkaeufe has a sale. A mean of 187.6 then gives 187.
  double m_DurchschnittVerkaeufe{};
  double m_GeschaeftsFirmenwert{};
  double m_BeteiligungenKapG{};
  double m_SchuldenBeteiligungen{};
  double m_BeteiligungenNetto{};
  double m_Vermoegen{};
  double m_OrgantraegerBasis{};
  double m_OrgantraegerBetrag1{};
  double m_OrgantraegerBetrag2{};
  double m_AbschlagOrgantraeger{};
  double m_GekuerztesVermoegen{};
  double m_NennkapitalMassgeblich{};
  double m_BetriebsergebnisGewichtet1{};
  double m_BetriebsergebnisGewichtet2{};
  double m_BetriebsergebnisGewichtet3{};
  double m_SummeBetriebsergebnisse{};
  double m_Durchschnittsertrag{};
  double m_ZukuenftigerJahresertrag{};
  double m_Jahresertrag{};
  // Overwritten by Berechnen with the value of the linked ORMIKSt12; without a link, or when the
  // linked record cannot be fetched, the present value stays.
  double m_WertBetriebsvermoegen{};
  double m_BeteiligungProzent{};
  double m_AusstattungProzent1{};
  double m_AusstattungProzent2{};
  double m_Vermoegenswert{};
  double m_VermoegenswertGekuerzt{};
  double m_Ertragshundertsatz{};
  double m_ErtragshundertsatzMal5{};
  double m_SummeWerte{};
  double m_Rendite{};
  double m_AbschlagProzent{};
  double m_AbschlagGeringeErtraege{};
  double m_VorlaeufigerWert{};
  double m_VorlaeufigerWert100{};
  double m_ZuschlagBeteiligungsbesitz{};
  double m_WertMitZuschlag{};
  double m_GemeinerWert{};
  double m_WertOhneEinflussBasis{};
  double m_AbschlagOhneEinfluss{};
  double m_GemeinerWertOhneEinfluss{};
  PtDate m_DatumS2{};
  // Only JaNein::Ja makes the paid-in capital decisive; any other value counts as no.
  uint32_t m_NennkapitalJaNein{};
  uint32_t m_AusstattungJaNein{};
  uint32_t m_AnsatzJaNein{};
  uint32_t m_JaNeinS2{};
  int32_t m_ArtDerErmittlung{};
  // Element 0 leads to m_BetriebsergebnisGewichtet1, element 1 to the second and element 2 to the
  // third, so the order of the years matters.
  ORMIKSt18Wj m_objWj[3];
  ORMIKErwerberSet m_setErwerber{this};
  ORMIKVerkaufSet m_setVerkaeufe{this};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand{this};
  // A successful baseGet must be paired with a baseUnget.
  ORMIKSt12OnDemand m_objBetriebsvermoegen;
  ORMIKBBW1* m_objBBW1{};
};
