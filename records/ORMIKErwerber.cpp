// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKErwerber.h"

IMPLEMENT_DYNAMIC(ORMIKErwerber, FormularDimensionMapBase)

ORMIKErwerber::ORMIKErwerber(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKErwerber::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKErwerber, m_Name),
                                     MAP_FIELD(ORMIKErwerber, m_Vorname)});
  return table;
}

const FieldTable& ORMIKErwerber::GetFieldTable() const { return StaticFieldTable(); }
