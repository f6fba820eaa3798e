// The host's person of a client: taxpayer, spouse or company, with address and tax identification number.
#pragma once
#include "kvmaster/Anschrift.h"
#include "ptdb/PtDate.h"
#include "ptdb/PtString.h"

class Person {
 public:
  PtString m_Name;
  PtString m_Vorname;
  PtDate m_Geburtsdatum;
  PtString m_SteuerID;
  // False for a person without an address of its own (a spouse living at the taxpayer's).
  bool m_bHatAnschrift = false;
  Anschrift m_Anschrift;
};
