// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKEW2009.h"
#include "ptdb/PtFactory.h"

IMPLEMENT_DYNAMIC(ORMIKEW2009, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKEW2009);

ORMIKEW2009::ORMIKEW2009(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKEW2009::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKEW2009, m_Bezeichnung)});
  return table;
}

const FieldTable& ORMIKEW2009::GetFieldTable() const { return StaticFieldTable(); }
