// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKBasiswert.h"

IMPLEMENT_DYNAMIC(ORMIKBasiswert, MapBase)

ORMIKBasiswert::ORMIKBasiswert() = default;

const FieldTable& ORMIKBasiswert::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBasiswert, m_Basiswertregelung),
                                     MAP_FIELD(ORMIKBasiswert, m_Basiswert)});
  return table;
}

const FieldTable& ORMIKBasiswert::GetFieldTable() const { return StaticFieldTable(); }
