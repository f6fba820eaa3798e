/*
 * Tests the hundredfold percentage for a remainder: 12.5 gives 1250 and passes, 33.333 gives about
 * 3333.3 and fails.
 */
#include "frame/betrieb/ErwerberAnteil.h"

#include <cmath>

#include "records/ORMIKErwerber.h"

bool HoechstensZweiNachkommastellen(double prozent) {
  double h = prozent * 100.0;
  return std::fabs(h - std::floor(h)) < 0.001;
}

bool AnteilAlsProzent(const ORMIKErwerber& e) {
  return e.m_AnteilProzent > 0.0 && HoechstensZweiNachkommastellen(e.m_AnteilProzent);
}
