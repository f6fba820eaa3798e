// One line of the Ausstattungsbogen selection: a property and the position of its building.
#pragma once
#include <cstdint>

class ORMIKBBW2;

struct GebaeudeAuswahl {
  ORMIKBBW2* m_objBBW2 = nullptr;  // not owned
  int32_t m_nGebaeudeIndex = -1;
};
