// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKAnteileKapG.h"
#include "ptdb/PtFactory.h"
#include "records/ORMIKSt18.h"

IMPLEMENT_DYNAMIC(ORMIKAnteileKapG, FormularDimensionMapBase)

PT_REGISTER_CLASS(ORMIKAnteileKapG);

ORMIKAnteileKapG::ORMIKAnteileKapG(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& ORMIKAnteileKapG::StaticFieldTable() {
  // The set is the one field this class adds, so a holder has no text or amount of its own: beside
  // what MapBase's table contributes, its content is the links in m_setSt18.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKAnteileKapG, m_setSt18)});
  return table;
}

const FieldTable& ORMIKAnteileKapG::GetFieldTable() const { return StaticFieldTable(); }
