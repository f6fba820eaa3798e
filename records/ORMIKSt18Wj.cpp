// Generated from records/records.def by records/genrecords.py; change the table, not this file.
#include "records/ORMIKSt18Wj.h"

// Derives from MapBase directly and, unlike ORMIKSt18, has no PT_REGISTER_CLASS: its objects come
// into being as elements of ORMIKSt18::m_objWj, together with the record around them.
IMPLEMENT_DYNAMIC(ORMIKSt18Wj, MapBase)

ORMIKSt18Wj::ORMIKSt18Wj() = default;

const FieldTable& ORMIKSt18Wj::StaticFieldTable() {
  // Holds entered amounts next to m_Zwischensumme and m_Betriebsergebnis, which
  // ORMIKSt18::Berechnen writes for each of the years. One table serves the three elements, since
  // it describes the class and not an object.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(ORMIKSt18Wj, m_KStEinkommen),
                                     MAP_FIELD(ORMIKSt18Wj, m_EinkommensminderungenBeteiligung),
                                     MAP_FIELD(ORMIKSt18Wj, m_Sonderabschreibungen),
                                     MAP_FIELD(ORMIKSt18Wj, m_Bewertungsabschlaege),
                                     MAP_FIELD(ORMIKSt18Wj, m_AbsetzungenFirmenwert),
                                     MAP_FIELD(ORMIKSt18Wj, m_Verlustabzug),
                                     MAP_FIELD(ORMIKSt18Wj, m_Veraeusserungsverluste),
                                     MAP_FIELD(ORMIKSt18Wj, m_SteuerfreieVermoegensmehrungen),
                                     MAP_FIELD(ORMIKSt18Wj, m_Investitionszulagen),
                                     MAP_FIELD(ORMIKSt18Wj, m_Zwischensumme),
                                     MAP_FIELD(ORMIKSt18Wj, m_EinkommenserhoehungenBeteiligung),
                                     MAP_FIELD(ORMIKSt18Wj, m_Veraeusserungsgewinne),
                                     MAP_FIELD(ORMIKSt18Wj, m_NichtabziehbareAusgaben),
                                     MAP_FIELD(ORMIKSt18Wj, m_KStTarifbelastung),
                                     MAP_FIELD(ORMIKSt18Wj, m_AbschlagR99),
                                     MAP_FIELD(ORMIKSt18Wj, m_Betriebsergebnis)});
  return table;
}

// Each element answers with the same table, so a caller that walks the array needs the index as
// well to tell the years apart.
const FieldTable& ORMIKSt18Wj::GetFieldTable() const { return StaticFieldTable(); }
