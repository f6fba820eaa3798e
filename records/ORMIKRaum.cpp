// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKRaum.h"
#include "ptdb/PtFactory.h"

// Registers the rent row as a runtime class and with the factory, and describes its fields in one
// table. Beside plain texts and numbers the table names m_objMietermittlung, an array of three
// embedded rent parts whose class has a field table of its own.
IMPLEMENT_DYNAMIC(ORMIKRaum, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKRaum);

ORMIKRaum::ORMIKRaum(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKRaum::StaticFieldTable() {
  // The first call fills the table and later calls reuse it. A member added to the class becomes
  // part of it only through an entry here.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKRaum, m_Angabe1Text),
                                     MAP_FIELD(ORMIKRaum, m_Angabe2Text),
                                     MAP_FIELD(ORMIKRaum, m_Angabe3Text),
                                     MAP_FIELD(ORMIKRaum, m_LageplanNr),
                                     MAP_FIELD(ORMIKRaum, m_AngabeZahl),
                                     MAP_FIELD(ORMIKRaum, m_Eigengewerblich),
                                     MAP_FIELD(ORMIKRaum, m_ArtDerAusstattung),
                                     MAP_FIELD(ORMIKRaum, m_AngabeZahl2),
                                     MAP_FIELD(ORMIKRaum, m_AngabeZahl3),
                                     MAP_FIELD(ORMIKRaum, m_objMietermittlung)});
  return table;
}

const FieldTable& ORMIKRaum::GetFieldTable() const { return StaticFieldTable(); }
