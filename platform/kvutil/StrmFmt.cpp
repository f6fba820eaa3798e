#include "kvutil/StrmFmt.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kvutil/CTBetrag.h"

StrmFmt::StrmFmt(double wert, int gruppieren, int nachkommastellen) {
  int stellen = std::clamp(nachkommastellen, 0, 10);
  if (!std::isfinite(wert)) wert = 0.0;
  double gerundet = CTBetrag(wert).dKaufmaennischRunden(stellen);
  if (!std::isfinite(gerundet)) gerundet = 0.0;
  // The digits as printf's "%.*f" writes them in the "C" locale. Below 2^50 the rounded amount times the scale lies
  // within a quarter of the whole number it stands for, so its digits are that integer's; larger amounts go
  // through to_chars.
  char ziffern[400];
  char* ende = ziffern;
  double skaliert = std::fabs(gerundet) * CTBetrag::Skala(stellen);
  if (skaliert < 0x1p50) {
    char roh[24];
    char* p = std::to_chars(roh, roh + sizeof roh, static_cast<unsigned long long>(std::llround(skaliert))).ptr;
    for (int fehlend = stellen + 1 - static_cast<int>(p - roh); fehlend > 0; --fehlend) *ende++ = '0';
    ende = std::copy(roh, p, ende);
  } else {
    auto res = std::to_chars(ziffern, ziffern + sizeof ziffern, std::fabs(gerundet), std::chars_format::fixed, stellen);
    if (res.ec != std::errc()) res.ptr = std::copy_n("0", 1, ziffern);
    // Without its point, so both paths leave digits only.
    ende = stellen > 0 ? std::copy(res.ptr - stellen, res.ptr, res.ptr - stellen - 1) : res.ptr;
  }
  size_t ganz = static_cast<size_t>(ende - ziffern) - static_cast<size_t>(stellen);
  m_s.reserve(ganz + ganz / 3 + static_cast<size_t>(stellen) + 2);
  if (gerundet < 0) m_s += '-';
  for (size_t i = 0; i < ganz; ++i) {
    if (gruppieren && i > 0 && (ganz - i) % 3 == 0) m_s += '.';
    m_s += ziffern[i];
  }
  if (stellen > 0) {
    m_s += ',';
    m_s.append(ziffern + ganz, static_cast<size_t>(stellen));
  }
}

StrmFmt::StrmFmt(const PtDate& datum, int /*format*/) {
  if (datum.IsValid()) m_s = datum.ToString();
}
