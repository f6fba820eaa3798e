/*
 * Takes the building share out of the Ertragswert figures first, then adds land value and
 * Steuerbilanzwert to it; one input not known carries through to the total.
 */
#include "records/bewertung/Mischverfahren2001.h"

#include "records/recht/Bewertung2008.h"

Mischverfahren2001::Ergebnisse Mischverfahren2001::Berechne(const Eingaben& e) {
  Ergebnisse r;
  r.gebaeudewertanteil =
      Falls(e.ausgangswert && e.alterswertminderung && e.bodenwertflaeche && e.bodenrichtwert, [&] {
        // 500000 less 50000 less 200 m² × 300 × 70 percent (42000) leaves 408000.
        return *e.ausgangswert - *e.alterswertminderung -
               *e.bodenwertflaeche * *e.bodenrichtwert * RechtBis2008::MischverfahrenBodenwertanteil;
      });
  r.grundstueckswert = Falls(r.gebaeudewertanteil && e.bodenwert && e.steuerbilanzwert,
                             [&] { return *e.bodenwert + *r.gebaeudewertanteil + *e.steuerbilanzwert; });
  return r;
}
