/*
 * Values a built property as land plus the capitalised yield of its buildings. The remaining life
 * is settled first, since it selects both the management cost rate and the multiplier. Rent less
 * costs gives the Reinertrag, and the interest on the land is taken off before capitalising. The
 * value at a later date reuses the yield already computed and changes only the remaining life.
 */
#include "records/bewertung/Ertragswert2009.h"

#include <algorithm>
#include <cmath>

#include "records/bewertung/Mindestwert.h"
#include "records/recht/Anlage21.h"
#include "records/recht/Anlage23.h"

namespace {
constexpr int kMindestRestnutzungsdauerProzent = 30;  // § 185 Abs. 3 Satz 5 BewG

// The remaining useful life of the property: that of its one building, or the buildings' weighted by their
// Rohertrag (R B 185.4 Abs. 3 ErbStR), to whole years; without a Rohertrag to weigh by it is 0, as is the life of
// a property without buildings.
std::optional<int> Gewogen(const Ertragswert2009::Eingaben& e, const Ertragswert2009::Ergebnisse& r) {
  // A single building needs no weight, so its life is known even when its rent is not.
  if (r.gebaeude.size() == 1) return r.gebaeude[0].restnutzungsdauer;
  double summe = 0.0, gewichte = 0.0;
  for (size_t i = 0; i < r.gebaeude.size(); ++i) {
    if (!r.gebaeude[i].restnutzungsdauer || !e.gebaeude[i].rohertrag) return std::nullopt;
    // 20 years with a rent of 10,000 and 40 years with 30,000 give 1,400,000 / 40,000 = 35 years.
    summe += *r.gebaeude[i].restnutzungsdauer * *e.gebaeude[i].rohertrag;
    gewichte += *e.gebaeude[i].rohertrag;
  }
  double jahre = gewichte != 0.0 ? std::round(summe / gewichte) : 0.0;
  // The range is checked before the cast, because converting a double that does not fit an int is
  // undefined.
  if (!std::isfinite(jahre) || jahre < 0.0 || jahre > 1000.0) return std::nullopt;
  return static_cast<int>(jahre);
}
}  // namespace

std::optional<int> Ertragswert2009::Restnutzungsdauer(std::optional<int> gesamtnutzungsdauer,
                                                      std::optional<int> alter) {
  if (!gesamtnutzungsdauer || !alter || *gesamtnutzungsdauer <= 0) return std::nullopt;
  int gnd = *gesamtnutzungsdauer;
  // Adding 99 rounds the minimum up to whole years: for 75 years 22.5 becomes 23.
  int mindestens = (gnd * kMindestRestnutzungsdauerProzent + 99) / 100;
  // With a total life of 80 years and an age of 70, the minimum of 24 replaces the 10 years left.
  return std::max(gnd - std::max(*alter, 0), mindestens);
}

Ertragswert2009::Ergebnisse Ertragswert2009::Berechne(const Eingaben& e) {
  Ergebnisse r;
  bool mietenBekannt = true;
  double rohertrag = 0.0;
  for (const Gebaeude& g : e.gebaeude) {
    // One entry per building in input order, even when unknown, because the weighting reads both
    // lists by the same index.
    r.gebaeude.push_back({Restnutzungsdauer(g.gesamtnutzungsdauer, g.alter)});
    if (g.rohertrag)
      rohertrag += *g.rohertrag;
    else
      mietenBekannt = false;
  }
  r.rohertrag = Falls(mietenBekannt, [&] { return rohertrag; });
  r.restnutzungsdauer = Gewogen(e, r);

  bool eingegeben = e.bewirtschaftungskosten && *e.bewirtschaftungskosten != 0.0;
  // A typed amount other than 0 counts as it is, with 0 shown as percentage, and an unknown amount
  // stays unknown. An entered 0 asks for the rate of Anlage 23.
  if (eingegeben || !e.bewirtschaftungskosten) {
    r.bewirtschaftungskostenProzent = Falls(eingegeben, [] { return 0.0; });
    r.bewirtschaftungskosten = e.bewirtschaftungskosten;
  } else if (e.anlage23 && r.restnutzungsdauer) {
    r.bewirtschaftungskostenProzent =
        Bewirtschaftungskosten(*e.anlage23, *r.restnutzungsdauer, e.grundstuecksart, e.anteilGewerblich);
    r.bewirtschaftungskosten = Falls(r.rohertrag && r.bewirtschaftungskostenProzent, [&] {
      return *r.rohertrag * *r.bewirtschaftungskostenProzent / 100.0;
    });
  }
  r.reinertrag = Falls(r.rohertrag && r.bewirtschaftungskosten,
                       [&] { return *r.rohertrag - *r.bewirtschaftungskosten; });

  bool zins = e.liegenschaftszins && *e.liegenschaftszins > 0.0;
  r.bodenwertverzinsung =
      Falls(zins && e.bodenwert, [&] { return *e.bodenwert * *e.liegenschaftszins / 100.0; });
  // The land's interest comes off here because the land value itself is added below; otherwise the
  // land would count twice.
  r.gebaeudereinertrag = Falls(r.reinertrag && r.bodenwertverzinsung,
                               [&] { return *r.reinertrag - *r.bodenwertverzinsung; });
  if (zins && r.restnutzungsdauer) r.vervielfaeltiger = Vervielfaeltiger(*e.liegenschaftszins, *r.restnutzungsdauer);
  r.gebaeudeertragswert = Falls(r.gebaeudereinertrag && r.vervielfaeltiger,
                                [&] { return *r.gebaeudereinertrag * *r.vervielfaeltiger; });
  r.ertragswert = Falls(r.gebaeudeertragswert && e.bodenwert, [&] { return *e.bodenwert + *r.gebaeudeertragswert; });
  r.anzusetzen = MindestensBodenwert(r.ertragswert, e.bodenwert);
  return r;
}

// Needs the result of Berechne for the same input, as it takes the Gebäudereinertrag from there.
// Ages are raised by the given years and the minimum life applies again: 80 years in total, age 30
// and 40 years later give 24, not 10.
Wert Ertragswert2009::GebaeudeertragswertNach(const Eingaben& e, const Ergebnisse& r, int jahre) {
  Ergebnisse spaeter;
  for (const Gebaeude& g : e.gebaeude) {
    std::optional<int> alter = g.alter ? std::optional<int>(std::max(*g.alter, 0) + std::max(jahre, 0)) : std::nullopt;
    spaeter.gebaeude.push_back({Restnutzungsdauer(g.gesamtnutzungsdauer, alter)});
  }
  std::optional<int> rnd = Gewogen(e, spaeter);
  bool zins = e.liegenschaftszins && *e.liegenschaftszins > 0.0;
  if (!zins || !rnd || !r.gebaeudereinertrag) return std::nullopt;
  std::optional<double> vervielfaeltiger = Vervielfaeltiger(*e.liegenschaftszins, *rnd);
  return Falls(vervielfaeltiger.has_value(), [&] { return *r.gebaeudereinertrag * *vervielfaeltiger; });
}
