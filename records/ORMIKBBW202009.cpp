// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKBBW202009.h"
#include "ptdb/PtFactory.h"
#include "records/ERBVermoegensgegenstand.h"

// Ties the record type to its field table and to the class registration, so that code holding only
// a base reference can reach its fields. The table is built once and shared by all records of the
// type, and the virtual getter hands out that same table.
IMPLEMENT_DYNAMIC(ORMIKBBW202009, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKBBW202009);

ORMIKBBW202009::ORMIKBBW202009(PtBase* base) : FormularDimensionMapBase(base) {}

// The local static is built on the first call and stays for the rest of the program, so the
// returned reference may be kept. It links to the table of MapBase, which has to be obtained
// first.
const FieldTable& ORMIKBBW202009::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBBW202009, m_Bezeichnung),
                                     MAP_FIELD(ORMIKBBW202009, m_Plz),
                                     MAP_FIELD(ORMIKBBW202009, m_Ort),
                                     MAP_FIELD(ORMIKBBW202009, m_Strasse),
                                     MAP_FIELD(ORMIKBBW202009, m_Hausnummer),
                                     MAP_FIELD(ORMIKBBW202009, m_Gemarkung),
                                     MAP_FIELD(ORMIKBBW202009, m_Flur),
                                     MAP_FIELD(ORMIKBBW202009, m_Flurstueck),
                                     MAP_FIELD(ORMIKBBW202009, m_LageZusatz),
                                     MAP_FIELD(ORMIKBBW202009, m_objBBW1),
                                     MAP_FIELD(ORMIKBBW202009, m_setVermoegensgegenstand)});
  return table;
}

const FieldTable& ORMIKBBW202009::GetFieldTable() const { return StaticFieldTable(); }
