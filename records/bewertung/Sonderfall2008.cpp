/*
 * Adds land and building value; the sum needs both to be known.
 */
#include "records/bewertung/Sonderfall2008.h"

Sonderfall2008::Ergebnisse Sonderfall2008::Berechne(const Eingaben& e) {
  Ergebnisse r;
  r.grundstueckswert = Falls(e.bodenwert && e.gebaeudewert, [&] { return *e.bodenwert + *e.gebaeudewert; });
  return r;
}
