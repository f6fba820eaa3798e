// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKBBW70.h"
#include "ptdb/PtFactory.h"
#include "records/ERBVermoegensgegenstand.h"

// Lets the annex be created through the factory and read field by field: the class is registered
// there, and the virtual GetFieldTable gives code that holds just a base reference the same table
// as StaticFieldTable.
IMPLEMENT_DYNAMIC(ORMIKBBW70, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKBBW70);

ORMIKBBW70::ORMIKBBW70(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKBBW70::StaticFieldTable() {
  // Built once, on the first call, and then shared by all records of the class; the embedded
  // m_objBBW1 and m_objBasiswert take one entry each.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBBW70, m_Bezeichnung),
                                     MAP_FIELD(ORMIKBBW70, m_Strasse),
                                     MAP_FIELD(ORMIKBBW70, m_Plz),
                                     MAP_FIELD(ORMIKBBW70, m_Ort),
                                     MAP_FIELD(ORMIKBBW70, m_objBBW1),
                                     MAP_FIELD(ORMIKBBW70, m_setVermoegensgegenstand),
                                     MAP_FIELD(ORMIKBBW70, m_objBasiswert)});
  return table;
}

const FieldTable& ORMIKBBW70::GetFieldTable() const { return StaticFieldTable(); }
