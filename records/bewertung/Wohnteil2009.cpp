#include "records/bewertung/Wohnteil2009.h"

Wert Wohnteil2009::Bodenwert(const Wert& bodenwert, double bebauteFlaeche, double grundstuecksflaeche) {
  double hoechstens = kHoechstensBebauteFlaeche * bebauteFlaeche;
  if (!bodenwert || bebauteFlaeche <= 0.0 || grundstuecksflaeche <= hoechstens) return bodenwert;
  return Bekannt(*bodenwert * hoechstens / grundstuecksflaeche);
}

Wert Wohnteil2009::Ermaessigt(const Wert& wert) {
  return Falls(wert.has_value(), [&] { return *wert * (100.0 - kErmaessigungProzent) / 100.0; });
}
