// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKSW2009.h"
#include "ptdb/PtFactory.h"

IMPLEMENT_DYNAMIC(ORMIKSW2009, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKSW2009);

ORMIKSW2009::ORMIKSW2009(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKSW2009::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKSW2009, m_Bezeichnung)});
  return table;
}

const FieldTable& ORMIKSW2009::GetFieldTable() const { return StaticFieldTable(); }
