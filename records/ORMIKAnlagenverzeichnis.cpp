// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKAnlagenverzeichnis.h"
#include "ptdb/PtFactory.h"

IMPLEMENT_DYNAMIC(ORMIKAnlagenverzeichnis, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKAnlagenverzeichnis);

ORMIKAnlagenverzeichnis::ORMIKAnlagenverzeichnis(PtBase* base) : FormularDimensionMapBase(base) {}

// The table is a function-local static, built at the first call, so it does not depend on the
// order in which source files initialise; MapBase's table, which it refers to by address, is
// finished before it.
const FieldTable& ORMIKAnlagenverzeichnis::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKAnlagenverzeichnis, m_JahrAnschaffung),
                                     MAP_FIELD(ORMIKAnlagenverzeichnis, m_Bezeichnung),
                                     MAP_FIELD(ORMIKAnlagenverzeichnis, m_Anschaffungskosten),
                                     MAP_FIELD(ORMIKAnlagenverzeichnis, m_Nutzflaeche)});
  return table;
}

// Virtual, so a caller that holds a base reference still gets the four fields of this class.
const FieldTable& ORMIKAnlagenverzeichnis::GetFieldTable() const { return StaticFieldTable(); }
