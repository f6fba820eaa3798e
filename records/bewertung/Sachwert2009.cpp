/*
 * Values each part by itself, sums buildings and facilities separately, and adds the land value
 * before the Wertzahl is applied. The work is split in two because the Wertzahl can depend on the
 * vorläufiger Sachwert: Teile must run before Schluss. A part that can't be valued makes its sum,
 * and so the total, not known.
 */
#include "records/bewertung/Sachwert2009.h"

#include <algorithm>

#include "kvutil/CTBetrag.h"

const Sachwert2009::Recht Sachwert2009::Recht2009 = {40.0, false, false};
const Sachwert2009::Recht Sachwert2009::Recht2016 = {30.0, true, true};

Sachwert2009::TeilErgebnis Sachwert2009::BewerteTeil(const Recht& recht, const Teil& t) {
  TeilErgebnis r;
  r.teil = t;
  if (r.teil.alter) r.teil.alter = std::max(*r.teil.alter, 0);
  r.satz = Falls(t.satz && t.index, [&] {
    double satz = *t.satz * *t.index;
    return t.satzAbrunden ? AbrundenAufEuro(satz) : satz;
  });
  r.regelherstellungswert = Falls(r.satz && t.menge, [&] { return *r.satz * *t.menge; });
  // Leaving here keeps the Sachwert of the part not known, which Summe passes on.
  if (!r.regelherstellungswert || !t.alter || !t.gesamtnutzungsdauer) return r;
  double rhw = *r.regelherstellungswert;
  int alter = std::max(*t.alter, 0), gnd = *t.gesamtnutzungsdauer;
  double hoechstens = 1.0 - recht.mindestwertProzent / 100.0;
  if (gnd <= 0) {
    r.alterswertminderung = 0.0;
  } else {
    double verhaeltnis = static_cast<double>(alter) / gnd;
    // Before the agreed demolition the deduction may exceed the cap: age 15 of 20 years takes 75
    // percent, although the wording of 2016 otherwise stops at 70.
    bool vorAbbruch = recht.abbruchverpflichtung && t.abbruchverpflichtung && alter < gnd;
    r.mindestwert = verhaeltnis > hoechstens && !vorAbbruch;
    // By the wording of 2009, 100000 at age 40 of 80 loses 50000; at age 50 the ratio 0.625
    // exceeds 0.6, so the loss stops at 60000.
    r.alterswertminderung = Bekannt(r.mindestwert ? AufrundenAufEuro(rhw * hoechstens)
                                                  : AufrundenAufEuro(alter * rhw / gnd));
  }
  r.sachwert = Falls(r.alterswertminderung.has_value(), [&] { return rhw - *r.alterswertminderung; });
  return r;
}

namespace {
Wert Summe(const std::vector<Sachwert2009::TeilErgebnis>& teile) {
  double summe = 0.0;
  for (const Sachwert2009::TeilErgebnis& t : teile) {
    // A partial sum would pass for a complete one.
    if (!t.sachwert) return std::nullopt;
    summe += *t.sachwert;
  }
  return Bekannt(summe);
}
}  // namespace

Sachwert2009::Ergebnisse Sachwert2009::Teile(const Recht& recht, const Eingaben& e) {
  Ergebnisse r;
  for (const Teil& t : e.gebaeude) r.gebaeude.push_back(BewerteTeil(recht, t));
  for (const Teil& t : e.aussenanlagen) r.aussenanlagen.push_back(BewerteTeil(recht, t));
  r.gebaeudesachwert = Summe(r.gebaeude);
  r.sachwertAussenanlagen = Summe(r.aussenanlagen);
  bool bekannt = r.gebaeudesachwert && r.sachwertAussenanlagen;
  // Exactly 10 percent doesn't count yet; above it the facilities count in full, not just the
  // excess. With buildings of 200000, 20000 adds nothing and 25000 adds 25000.
  r.aussenanlagenZaehlen = bekannt && *r.sachwertAussenanlagen > 0.1 * *r.gebaeudesachwert;
  r.ohneBoden = Falls(bekannt, [&] {
    return *r.gebaeudesachwert + (r.aussenanlagenZaehlen ? *r.sachwertAussenanlagen : 0.0);
  });
  r.vorlaeufigerSachwert = Falls(r.ohneBoden && e.bodenwert, [&] { return *r.ohneBoden + *e.bodenwert; });
  return r;
}

Wert Sachwert2009::GebaeudesachwertNach(const Recht& recht, std::vector<Teil> gebaeude, int jahre) {
  std::vector<TeilErgebnis> teile;
  for (Teil& t : gebaeude) {
    // The list is a copy, so the caller's ages stay. Age is raised to 0 before the years are
    // added, else a negative age would swallow some of them.
    if (t.alter) t.alter = std::max(*t.alter, 0) + std::max(jahre, 0);
    teile.push_back(BewerteTeil(recht, t));
  }
  return Summe(teile);
}

void Sachwert2009::Schluss(Ergebnisse& r, const Wert& wertzahl) {
  r.wertzahl = wertzahl;
  r.sachwert = Falls(r.vorlaeufigerSachwert && wertzahl, [&] { return *r.vorlaeufigerSachwert * *wertzahl; });
}
