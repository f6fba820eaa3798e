// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKSt18.h"
#include "ptdb/PtFactory.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKVerkauf.h"

// Only FormularDimensionMapBase is named as base here; the macro does not record the second base,
// ERBVermoegensquelle, so getting to that one from a base pointer takes a dynamic_cast. It needs
// its DECLARE_DYNAMIC counterpart in the class.
IMPLEMENT_DYNAMIC(ORMIKSt18, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKSt18);

// The base pointer goes straight to FormularDimensionMapBase; the rest of the record gets its
// start values from the initializers in the class, so numbers begin at 0 and m_objBBW1 at null.
// Those initializers run after both bases are built and in order of declaration, so the sets that
// receive this record may keep the pointer but must not yet read members declared after them.
ORMIKSt18::ORMIKSt18(PtBase* base) : FormularDimensionMapBase(base) {}

// Static, so the fields of the class can be listed without a record at hand. It hides the function
// of the same name in MapBase, which is why the base table is asked for by its qualified name; the
// bare name would call this function again while its table is still being built.
const FieldTable& ORMIKSt18::StaticFieldTable() {
  // Built on the first call and shared by all records; C++ lets one thread build it while others
  // wait. The rows follow the order of declaration in the class and cover its data members,
  // entries and calculated results alike. m_objWj is one row although it is an array of three, and
  // the fields inside a Wirtschaftsjahr come from the table of ORMIKSt18Wj. A member added to the
  // class without a row here is not known to the table.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKSt18, m_Angabe1),
                                     MAP_FIELD(ORMIKSt18, m_Angabe2),
                                     MAP_FIELD(ORMIKSt18, m_Angabe3),
                                     MAP_FIELD(ORMIKSt18, m_Angabe4),
                                     MAP_FIELD(ORMIKSt18, m_AngabeEinfluss),
                                     MAP_FIELD(ORMIKSt18, m_TeilEinesAnteils),
                                     MAP_FIELD(ORMIKSt18, m_Bezeichnung),
                                     MAP_FIELD(ORMIKSt18, m_Zusatzangabe),
                                     MAP_FIELD(ORMIKSt18, m_Strasse),
                                     MAP_FIELD(ORMIKSt18, m_Plz),
                                     MAP_FIELD(ORMIKSt18, m_Ort),
                                     MAP_FIELD(ORMIKSt18, m_Finanzamt),
                                     MAP_FIELD(ORMIKSt18, m_Steuernummer),
                                     MAP_FIELD(ORMIKSt18, m_Zusatzangabe2),
                                     MAP_FIELD(ORMIKSt18, m_Nennkapital),
                                     MAP_FIELD(ORMIKSt18, m_NennkapitalEingezahlt),
                                     MAP_FIELD(ORMIKSt18, m_EigeneAnteile),
                                     MAP_FIELD(ORMIKSt18, m_NennwertBeteiligung),
                                     MAP_FIELD(ORMIKSt18, m_BetragS1),
                                     MAP_FIELD(ORMIKSt18, m_DurchschnittVerkaeufe),
                                     MAP_FIELD(ORMIKSt18, m_GeschaeftsFirmenwert),
                                     MAP_FIELD(ORMIKSt18, m_BeteiligungenKapG),
                                     MAP_FIELD(ORMIKSt18, m_SchuldenBeteiligungen),
                                     MAP_FIELD(ORMIKSt18, m_BeteiligungenNetto),
                                     MAP_FIELD(ORMIKSt18, m_Vermoegen),
                                     MAP_FIELD(ORMIKSt18, m_OrgantraegerBasis),
                                     MAP_FIELD(ORMIKSt18, m_OrgantraegerBetrag1),
                                     MAP_FIELD(ORMIKSt18, m_OrgantraegerBetrag2),
                                     MAP_FIELD(ORMIKSt18, m_AbschlagOrgantraeger),
                                     MAP_FIELD(ORMIKSt18, m_GekuerztesVermoegen),
                                     MAP_FIELD(ORMIKSt18, m_NennkapitalMassgeblich),
                                     MAP_FIELD(ORMIKSt18, m_BetriebsergebnisGewichtet1),
                                     MAP_FIELD(ORMIKSt18, m_BetriebsergebnisGewichtet2),
                                     MAP_FIELD(ORMIKSt18, m_BetriebsergebnisGewichtet3),
                                     MAP_FIELD(ORMIKSt18, m_SummeBetriebsergebnisse),
                                     MAP_FIELD(ORMIKSt18, m_Durchschnittsertrag),
                                     MAP_FIELD(ORMIKSt18, m_ZukuenftigerJahresertrag),
                                     MAP_FIELD(ORMIKSt18, m_Jahresertrag),
                                     MAP_FIELD(ORMIKSt18, m_WertBetriebsvermoegen),
                                     MAP_FIELD(ORMIKSt18, m_BeteiligungProzent),
                                     MAP_FIELD(ORMIKSt18, m_AusstattungProzent1),
                                     MAP_FIELD(ORMIKSt18, m_AusstattungProzent2),
                                     MAP_FIELD(ORMIKSt18, m_Vermoegenswert),
                                     MAP_FIELD(ORMIKSt18, m_VermoegenswertGekuerzt),
                                     MAP_FIELD(ORMIKSt18, m_Ertragshundertsatz),
                                     MAP_FIELD(ORMIKSt18, m_ErtragshundertsatzMal5),
                                     MAP_FIELD(ORMIKSt18, m_SummeWerte),
                                     MAP_FIELD(ORMIKSt18, m_Rendite),
                                     MAP_FIELD(ORMIKSt18, m_AbschlagProzent),
                                     MAP_FIELD(ORMIKSt18, m_AbschlagGeringeErtraege),
                                     MAP_FIELD(ORMIKSt18, m_VorlaeufigerWert),
                                     MAP_FIELD(ORMIKSt18, m_VorlaeufigerWert100),
                                     MAP_FIELD(ORMIKSt18, m_ZuschlagBeteiligungsbesitz),
                                     MAP_FIELD(ORMIKSt18, m_WertMitZuschlag),
                                     MAP_FIELD(ORMIKSt18, m_GemeinerWert),
                                     MAP_FIELD(ORMIKSt18, m_WertOhneEinflussBasis),
                                     MAP_FIELD(ORMIKSt18, m_AbschlagOhneEinfluss),
                                     MAP_FIELD(ORMIKSt18, m_GemeinerWertOhneEinfluss),
                                     MAP_FIELD(ORMIKSt18, m_DatumS2),
                                     MAP_FIELD(ORMIKSt18, m_NennkapitalJaNein),
                                     MAP_FIELD(ORMIKSt18, m_AusstattungJaNein),
                                     MAP_FIELD(ORMIKSt18, m_AnsatzJaNein),
                                     MAP_FIELD(ORMIKSt18, m_JaNeinS2),
                                     MAP_FIELD(ORMIKSt18, m_ArtDerErmittlung),
                                     MAP_FIELD(ORMIKSt18, m_objWj),
                                     MAP_FIELD(ORMIKSt18, m_setErwerber),
                                     MAP_FIELD(ORMIKSt18, m_setVerkaeufe),
                                     MAP_FIELD(ORMIKSt18, m_setVermoegensgegenstand),
                                     MAP_FIELD(ORMIKSt18, m_objBetriebsvermoegen),
                                     MAP_FIELD(ORMIKSt18, m_objBBW1)});
  // The reference is to a function static, so it stays valid after the call and a caller may keep
  // it.
  return table;
}

// Virtual, so code that holds only a base pointer still gets the table of the actual class. A
// class derived from this one with fields of its own needs its own override, otherwise it would
// report just the rows above.
const FieldTable& ORMIKSt18::GetFieldTable() const { return StaticFieldTable(); }
