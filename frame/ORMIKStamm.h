// The master data of a case, as the data provider delivers it to every document and report.
#pragma once
#include <cstdint>
#include "ptdb/PtDate.h"
#include "ptdb/PtString.h"

class ORMIKStamm {
 public:
  uint16_t m_Schenkung = 0;  // not 0: gift case
  uint32_t m_Nummer = 0;
  PtDate m_Stichtag;
  PtDate m_Geburtsdatum;
  PtString m_Name;
  PtString m_Vorname;
  PtString m_Strasse;
  PtString m_Plz;
  PtString m_Ort;
  PtString m_Finanzamt;
  PtString m_Aktenzeichen;
  PtString m_WohnsitzFinanzamtNr;
  PtString m_Steuernummer;
  PtString m_SteuerID;
  PtString m_Kopfzusatz;
  PtString m_Zusatztext;
  PtDate m_Datum;
  PtString m_NameErwerber;
  PtString m_VornameErwerber;
  PtString m_Vorgabetext;

  bool IstSchenkung() const { return m_Schenkung != 0; }
  // Report kind for the report engine: 24 for a gift, 19 for an inheritance.
  int GetReportArt() const { return IstSchenkung() ? 24 : 19; }
};
