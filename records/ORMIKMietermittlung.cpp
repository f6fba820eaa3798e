// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKMietermittlung.h"

// Gives the rent part its runtime class entry and its field table. Code that holds only a MapBase
// reaches the fields through the virtual GetFieldTable, which hands out the same table as the
// static function.
IMPLEMENT_DYNAMIC(ORMIKMietermittlung, MapBase)

ORMIKMietermittlung::ORMIKMietermittlung() = default;

const FieldTable& ORMIKMietermittlung::StaticFieldTable() {
  // Built on the first call and shared by all objects afterwards, so the returned reference stays
  // valid after the object is gone.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKMietermittlung, m_AngabeText),
                                     MAP_FIELD(ORMIKMietermittlung, m_AngabeBetrag),
                                     MAP_FIELD(ORMIKMietermittlung, m_UeblicheMiete),
                                     MAP_FIELD(ORMIKMietermittlung, m_VereinbarteMiete),
                                     MAP_FIELD(ORMIKMietermittlung, m_Angabe1Zahl),
                                     MAP_FIELD(ORMIKMietermittlung, m_Angabe2Zahl),
                                     MAP_FIELD(ORMIKMietermittlung, m_Angabe3Zahl)});
  return table;
}

const FieldTable& ORMIKMietermittlung::GetFieldTable() const { return StaticFieldTable(); }
