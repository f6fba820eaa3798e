// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ERBVermoegensgegenstand.h"
#include "ptdb/PtFactory.h"

// Gives the asset item its runtime class, its class registration and the table of its three mapped
// fields, chained to that of MapBase.
IMPLEMENT_DYNAMIC(ERBVermoegensgegenstand, FormularDimensionMapBase)

PT_REGISTER_CLASS(ERBVermoegensgegenstand);

ERBVermoegensgegenstand::ERBVermoegensgegenstand(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ERBVermoegensgegenstand::StaticFieldTable() {
  // Built once, on the first call; later calls return the same object, so references to it stay
  // valid.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ERBVermoegensgegenstand, m_Bezeichnung),
                                     MAP_FIELD(ERBVermoegensgegenstand, m_Wert),
                                     MAP_FIELD(ERBVermoegensgegenstand, m_ImBetriebsvermoegen)});
  return table;
}

const FieldTable& ERBVermoegensgegenstand::GetFieldTable() const { return StaticFieldTable(); }
