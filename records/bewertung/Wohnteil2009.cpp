#include "records/bewertung/Wohnteil2009.h"

Wert Wohnteil2009::Bodenwert(const Wert& bodenwert, double bebauteFlaeche, double grundstuecksflaeche) {
  double hoechstens = kHoechstensBebauteFlaeche * bebauteFlaeche;
  if (!bodenwert || bebauteFlaeche <= 0.0 || grundstuecksflaeche <= hoechstens) return bodenwert;
  return Bekannt(*bodenwert * hoechstens / grundstuecksflaeche);
}

Wert Wohnteil2009::Abschlag(const Wert& wert) {
  return Falls(wert.has_value(), [&] { return *wert * kErmaessigungProzent / 100.0; });
}

Wert Wohnteil2009::Ermaessigt(const Wert& wert) {
  Wert abschlag = Abschlag(wert);
  return Falls(wert && abschlag, [&] { return *wert - *abschlag; });
}
