// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKNutzungenPacht.h"
#include "ptdb/PtFactory.h"

// Ties the lease row to the runtime class system and registers it with the factory, and names its
// fields in one table. The table takes MapBase's as its parent and adds the row's own members,
// single values and four-element arrays alike. Code that knows the row only by its base class gets
// this table from the virtual GetFieldTable.
IMPLEMENT_DYNAMIC(ORMIKNutzungenPacht, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKNutzungenPacht);

// Only passes the pointer on; the fields start at zero through their initializers in the header.
ORMIKNutzungenPacht::ORMIKNutzungenPacht(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKNutzungenPacht::StaticFieldTable() {
  // A local static, because its initializer needs MapBase's table: the nested call builds that one
  // first, whatever order the source files are initialized in.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKNutzungenPacht, m_Nutzungsart),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_Gebiet),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_Zupacht),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_Verpachtung),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_FlaecheSelbstbewirtschaftet),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_EMZSelbstbewirtschaftet),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_FlaecheVerpachtet),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_EMZVerpachtet),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_FlaecheIntensivnutzung),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_FlaecheZupacht),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_EMZZupacht),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_AnteilProzent),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_AnteilProzentZupacht),
                                     MAP_FIELD(ORMIKNutzungenPacht, m_AnteilProzentVerpachtung)});
  return table;
}

const FieldTable& ORMIKNutzungenPacht::GetFieldTable() const { return StaticFieldTable(); }
