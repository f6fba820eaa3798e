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
  // to_chars with a precision writes what printf's "%.*f" writes in the "C" locale, without its cost.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(gerundet), std::chars_format::fixed, stellen);
  std::string ziffern = res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("0");
  std::string ganz = ziffern.substr(0, ziffern.find('.'));
  std::string rest = stellen > 0 ? ziffern.substr(ziffern.find('.') + 1) : std::string();
  std::string gruppiert;
  for (size_t i = 0; i < ganz.size(); ++i) {
    if (gruppieren && i > 0 && (ganz.size() - i) % 3 == 0) gruppiert += '.';
    gruppiert += ganz[i];
  }
  m_s = (gerundet < 0 ? "-" : "") + gruppiert;
  if (stellen > 0) m_s += "," + rest;
}

StrmFmt::StrmFmt(const PtDate& datum, int /*format*/) {
  if (datum.IsValid()) m_s = datum.ToString();
}
