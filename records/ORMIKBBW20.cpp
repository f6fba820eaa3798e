// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKBBW20.h"
#include "ptdb/PtFactory.h"
#include "records/ERBVermoegensgegenstand.h"

IMPLEMENT_DYNAMIC(ORMIKBBW20, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKBBW20);

ORMIKBBW20::ORMIKBBW20(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKBBW20::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBBW20, m_Bezeichnung),
                                     MAP_FIELD(ORMIKBBW20, m_Plz),
                                     MAP_FIELD(ORMIKBBW20, m_Ort),
                                     MAP_FIELD(ORMIKBBW20, m_Strasse),
                                     MAP_FIELD(ORMIKBBW20, m_Hausnummer),
                                     MAP_FIELD(ORMIKBBW20, m_Gemarkung),
                                     MAP_FIELD(ORMIKBBW20, m_Flur),
                                     MAP_FIELD(ORMIKBBW20, m_Flurstueck),
                                     MAP_FIELD(ORMIKBBW20, m_LageZusatz),
                                     MAP_FIELD(ORMIKBBW20, m_AuswahlGesperrt),
                                     MAP_FIELD(ORMIKBBW20, m_objBBW1),
                                     MAP_FIELD(ORMIKBBW20, m_setVermoegensgegenstand)});
  return table;
}

const FieldTable& ORMIKBBW20::GetFieldTable() const { return StaticFieldTable(); }
