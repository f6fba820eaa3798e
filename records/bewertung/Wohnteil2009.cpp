/*
 * Caps the land of a farm dwelling by its built-up area and takes the percentage for the tie off a
 * value; unknown values stay unknown.
 */
#include "records/bewertung/Wohnteil2009.h"

double Wohnteil2009::Flaeche(double grundstuecksflaeche, double bebauteFlaeche) {
  double hoechstens = kHoechstensBebauteFlaeche * bebauteFlaeche;
  return bebauteFlaeche <= 0.0 || grundstuecksflaeche <= hoechstens ? grundstuecksflaeche : hoechstens;
}

Wert Wohnteil2009::Bodenwert(const Wert& bodenwert, double bebauteFlaeche, double grundstuecksflaeche) {
  double flaeche = Flaeche(grundstuecksflaeche, bebauteFlaeche);
  if (!bodenwert || flaeche >= grundstuecksflaeche) return bodenwert;
  // With 1 000 of land and 120 built up, 600 count: 90 000 becomes 54 000. Land of 0 has already
  // returned above.
  return Bekannt(*bodenwert * flaeche / grundstuecksflaeche);
}

Wert Wohnteil2009::Abschlag(const Wert& wert) {
  return Falls(wert.has_value(), [&] { return *wert * kErmaessigungProzent / 100.0; });
}

Wert Wohnteil2009::Ermaessigt(const Wert& wert) {
  Wert abschlag = Abschlag(wert);
  return Falls(wert && abschlag, [&] { return *wert - *abschlag; });
}
