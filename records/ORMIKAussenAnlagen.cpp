// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKAussenAnlagen.h"
#include "ptdb/PtFactory.h"

IMPLEMENT_DYNAMIC(ORMIKAussenAnlagen, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKAussenAnlagen);

ORMIKAussenAnlagen::ORMIKAussenAnlagen(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKAussenAnlagen::StaticFieldTable() {
  // m_Bezeichnung is an int32_t here, whereas the field of the same name in
  // ORMIKAnlagenverzeichnis is a PtString. Code that treats both records by field name has to keep
  // number and text apart; a new row starts with 0.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKAussenAnlagen, m_Bezeichnung),
                                     MAP_FIELD(ORMIKAussenAnlagen, m_Baujahr),
                                     MAP_FIELD(ORMIKAussenAnlagen, m_Groesse)});
  return table;
}

const FieldTable& ORMIKAussenAnlagen::GetFieldTable() const { return StaticFieldTable(); }
