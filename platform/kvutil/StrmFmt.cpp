#include "kvutil/StrmFmt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kvutil/CTBetrag.h"

StrmFmt::StrmFmt(double wert, int gruppieren, int nachkommastellen) {
  int stellen = std::clamp(nachkommastellen, 0, 10);
  if (!std::isfinite(wert)) wert = 0.0;
  double gerundet = CTBetrag(wert).dKaufmaennischRunden(stellen);
  if (!std::isfinite(gerundet)) gerundet = 0.0;
  std::string ziffern = FormatString("%.*f", stellen, std::fabs(gerundet));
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
