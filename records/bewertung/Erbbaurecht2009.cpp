/*
 * Values either side of an Erbbaurecht from a land part and a building part, unless a positive
 * Vergleichswert settles it at once. Both sides share the two factors for the remaining term and
 * the discounted building share, which the Erbbaurecht subtracts and the land adds. The land part
 * of the belastete Grundstück comes from the same calculation that serves § 195. An input that is
 * not known leaves the results depending on it not known.
 */
#include "records/bewertung/Erbbaurecht2009.h"

#include <algorithm>

#include "records/recht/Anlage21.h"
#include "records/recht/Anlage26.h"

namespace {
Wert NichtNegativ(const Wert& w) { return w ? Wert(std::max(*w, 0.0)) : std::nullopt; }

// Sets both factors or neither, so later steps need only test the factor they use. A term already
// run out counts as 0 years.
void Faktoren(Erbbaurecht2009::Ergebnisse& r, const Wert& zins, std::optional<int> restlaufzeit) {
  if (!zins || !restlaufzeit) return;
  int jahre = std::max(*restlaufzeit, 0);
  r.vervielfaeltiger = Vervielfaeltiger(*zins, jahre);
  r.abzinsungsfaktor = Abzinsungsfaktor(*zins, jahre);
}
}  // namespace

Erbbaurecht2009::Ergebnisse Erbbaurecht2009::Berechne(const Eingaben& e) {
  Ergebnisse r;
  // The other result fields stay unset on this path.
  if (e.vergleichswert && *e.vergleichswert > 0.0) {
    r.wert = NichtNegativ(e.vergleichswert);
    return r;
  }
  Faktoren(r, e.zins, e.restlaufzeit);
  // The share of the building's value at the end of the term that falls to the owner of the land without
  // compensation, discounted to the Stichtag (§ 194 Abs. 4); the Erbbaurecht gives up the same (§ 193 Abs. 5).
  r.gebaeudewertanteilGrundstueck = Falls(e.gebaeudewertAblauf && e.entschaedigt, [&] {
    // With 40 percent compensated, 60,000 of 100,000 fall to the land. The clamp keeps the share
    // between nothing and the whole value.
    return *e.gebaeudewertAblauf * (100.0 - std::clamp(*e.entschaedigt, 0.0, 100.0)) / 100.0;
  });
  r.abgezinsterGebaeudewertanteil = Falls(r.gebaeudewertanteilGrundstueck && r.abzinsungsfaktor,
                                          [&] { return *r.gebaeudewertanteilGrundstueck * *r.abzinsungsfaktor; });
  if (e.seite == Seite::Erbbaurecht) {
    // Land of 100,000 at 5 percent yields 5,000; an Erbbauzins of 3,000 leaves a yearly advantage
    // of 2,000 to capitalise. A higher Erbbauzins makes this part negative, which may reduce the
    // building part, as only the total is held at 0.
    r.bodenwertanteil = Falls(e.bodenwert && e.zins && e.erbbauzins && r.vervielfaeltiger, [&] {
      return (*e.bodenwert * *e.zins / 100.0 - *e.erbbauzins) * *r.vervielfaeltiger;
    });
    r.gebaeudewertanteil = Falls(e.gebaeudewert && r.abgezinsterGebaeudewertanteil,
                                 [&] { return *e.gebaeudewert - *r.abgezinsterGebaeudewertanteil; });
    r.wert = NichtNegativ(Falls(r.bodenwertanteil && r.gebaeudewertanteil,
                                [&] { return *r.bodenwertanteil + *r.gebaeudewertanteil; }));
    return r;
  }
  // The land value returned here is already at least 0 before the building share is added.
  Ergebnisse boden = BelastetesGrundstueck195(e.bodenwert, e.zins, e.restlaufzeit, e.erbbauzins);
  r.abgezinsterBodenwert = boden.abgezinsterBodenwert;
  r.kapitalisierteErbbauzinsen = boden.kapitalisierteErbbauzinsen;
  r.wert = NichtNegativ(Falls(boden.wert && r.abgezinsterGebaeudewertanteil,
                              [&] { return *boden.wert + *r.abgezinsterGebaeudewertanteil; }));
  return r;
}

Erbbaurecht2009::Ergebnisse Erbbaurecht2009::BelastetesGrundstueck195(const Wert& bodenwert, const Wert& zins,
                                                                      std::optional<int> restlaufzeit,
                                                                      const Wert& entgelt) {
  Ergebnisse r;
  Faktoren(r, zins, restlaufzeit);
  r.abgezinsterBodenwert = Falls(bodenwert && r.abzinsungsfaktor, [&] { return *bodenwert * *r.abzinsungsfaktor; });
  r.kapitalisierteErbbauzinsen = Falls(entgelt && r.vervielfaeltiger, [&] { return *entgelt * *r.vervielfaeltiger; });
  r.wert = NichtNegativ(Falls(r.abgezinsterBodenwert && r.kapitalisierteErbbauzinsen,
                              [&] { return *r.abgezinsterBodenwert + *r.kapitalisierteErbbauzinsen; }));
  return r;
}
