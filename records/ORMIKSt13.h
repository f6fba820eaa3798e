// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The record of an Anlage Aufteilung, owned by an Anlage Betriebsvermögen.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKVermoegensgegenstandSet.h"

// Holds both the inputs and the results of the Aufteilung in one record. Berechnen overwrites
// m_SummeAbgeleiteteKapitalkonten, m_AbgeleitetesKapitalkonto, m_VerbleibenderWert,
// m_AnteiligerVerbleibenderWert and m_WertAnteil, so a value put there by hand lasts only until
// the next run.
class ORMIKSt13 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKSt13)
 public:
  explicit ORMIKSt13(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  // Any nonzero datesDiffer counts as true.
  unsigned short Berechnen(unsigned short datesDiffer);
  static unsigned long Berechnungen();

  double m_BetriebsvermoegenPersG{};
  double m_VorabSonderbilanzen{};
  double m_SchuldenGesellschafter{};
  double m_SummeKapitalkonten{};
  double m_VerbleibenderWert{};
  double m_AnsaetzeSonderbilanzen{};
  double m_VorabzurechnungSchulden{};
  double m_KapitalkontoGesellschafter{};
  double m_AnteiligerVerbleibenderWert{};
  double m_WertAnteil{};
  double m_EinlagenGesellschafter{};
  double m_EntnahmenGesellschafter{};
  double m_EinlagenUebrige{};
  double m_EntnahmenUebrige{};
  double m_SummeAbgeleiteteKapitalkonten{};
  double m_GewinnVerlustZwischenzeit{};
  double m_GewinnVerlustAnteilig{};
  double m_AbgeleitetesKapitalkonto{};
  double m_Betrag2007{};
  double m_GewinnverteilungZaehler{};
  double m_GewinnverteilungNenner{};
  // Both sets are given this record as their owner. Berechnen does not read their rows but the
  // amounts in the double fields, so these must be up to date first.
  ORMIKVermoegensgegenstandSet m_setSonderbilanz{this};
  ORMIKVermoegensgegenstandSet m_setVorabSchulden{this};
};
