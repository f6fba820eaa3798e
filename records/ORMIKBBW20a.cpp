// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKBBW20a.h"
#include "ptdb/PtFactory.h"

// Registers the annex with the runtime class system and describes its two text arrays and its
// amounts in one field table; it calculates nothing.
IMPLEMENT_DYNAMIC(ORMIKBBW20a, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKBBW20a);

ORMIKBBW20a::ORMIKBBW20a(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKBBW20a::StaticFieldTable() {
  // Built once, on the first call; the parent table comes from a function too, so it exists by
  // then.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBBW20a, m_Tabelle),
                                     MAP_FIELD(ORMIKBBW20a, m_Erlaeuterungen),
                                     MAP_FIELD(ORMIKBBW20a, m_TabelleBetrag)});
  return table;
}

const FieldTable& ORMIKBBW20a::GetFieldTable() const { return StaticFieldTable(); }
