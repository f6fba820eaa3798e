/*
 * Sums the balance lines by section and by assets and debts, then carries the difference forward
 * to the Stichtag. Linked properties are totalled by kind first, because a balance line fed by
 * them takes its value from those totals. A value that is not known passes through the sums to the
 * result instead of counting as 0.
 */
#include "records/bewertung/Betriebsvermoegen2008.h"

namespace {

// A sum is known when every value in it is known.
struct Summierer {
  double summe = 0.0;
  bool bekannt = true;
  void Add(const Wert& w) {
    if (!w) {
      bekannt = false;
      return;
    }
    summe += *w;
  }
  // With nothing added the sum is known and 0.
  Wert Ergebnis() const { return Falls(bekannt, [&] { return summe; }); }
};

Wert SummeAller(const std::vector<Wert>& werte) {
  Summierer s;
  for (const Wert& w : werte) s.Add(w);
  return s.Ergebnis();
}

}  // namespace

Betriebsvermoegen2008::Ergebnisse Betriebsvermoegen2008::Berechne(const Eingaben& e) {
  Ergebnisse r;

  std::array<Summierer, Grundstuecksarten> grundstuecke;
  if (e.grundstuecke) {
    for (const Grundstueck& g : *e.grundstuecke) {
      grundstuecke[g.art].Add(g.wert);
      ++r.anzahlGrundstuecke[g.art];
    }
  }

  std::array<Summierer, Abschnitte> stb, bewg;
  Summierer besitz, schuld;
  r.bewg.reserve(e.posten.size());
  for (const Posten& p : e.posten) {
    Wert wert = p.bewg;
    // A given list replaces the entered value even when it is empty; the line is then 0.
    if (p.quelle == Grundstuecke && e.grundstuecke) wert = grundstuecke[p.art].Ergebnis();
    if (p.quelle == Beteiligungen && e.beteiligungen) wert = SummeAller(*e.beteiligungen);
    if (p.quelle == Anteile && e.anteile) wert = SummeAller(*e.anteile);
    r.bewg.push_back(wert);
    // Skipping lines without a tax value keeps their empty stb from making the section's tax sum
    // unknown.
    if (p.hatStB) stb[p.abschnitt].Add(p.stb);
    bewg[p.abschnitt].Add(wert);
    (IstSchuldposten(p.abschnitt) ? schuld : besitz).Add(wert);
  }
  for (int a = 0; a < Abschnitte; ++a) r.abschnitte[a] = {stb[a].Ergebnis(), bewg[a].Ergebnis()};
  r.summeBesitzposten = besitz.Ergebnis();
  r.summeSchuldposten = schuld.Ergebnis();
  r.zwischenwert = Falls(r.summeBesitzposten && r.summeSchuldposten,
                         [&] { return *r.summeBesitzposten - *r.summeSchuldposten; });

  r.korrGewinnVerlust = e.gewinnVerlust + e.besondereAufwendungen - e.veraeusserung;
  r.tage = e.stichtag - e.abschluss;
  // A corrected profit of 36,000 over 90 days gives 36,000 × 90 / 360 = 9,000.
  r.korrGewinnVerlustAnteilig =
      e.anteiligManuell ? Bekannt(*e.anteiligManuell) : Bekannt(r.korrGewinnVerlust * r.tage / TageJahr);

  // Without a period between the balance date and the Stichtag nothing is added or deducted.
  Summierer hinzu;
  // On equal dates the sum stays empty and thus 0, so even a typed pro-rata value is shown but not
  // counted.
  if (e.abschluss != e.stichtag) {
    hinzu.Add(r.korrGewinnVerlustAnteilig);
    for (double z : e.hinzuAbrechnungen) hinzu.Add(Bekannt(z));
  }
  r.summeHinzuAbrechnungen = hinzu.Ergebnis();
  r.wertBetriebsvermoegen = Falls(r.zwischenwert && r.summeHinzuAbrechnungen,
                                  [&] { return *r.zwischenwert + *r.summeHinzuAbrechnungen; });
  return r;
}
