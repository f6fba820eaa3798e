// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKErwerber.h"
#include "ptdb/PtFactory.h"

// Makes the acquirer record available to the factory and exposes its members through one field
// table. StaticFieldTable builds the table on first use, with the MapBase table as its parent, and
// GetFieldTable returns that same object for a record whose class is known just at run time.
IMPLEMENT_DYNAMIC(ORMIKErwerber, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKErwerber);

ORMIKErwerber::ORMIKErwerber(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKErwerber::StaticFieldTable() {
  // The arrays m_AngabeP13c, with two strings, and m_WertP13c, with five doubles, take one entry
  // each for the whole array, not one per element. A member left out of this list still compiles
  // but stays unknown to code that works from the table.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKErwerber, m_OhneEinfluss),
                                     MAP_FIELD(ORMIKErwerber, m_Person),
                                     MAP_FIELD(ORMIKErwerber, m_Kennzeichen),
                                     MAP_FIELD(ORMIKErwerber, m_MandantenNummer),
                                     MAP_FIELD(ORMIKErwerber, m_AnteilZaehler),
                                     MAP_FIELD(ORMIKErwerber, m_AnteilNenner),
                                     MAP_FIELD(ORMIKErwerber, m_Name),
                                     MAP_FIELD(ORMIKErwerber, m_Vorname),
                                     MAP_FIELD(ORMIKErwerber, m_Strasse),
                                     MAP_FIELD(ORMIKErwerber, m_Plz),
                                     MAP_FIELD(ORMIKErwerber, m_Ort),
                                     MAP_FIELD(ORMIKErwerber, m_Zusatzangabe),
                                     MAP_FIELD(ORMIKErwerber, m_KennzeichenP13c),
                                     MAP_FIELD(ORMIKErwerber, m_FinanzamtsNummer),
                                     MAP_FIELD(ORMIKErwerber, m_Finanzamt),
                                     MAP_FIELD(ORMIKErwerber, m_Steuernummer),
                                     MAP_FIELD(ORMIKErwerber, m_SteuerID),
                                     MAP_FIELD(ORMIKErwerber, m_AngabeP13c),
                                     MAP_FIELD(ORMIKErwerber, m_AnteilAmVermoegen),
                                     MAP_FIELD(ORMIKErwerber, m_WertP13c),
                                     MAP_FIELD(ORMIKErwerber, m_AnteilProzent),
                                     MAP_FIELD(ORMIKErwerber, m_Geburtsdatum)});
  return table;
}

// The reference points to a function-local static, so it stays valid after the record itself is
// gone.
const FieldTable& ORMIKErwerber::GetFieldTable() const { return StaticFieldTable(); }
