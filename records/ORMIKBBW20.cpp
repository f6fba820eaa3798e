// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKBBW20.h"

IMPLEMENT_DYNAMIC(ORMIKBBW20, FormularDimensionMapBase)

ORMIKBBW20::ORMIKBBW20(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKBBW20::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBBW20, m_Bezeichnung),
                                     MAP_FIELD(ORMIKBBW20, m_objBBW1),
                                     MAP_FIELD(ORMIKBBW20, m_setVermoegensgegenstand)});
  return table;
}

const FieldTable& ORMIKBBW20::GetFieldTable() const { return StaticFieldTable(); }
