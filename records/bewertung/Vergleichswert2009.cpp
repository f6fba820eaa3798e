#include "records/bewertung/Vergleichswert2009.h"

Vergleichswert2009::Ergebnisse Vergleichswert2009::Berechne(const Eingaben& e) {
  // Without an entered comparison value there is nothing to compare; the land value alone would understate it.
  return {e.vergleichswert && *e.vergleichswert > 0.0 ? e.vergleichswert : std::nullopt};
}
