// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKSt13.h"
#include "ptdb/PtFactory.h"
#include "records/ORMIKVermoegensgegenstand.h"

// Makes the record of a partner's share known to the runtime class system and the factory, and
// lists its amounts, the numerator and denominator of the profit share and its two sets in one
// field table. StaticFieldTable gives the table without an object and GetFieldTable gives it
// through a base reference; both return the same one.
IMPLEMENT_DYNAMIC(ORMIKSt13, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKSt13);

// Sets up the base class only and calculates nothing. The figures come later, when
// ORMIKSt12::BerechnenAufteilung writes m_BetriebsvermoegenPersG and then calls Berechnen.
ORMIKSt13::ORMIKSt13(PtBase* base) : FormularDimensionMapBase(base) {}

// Static so that a derived class can name this table as its parent, in the way this one names
// MapBase's.
const FieldTable& ORMIKSt13::StaticFieldTable() {
  // Initialized once even if several threads make the first call together, as C++ guarantees for
  // local statics.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKSt13, m_BetriebsvermoegenPersG),
                                     MAP_FIELD(ORMIKSt13, m_VorabSonderbilanzen),
                                     MAP_FIELD(ORMIKSt13, m_SchuldenGesellschafter),
                                     MAP_FIELD(ORMIKSt13, m_SummeKapitalkonten),
                                     MAP_FIELD(ORMIKSt13, m_VerbleibenderWert),
                                     MAP_FIELD(ORMIKSt13, m_AnsaetzeSonderbilanzen),
                                     MAP_FIELD(ORMIKSt13, m_VorabzurechnungSchulden),
                                     MAP_FIELD(ORMIKSt13, m_KapitalkontoGesellschafter),
                                     MAP_FIELD(ORMIKSt13, m_AnteiligerVerbleibenderWert),
                                     MAP_FIELD(ORMIKSt13, m_WertAnteil),
                                     MAP_FIELD(ORMIKSt13, m_EinlagenGesellschafter),
                                     MAP_FIELD(ORMIKSt13, m_EntnahmenGesellschafter),
                                     MAP_FIELD(ORMIKSt13, m_EinlagenUebrige),
                                     MAP_FIELD(ORMIKSt13, m_EntnahmenUebrige),
                                     MAP_FIELD(ORMIKSt13, m_SummeAbgeleiteteKapitalkonten),
                                     MAP_FIELD(ORMIKSt13, m_GewinnVerlustZwischenzeit),
                                     MAP_FIELD(ORMIKSt13, m_GewinnVerlustAnteilig),
                                     MAP_FIELD(ORMIKSt13, m_AbgeleitetesKapitalkonto),
                                     MAP_FIELD(ORMIKSt13, m_Betrag2007),
                                     MAP_FIELD(ORMIKSt13, m_GewinnverteilungZaehler),
                                     MAP_FIELD(ORMIKSt13, m_GewinnverteilungNenner),
                                     MAP_FIELD(ORMIKSt13, m_setSonderbilanz),
                                     MAP_FIELD(ORMIKSt13, m_setVorabSchulden)});
  return table;
}

// A derived class with fields of its own has to override this again, or callers get only the
// fields listed here and in the parent table.
const FieldTable& ORMIKSt13::GetFieldTable() const { return StaticFieldTable(); }
