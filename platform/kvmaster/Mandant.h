// The host's client master record: number, name, persons and the client's main tax office.
#pragma once
#include "kvmaster/Person.h"
#include "ptdb/PtString.h"

class Mandant {
 public:
  long m_Nummer = 0;
  // 0 or 2: a person (taxpayer, maybe with a spouse); any other kind: a company.
  int m_Art = 0;
  PtString m_Name;
  PtString m_Vorname;
  Person m_Steuerpflichtiger;
  // The spouse; no spouse when the name and first name are empty.
  Person m_Ehegatte;
  Person m_Firma;
  PtString m_FinanzamtsNummer;
  PtString m_Steuernummer;
};
