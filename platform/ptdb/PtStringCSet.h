// A list of texts that the host hands along with a work id.
#pragma once
#include <vector>
#include "ptdb/PtString.h"

class PtStringCSet {
 public:
  std::vector<PtString> m_Texte;
};
