/*
 * Turns numbers into text in two ways: rounded to fixed decimals with a comma, and as the shortest
 * exact text with a point.
 */
#include "ptdb/PtString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

PtString::PtString(double wert, int nachkommastellen) {
  int stellen = std::clamp(nachkommastellen, 0, 10);
  if (!std::isfinite(wert)) wert = 0.0;
  double skala = std::pow(10.0, stellen);
  double schritte = wert * skala;
  // A value within a millionth of a step counts as that step (2.675 is 2.67499999... in binary).
  double r = std::nearbyint(schritte);
  // -0.125 with two decimals is -12.5 steps; nearbyint would take the even -12, while the size
  // plus 0.5, floored, gives 13 and the sign makes it "-0,13".
  if (std::fabs(schritte - r) >= 1e-6) r = std::floor(std::fabs(schritte) + 0.5) * (schritte < 0 ? -1.0 : 1.0);
  if (r == 0.0) r = 0.0;  // no "-0"
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", stellen, r / skala);
  m_s = buf;
  std::replace(m_s.begin(), m_s.end(), '.', ',');
}

PtString::PtString(double wert) {
  if (!std::isfinite(wert)) wert = 0.0;
  if (wert == 0.0) wert = 0.0;  // no "-0"
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, wert, std::chars_format::fixed);
  m_s = res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("0");
}
