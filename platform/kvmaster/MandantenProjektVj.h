// The host's project year of a client: the year, and the client's tax number and tax office in that year.
#pragma once
#include "ptdb/PtString.h"

class MandantenProjektVj {
 public:
  int m_Jahr = 0;
  PtString m_Steuernummer;
  PtString m_Finanzamt;
};
