// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKSt18.h"
#include "ptdb/PtFactory.h"
#include "records/ERBVermoegensgegenstand.h"

IMPLEMENT_DYNAMIC(ORMIKSt18, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKSt18);

ORMIKSt18::ORMIKSt18(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKSt18::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKSt18, m_Bezeichnung),
                                     MAP_FIELD(ORMIKSt18, m_Ort),
                                     MAP_FIELD(ORMIKSt18, m_TeilEinesAnteils),
                                     MAP_FIELD(ORMIKSt18, m_objBBW1),
                                     MAP_FIELD(ORMIKSt18, m_setVermoegensgegenstand)});
  return table;
}

const FieldTable& ORMIKSt18::GetFieldTable() const { return StaticFieldTable(); }
