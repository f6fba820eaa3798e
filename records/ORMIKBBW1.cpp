// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKBBW1.h"
#include "ptdb/PtFactory.h"
#include "records/ORMIKErwerber.h"

// Pairs with DECLARE_DYNAMIC in the header and defines the runtime type information declared
// there, so it must stand in exactly one source file. The second argument has to stay the direct
// base class: IsKindOf follows that chain, and a skipped level would make it answer wrongly.
IMPLEMENT_DYNAMIC(ORMIKBBW1, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKBBW1);

// Sets no member itself; the values of a new record come from the initialisers in the header, so a
// member declared without one there would have to be set here.
ORMIKBBW1::ORMIKBBW1(PtBase* base) : FormularDimensionMapBase(base) {}
// Hands the owner on in place of a PtBase, so that the base class knows the record is embedded.
// The members start with the same header defaults as in the other constructor; an initialisation
// added to one constructor has to be added to both.
ORMIKBBW1::ORMIKBBW1(EingebettetIn owner) : FormularDimensionMapBase(owner) {}

// Static, so the fields can be asked for without a record at hand, for instance by a derived class
// that links its own table to this one as this one links to MapBase's.
const FieldTable& ORMIKBBW1::StaticFieldTable() {
  // The entries cover each data member of the header, in the order of declaration, with the set of
  // acquirers between the plain values. A member that is declared but not entered here would exist
  // in memory and be unknown to whatever works through the table. m_AnteilProzent and the pair
  // m_AnteilZaehler and m_AnteilNenner are independent entries: 1 and 4 in the pair do not put 25
  // into the percentage here.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBBW1, m_EinheitswertAktenzeichen),
                                     MAP_FIELD(ORMIKBBW1, m_EBVZeile1),
                                     MAP_FIELD(ORMIKBBW1, m_EBVZeile2),
                                     MAP_FIELD(ORMIKBBW1, m_EBVZeile3),
                                     MAP_FIELD(ORMIKBBW1, m_EBVZeile4),
                                     MAP_FIELD(ORMIKBBW1, m_EBVZeile5),
                                     MAP_FIELD(ORMIKBBW1, m_EBVZeile6),
                                     MAP_FIELD(ORMIKBBW1, m_EBVZeile7),
                                     MAP_FIELD(ORMIKBBW1, m_EBVZeile8),
                                     MAP_FIELD(ORMIKBBW1, m_Finanzamt),
                                     MAP_FIELD(ORMIKBBW1, m_Aktenzeichen),
                                     MAP_FIELD(ORMIKBBW1, m_VoreigentuemerName),
                                     MAP_FIELD(ORMIKBBW1, m_VoreigentuemerVorname),
                                     MAP_FIELD(ORMIKBBW1, m_WohnsitzFinanzamtNr),
                                     MAP_FIELD(ORMIKBBW1, m_WohnsitzFinanzamt),
                                     MAP_FIELD(ORMIKBBW1, m_Steuernummer),
                                     MAP_FIELD(ORMIKBBW1, m_Seite1Angabe),
                                     MAP_FIELD(ORMIKBBW1, m_Seite2Angabe),
                                     MAP_FIELD(ORMIKBBW1, m_SteuerID),
                                     MAP_FIELD(ORMIKBBW1, m_Seite2Zeile1),
                                     MAP_FIELD(ORMIKBBW1, m_Seite2Zeile2),
                                     MAP_FIELD(ORMIKBBW1, m_Seite2Zeile3),
                                     MAP_FIELD(ORMIKBBW1, m_Seite2Zeile4),
                                     MAP_FIELD(ORMIKBBW1, m_Seite2Zeile5),
                                     MAP_FIELD(ORMIKBBW1, m_VoreigentuemerStrasse),
                                     MAP_FIELD(ORMIKBBW1, m_VoreigentuemerPlz),
                                     MAP_FIELD(ORMIKBBW1, m_VoreigentuemerOrt),
                                     MAP_FIELD(ORMIKBBW1, m_Seite2Zusatz1),
                                     MAP_FIELD(ORMIKBBW1, m_Seite2Zusatz2),
                                     MAP_FIELD(ORMIKBBW1, m_Seite2Zusatz3),
                                     MAP_FIELD(ORMIKBBW1, m_Seite2Zusatz4),
                                     MAP_FIELD(ORMIKBBW1, m_Seite2Zusatz5),
                                     MAP_FIELD(ORMIKBBW1, m_AnteilProzent),
                                     MAP_FIELD(ORMIKBBW1, m_VoreigentuemerGeburtsdatum),
                                     MAP_FIELD(ORMIKBBW1, m_EBV),
                                     MAP_FIELD(ORMIKBBW1, m_Seite1Zahl1),
                                     MAP_FIELD(ORMIKBBW1, m_Seite1Zahl2),
                                     MAP_FIELD(ORMIKBBW1, m_Seite1Zahl3),
                                     MAP_FIELD(ORMIKBBW1, m_Seite1Zahl4),
                                     MAP_FIELD(ORMIKBBW1, m_Seite1Zahl5),
                                     MAP_FIELD(ORMIKBBW1, m_EBVErwerberNr1),
                                     MAP_FIELD(ORMIKBBW1, m_EBVErwerberNr2),
                                     MAP_FIELD(ORMIKBBW1, m_EBVErwerberNr3),
                                     MAP_FIELD(ORMIKBBW1, m_EBVErwerberNr4),
                                     MAP_FIELD(ORMIKBBW1, m_AnteilZaehler),
                                     MAP_FIELD(ORMIKBBW1, m_AnteilNenner),
                                     MAP_FIELD(ORMIKBBW1, m_setErwerber),
                                     MAP_FIELD(ORMIKBBW1, m_Strasse),
                                     MAP_FIELD(ORMIKBBW1, m_Plz),
                                     MAP_FIELD(ORMIKBBW1, m_Ort),
                                     MAP_FIELD(ORMIKBBW1, m_ErwerberName),
                                     MAP_FIELD(ORMIKBBW1, m_ErwerberStrasse),
                                     MAP_FIELD(ORMIKBBW1, m_ErwerberPlz),
                                     MAP_FIELD(ORMIKBBW1, m_ErwerberOrt),
                                     MAP_FIELD(ORMIKBBW1, m_Belegt)});
  // Returns a reference to the one shared object, which lasts until the program ends, so callers
  // may keep its address, but they cannot adapt it for a single record.
  return table;
}

// Reaches the same table through the object; a class derived from this one that adds fields must
// override it again, or its own fields stay out of the answer.
const FieldTable& ORMIKBBW1::GetFieldTable() const { return StaticFieldTable(); }
