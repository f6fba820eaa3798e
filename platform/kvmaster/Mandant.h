// The host's client master record.
#pragma once
#include "ptdb/PtString.h"

class Mandant {
 public:
  PtString m_Name;
  PtString m_Vorname;
};
