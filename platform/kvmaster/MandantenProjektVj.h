// The host's project year of a client: the year, and the client's tax number and tax office in that year.
#pragma once
#include "kvmaster/Finanzamt.h"
#include "ptdb/PtString.h"

class MandantenProjektVj {
 public:
  // The tax office of the year: the year keeps its number (null clears it).
  void SetpobjFinanzamt(const Finanzamt* fa) { m_FinanzamtsNummer = fa ? fa->m_FinanzamtsNummer : PtString(); }

  int m_Jahr = 0;
  PtString m_Steuernummer;
  PtString m_Finanzamt;
  PtString m_FinanzamtsNummer;
};
