// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKVerkauf.h"
#include "ptdb/PtFactory.h"

IMPLEMENT_DYNAMIC(ORMIKVerkauf, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKVerkauf);

ORMIKVerkauf::ORMIKVerkauf(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKVerkauf::StaticFieldTable() {
  // m_GemeinerWert is a row of its own although Berechnen derives it: a price of 90000 for a
  // nominal value of 50000 gives 90000 * 100 / 50000 = 180. After a change to m_Nennwert or
  // m_Kaufpreis it is stale until Berechnen runs again.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKVerkauf, m_Nennwert),
                                     MAP_FIELD(ORMIKVerkauf, m_Kaufpreis),
                                     MAP_FIELD(ORMIKVerkauf, m_Veraeussert),
                                     MAP_FIELD(ORMIKVerkauf, m_GemeinerWert),
                                     MAP_FIELD(ORMIKVerkauf, m_Zeitpunkt)});
  return table;
}

const FieldTable& ORMIKVerkauf::GetFieldTable() const { return StaticFieldTable(); }
