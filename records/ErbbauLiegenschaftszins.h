// The Liegenschaftszins of an Erbbaurecht's Bodenwertverzinsung (§ 193 Abs. 4 BewG): the rate typed for the
// Erbbaurecht first, else the law's rate that the record holds. One place for the printout and the valuation.
#pragma once
#include "records/ORMIKBBW2.h"

inline double ErbbauLiegenschaftszins(const ORMIKBBW2& b) {
  double eingabe = b.m_objErbbaurecht.m_LiegenschaftszinsEingabe;
  return eingabe > 0.0 ? eingabe : b.m_Liegenschaftszins2;
}
