// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKSt12.h"

// Supplies the runtime class entry of the Anlage, a constructor that hands its pointer to the base
// class, and the field table. The table names six members: four plain fields, the linked m_objBBW1
// and the set of asset items.
IMPLEMENT_DYNAMIC(ORMIKSt12, FormularDimensionMapBase)

ORMIKSt12::ORMIKSt12(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKSt12::StaticFieldTable() {
  // Exists once for the class and refers to MapBase's table as its parent, so the fields of
  // MapBase are not repeated here.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKSt12, m_Bezeichnung),
                                     MAP_FIELD(ORMIKSt12, m_Ort),
                                     MAP_FIELD(ORMIKSt12, m_ZugeordnetAnteilsbewertung),
                                     MAP_FIELD(ORMIKSt12, m_TeilEinerBeteiligung),
                                     MAP_FIELD(ORMIKSt12, m_objBBW1),
                                     MAP_FIELD(ORMIKSt12, m_setVermoegensgegenstand)});
  return table;
}

const FieldTable& ORMIKSt12::GetFieldTable() const { return StaticFieldTable(); }
