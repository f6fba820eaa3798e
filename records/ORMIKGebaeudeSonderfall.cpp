// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKGebaeudeSonderfall.h"
#include "ptdb/PtFactory.h"

// Ties the special-case row to the record framework through runtime type information, registration
// with the class factory and a table of its mapped members. Both table accessors hand out the same
// single object.
IMPLEMENT_DYNAMIC(ORMIKGebaeudeSonderfall, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKGebaeudeSonderfall);

ORMIKGebaeudeSonderfall::ORMIKGebaeudeSonderfall(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKGebaeudeSonderfall::StaticFieldTable() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; m_Ergebnis is mapped beside its two operands.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKGebaeudeSonderfall, m_Nummer),
                                     MAP_FIELD(ORMIKGebaeudeSonderfall, m_Bezeichnung),
                                     MAP_FIELD(ORMIKGebaeudeSonderfall, m_WertA),
                                     MAP_FIELD(ORMIKGebaeudeSonderfall, m_WertB),
                                     MAP_FIELD(ORMIKGebaeudeSonderfall, m_Ergebnis),
                                     MAP_FIELD(ORMIKGebaeudeSonderfall, m_Eigennutzung)});
  return table;
}

const FieldTable& ORMIKGebaeudeSonderfall::GetFieldTable() const { return StaticFieldTable(); }
