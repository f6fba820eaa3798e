// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKBV2009.h"
#include "ptdb/PtFactory.h"
#include "records/ERBVermoegensgegenstand.h"

// Registers the return with the factory and ties its members to one field table, which the static
// and the virtual accessor both hand out.
IMPLEMENT_DYNAMIC(ORMIKBV2009, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKBV2009);

// The in-class initialisers pass this to m_objBBW1 and m_setVermoegensgegenstand while the record
// is still being built, so at that point m_objBasiswert, declared last, does not exist yet.
ORMIKBV2009::ORMIKBV2009(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKBV2009::StaticFieldTable() {
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKBV2009, m_Bezeichnung),
                                     MAP_FIELD(ORMIKBV2009, m_Ort),
                                     MAP_FIELD(ORMIKBV2009, m_Art),
                                     MAP_FIELD(ORMIKBV2009, m_TeilEinerBeteiligung),
                                     MAP_FIELD(ORMIKBV2009, m_objBBW1),
                                     MAP_FIELD(ORMIKBV2009, m_setVermoegensgegenstand),
                                     MAP_FIELD(ORMIKBV2009, m_objBasiswert)});
  return table;
}

const FieldTable& ORMIKBV2009::GetFieldTable() const { return StaticFieldTable(); }
