#include "frame/GanzzahlBetrag.h"

#include <cmath>
#include <limits>

#include "kvdoc/TDX.h"

int32_t GanzzahlAusBetrag(double betrag) {
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  if (std::isnan(betrag)) return 0;
  return static_cast<int32_t>(std::trunc(betrag < lo ? lo : betrag > hi ? hi : betrag));
}

void TDX_GanzzahlBetrag(CDataExchange* pDX, UINT id, int32_t& value) {
  if (!pDX) return;
  double d = value;
  _TDX_Betrag(pDX, id, d);
  if (pDX->m_bSaveAndValidate) value = GanzzahlAusBetrag(d);
}
