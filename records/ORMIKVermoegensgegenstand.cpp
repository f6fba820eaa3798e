// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKVermoegensgegenstand.h"
#include "ptdb/PtFactory.h"

IMPLEMENT_DYNAMIC(ORMIKVermoegensgegenstand, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKVermoegensgegenstand);

ORMIKVermoegensgegenstand::ORMIKVermoegensgegenstand(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKVermoegensgegenstand::StaticFieldTable() {
  // Both fields are plain entries; the class declares no calculation of its own. The two sets of
  // ORMIKSt13 hold records of this class, so a field added here shows up in both of them.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKVermoegensgegenstand, m_Bezeichnung),
                                     MAP_FIELD(ORMIKVermoegensgegenstand, m_Wert)});
  return table;
}

const FieldTable& ORMIKVermoegensgegenstand::GetFieldTable() const { return StaticFieldTable(); }
