// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKSt13.h"
#include "ptdb/PtFactory.h"

IMPLEMENT_DYNAMIC(ORMIKSt13, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKSt13);

ORMIKSt13::ORMIKSt13(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKSt13::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKSt13, m_Bezeichnung)});
  return table;
}

const FieldTable& ORMIKSt13::GetFieldTable() const { return StaticFieldTable(); }
