// The host's address of a person or institution.
#pragma once
#include "ptdb/PtString.h"

class Anschrift {
 public:
  PtString m_Strasse;
  PtString m_Plz;
  PtString m_Ort;
};
