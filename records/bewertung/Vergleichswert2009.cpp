#include "records/bewertung/Vergleichswert2009.h"

#include "records/bewertung/Mindestwert.h"

Vergleichswert2009::Ergebnisse Vergleichswert2009::Berechne(const Eingaben& e) {
  // Without an entered comparison value there is nothing to compare; the land value alone would understate it.
  Wert vergleichswert = e.vergleichswert && *e.vergleichswert > 0.0 ? e.vergleichswert : std::nullopt;
  return {MindestensBodenwert(vergleichswert, e.bodenwert)};
}
