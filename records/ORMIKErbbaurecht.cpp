// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKErbbaurecht.h"

// Describes the Erbbaurecht fields in one table for code that walks a record; it is built without
// a base pointer and has no factory registration here, as it lives inside another record.
IMPLEMENT_DYNAMIC(ORMIKErbbaurecht, MapBase)

ORMIKErbbaurecht::ORMIKErbbaurecht() = default;

const FieldTable& ORMIKErbbaurecht::StaticFieldTable() {
  // The percentage and the fraction are both kept, but for a marked claim
  // GebaeudeanteilErbbaurecht takes a percentage other than 0 first: 40 with 3/4 gives 40, and 3/4
  // gives 75 when the percentage is 0.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKErbbaurecht, m_ErbbaurechtJaNein),
                                     MAP_FIELD(ORMIKErbbaurecht, m_LaufzeitJahre),
                                     MAP_FIELD(ORMIKErbbaurecht, m_Entschaedigung),
                                     MAP_FIELD(ORMIKErbbaurecht, m_AnteilZaehler),
                                     MAP_FIELD(ORMIKErbbaurecht, m_AnteilNenner),
                                     MAP_FIELD(ORMIKErbbaurecht, m_Erbbauzins),
                                     MAP_FIELD(ORMIKErbbaurecht, m_ErbbaurechtText),
                                     MAP_FIELD(ORMIKErbbaurecht, m_EntgeltNutzungsrecht),
                                     MAP_FIELD(ORMIKErbbaurecht, m_AnteilProzent),
                                     MAP_FIELD(ORMIKErbbaurecht, m_LiegenschaftszinsEingabe),
                                     MAP_FIELD(ORMIKErbbaurecht, m_Ende)});
  return table;
}

const FieldTable& ORMIKErbbaurecht::GetFieldTable() const { return StaticFieldTable(); }
