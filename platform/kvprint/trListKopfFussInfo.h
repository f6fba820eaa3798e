// The report engine's header and footer record, handed to ToReport::Init.
#pragma once
#include <cstdint>
#include "ptdb/PtDate.h"
#include "ptdb/PtString.h"

struct trListKopfFussInfo {
  PtString m_Kopftext[3];
  int m_DatumDrucken = 1;  // 0: the header prints no date
  int m_SeiteDrucken = 1;
  int m_Querformat = 0;
  PtString m_Logo;
  int m_Reserve1 = 0;
  int m_Reserve2 = 0;
  int m_Reserve3 = 0;
  PtDate m_Datum;  // the header date
  int m_Datumsformat = 2;
  PtString m_Zeile1;
  PtString m_Zeile2;
  PtString m_Zeile3;
  PtString m_Zeile4;
  PtString m_Zeile5;
  PtString m_Zeile6;
  uint32_t m_Nummer = 0;
  uint8_t m_Reserve[24] = {};
  PtString m_Fusstext[2];
  PtString m_Fusszeilen[5];
  int m_Reserve4 = 0;
  PtString m_Text1;
  int m_Reserve5 = -1;
  PtString m_Text2;
  PtString m_Rechts[20];  // [0] file number, [1] tax office, [3] letterhead
  PtString m_Text3;
};
