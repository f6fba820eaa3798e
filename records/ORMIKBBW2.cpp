/*
 * Gives ORMIKBBW2 its runtime type and its field table, built at the first request and handed out
 * for an object by GetFieldTable. The table links to MapBase's and names four address fields, the
 * m_objBBW1 pointer and the m_setVermoegensgegenstand set.
 */
#include "records/ORMIKBBW2.h"

IMPLEMENT_DYNAMIC(ORMIKBBW2, FormularDimensionMapBase)

ORMIKBBW2::ORMIKBBW2(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKBBW2::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBBW2, m_Plz),
                                     MAP_FIELD(ORMIKBBW2, m_Ort),
                                     MAP_FIELD(ORMIKBBW2, m_Strasse),
                                     MAP_FIELD(ORMIKBBW2, m_Hausnummer),
                                     MAP_FIELD(ORMIKBBW2, m_objBBW1),
                                     MAP_FIELD(ORMIKBBW2, m_setVermoegensgegenstand)});
  return table;
}

const FieldTable& ORMIKBBW2::GetFieldTable() const { return StaticFieldTable(); }
