// The rows of a Wirtschaftsjahr of the Anlage Anteilsbewertung in the order of the form: the calculation and the
// printout read the same table.
#pragma once
#include "records/ORMIKSt18Wj.h"

namespace St18Wirtschaftsjahr {
using Feld = double ORMIKSt18Wj::*;
// Rows 1 to 9: added up to the Zwischensumme.
inline constexpr Feld Zuzueglich[] = {
    &ORMIKSt18Wj::m_KStEinkommen,           &ORMIKSt18Wj::m_EinkommensminderungenBeteiligung,
    &ORMIKSt18Wj::m_Sonderabschreibungen,   &ORMIKSt18Wj::m_Bewertungsabschlaege,
    &ORMIKSt18Wj::m_AbsetzungenFirmenwert,  &ORMIKSt18Wj::m_Verlustabzug,
    &ORMIKSt18Wj::m_Veraeusserungsverluste, &ORMIKSt18Wj::m_SteuerfreieVermoegensmehrungen,
    &ORMIKSt18Wj::m_Investitionszulagen};
// Rows 11 to 15: deducted from the Zwischensumme to the Betriebsergebnis.
inline constexpr Feld Abzueglich[] = {&ORMIKSt18Wj::m_EinkommenserhoehungenBeteiligung,
                                      &ORMIKSt18Wj::m_Veraeusserungsgewinne, &ORMIKSt18Wj::m_NichtabziehbareAusgaben,
                                      &ORMIKSt18Wj::m_KStTarifbelastung, &ORMIKSt18Wj::m_AbschlagR99};
// All sixteen rows in record order, the results Zwischensumme (row 10) and Betriebsergebnis (row 16) among them.
inline constexpr Feld Zeilen[] = {
    &ORMIKSt18Wj::m_KStEinkommen,           &ORMIKSt18Wj::m_EinkommensminderungenBeteiligung,
    &ORMIKSt18Wj::m_Sonderabschreibungen,   &ORMIKSt18Wj::m_Bewertungsabschlaege,
    &ORMIKSt18Wj::m_AbsetzungenFirmenwert,  &ORMIKSt18Wj::m_Verlustabzug,
    &ORMIKSt18Wj::m_Veraeusserungsverluste, &ORMIKSt18Wj::m_SteuerfreieVermoegensmehrungen,
    &ORMIKSt18Wj::m_Investitionszulagen,    &ORMIKSt18Wj::m_Zwischensumme,
    &ORMIKSt18Wj::m_EinkommenserhoehungenBeteiligung, &ORMIKSt18Wj::m_Veraeusserungsgewinne,
    &ORMIKSt18Wj::m_NichtabziehbareAusgaben, &ORMIKSt18Wj::m_KStTarifbelastung,
    &ORMIKSt18Wj::m_AbschlagR99,            &ORMIKSt18Wj::m_Betriebsergebnis};
inline constexpr int kZwischensumme = 9;
inline constexpr int kBetriebsergebnis = 15;
}  // namespace St18Wirtschaftsjahr
