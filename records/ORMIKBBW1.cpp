// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKBBW1.h"

IMPLEMENT_DYNAMIC(ORMIKBBW1, FormularDimensionMapBase)

ORMIKBBW1::ORMIKBBW1(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKBBW1::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBBW1, m_Finanzamt),
                                     MAP_FIELD(ORMIKBBW1, m_Aktenzeichen),
                                     MAP_FIELD(ORMIKBBW1, m_EinheitswertAktenzeichen),
                                     MAP_FIELD(ORMIKBBW1, m_setErwerber)});
  return table;
}

const FieldTable& ORMIKBBW1::GetFieldTable() const { return StaticFieldTable(); }
