// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// One Wirtschaftsjahr of an Anlage Anteilsbewertung: the Körperschaftsteuer income with its corrections.
#pragma once
#include "kvfieldmap/MapBase.h"

class ORMIKSt18Wj : public MapBase {
  DECLARE_DYNAMIC(ORMIKSt18Wj)
 public:
  ORMIKSt18Wj();
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  double m_KStEinkommen{};
  double m_EinkommensminderungenBeteiligung{};
  double m_Sonderabschreibungen{};
  double m_Bewertungsabschlaege{};
  double m_AbsetzungenFirmenwert{};
  double m_Verlustabzug{};
  double m_Veraeusserungsverluste{};
  double m_SteuerfreieVermoegensmehrungen{};
  double m_Investitionszulagen{};
  double m_Zwischensumme{};
  double m_EinkommenserhoehungenBeteiligung{};
  double m_Veraeusserungsgewinne{};
  double m_NichtabziehbareAusgaben{};
  double m_KStTarifbelastung{};
  double m_AbschlagR99{};
  double m_Betriebsergebnis{};
};
