/*
 * Values a farm in three steps: the Wirtschaftsteil, then each linked dwelling on its own, then
 * the sums over the dwellings that lead to the Grundbesitzwert. The dwelling rows keep the value
 * before the Abschlag, and Abschlag and relief are deducted once, in the final total. A figure
 * that is not known is carried through as unknown instead of being counted as 0.
 */
#include "records/bewertung/Betrieb2009.h"

#include <algorithm>

#include "records/Rechtsstand.h"
#include "records/bewertung/Wohnteil2009.h"
#include "records/recht/Steuerbefreiung13c.h"

namespace {
using B = Betrieb2009;


B::VerbindungErgebnis Bewerte(const B::Verbindung& v, B::Rolle rolle, const Wert& befreitProzent) {
  B::VerbindungErgebnis x;
  x.verbindung = v;
  // A link without a usable share counts with 0, so it stays in the list but adds nothing to the
  // sums.
  x.anteil = B::Anteil(v.zaehler, v.nenner).value_or(0.0);
  // Multiplying by 0 instead of writing 0 lets an unknown dwelling value give an unknown Abschlag.
  Wert abschlag = v.raeumlicheVerbindung ? Wohnteil2009::Abschlag(v.wert) : WertMal(v.wert, 0.0);
  Wert ermaessigt = Falls(v.wert && abschlag, [&] { return *v.wert - *abschlag; });
  // § 167 Abs. 4: a proven gemeiner Wert only where it is lower than the value after Abs. 3.
  x.gemeinerWertAngesetzt = ermaessigt && v.gemeinerWert != 0.0 && v.gemeinerWert < *ermaessigt;
  // For a value of 100000 with 15000 off, a proven 90000 is not below 85000 and is ignored; a
  // proven 80000 replaces the value and sets the Abschlag to 0, so the reduction is not taken
  // twice.
  Wert basis = x.gemeinerWertAngesetzt ? Wert(v.gemeinerWert) : v.wert;
  x.abschlag = x.gemeinerWertAngesetzt ? Wert(0.0) : abschlag;
  x.wert = Falls(basis.has_value(), [&] { return *basis - v.verbindlichkeiten; });
  x.anteiligerWert = WertMal(x.wert, x.anteil);
  x.anteiligerAbschlag = WertMal(x.abschlag, x.anteil);
  // A Wohnteil serves the owner's own dwelling (§ 160 Abs. 9 BewG) and is never let: the relief is a
  // Betriebswohnung's, on the value that counts for it.
  if (rolle != B::Betriebswohnung || !v.steuerbefreiung13c) {
    x.anteiligeSteuerbefreiung13c = 0.0;
    return x;
  }
  // The percentage is the part that stays in the value; the relief is the rest. With 100000, 15000
  // off, a share of 0.5 and 90 percent, it is 85000 × 0.5 × 10 / 100 = 4250. The Verbindlichkeiten
  // do not reduce this base.
  x.anteiligeSteuerbefreiung13c = Falls(basis && x.abschlag && befreitProzent, [&] {
    return (*basis - *x.abschlag) * x.anteil * (100.0 - *befreitProzent) / 100.0;
  });
  return x;
}

template <class Von>
Wert Summe(const std::vector<B::VerbindungErgebnis>& zeilen, Von von) {
  Wert s = 0.0;
  for (const B::VerbindungErgebnis& z : zeilen) s = WertPlus(s, von(z));
  return s;
}
}  // namespace

Wert Betrieb2009::Anteil(int zaehler, int nenner) {
  if (zaehler == 0 || nenner == 0) return std::nullopt;
  // The casts prevent integer division, which would turn 1/2 into 0 instead of 0.5.
  return static_cast<double>(zaehler) / static_cast<double>(nenner);
}

Betrieb2009::Ergebnisse Betrieb2009::Berechne(const Eingaben& e) {
  Ergebnisse r;
  // The caller must check bewertet: on this return the result holds its defaults, not computed
  // zeros.
  if (e.stichtag.IsEmpty() || RechtsstandAm(e.stichtag) == Rechtsstand::Bis2008) return r;
  r.bewertet = true;
  r.summeWirtschaftswerte = e.summeWirtschaftswerte;
  r.mindestwert = e.mindestwert;
  // § 165 Abs. 1 and 2; the simplified method values by the Mindestwert alone, and § 165 gives nothing.
  r.fortfuehrungswert = e.vereinfacht ? Wert(0.0) : Falls(e.summeWirtschaftswerte && e.mindestwert, [&] {
    return std::max(*e.summeWirtschaftswerte, *e.mindestwert);
  });
  // The simplified method must bypass the Fortführungswert here, since that was set to 0 above and
  // would wipe out the value.
  Wert wert = e.vereinfacht ? e.mindestwert : r.fortfuehrungswert;
  r.nachgewiesenerGemeinerWert = e.nachgewiesenerGemeinerWert;
  // § 165 Abs. 3: only a lower value replaces it, and only one that can be compared.
  r.gemeinerWertAngesetzt = wert && e.nachgewiesenerGemeinerWert != 0.0 && e.nachgewiesenerGemeinerWert < *wert;
  r.wertWirtschaftsteil = r.gemeinerWertAngesetzt ? Wert(e.nachgewiesenerGemeinerWert) : wert;

  // Looked up once for the valuation date. If it is unknown, the dwellings marked for the relief
  // get an unknown relief, and the Grundbesitzwert becomes unknown too.
  Wert befreit = WertAm(AnsatzVermieteteWohngrundstuecke, e.stichtag);
  for (int rolle = 0; rolle < Rollen; ++rolle)
    for (const Verbindung& v : e.verbindungen[rolle])
      r.verbindungen[rolle].push_back(Bewerte(v, static_cast<Rolle>(rolle), befreit));
  auto wertVon = [](const VerbindungErgebnis& z) { return z.anteiligerWert; };
  auto abschlagVon = [](const VerbindungErgebnis& z) { return z.anteiligerAbschlag; };
  auto befreiungVon = [](const VerbindungErgebnis& z) { return z.anteiligeSteuerbefreiung13c; };
  r.wertBetriebswohnungen = Summe(r.verbindungen[Betriebswohnung], wertVon);
  r.wertWohnteil = Summe(r.verbindungen[Wohnteil], wertVon);
  r.abschlagRaeumlicheVerbindung =
      WertPlus(Summe(r.verbindungen[Betriebswohnung], abschlagVon), Summe(r.verbindungen[Wohnteil], abschlagVon));
  r.steuerbefreiung13c =
      WertPlus(Summe(r.verbindungen[Betriebswohnung], befreiungVon), Summe(r.verbindungen[Wohnteil], befreiungVon));
  // In the order the printout adds them.
  const Wert& wb = r.wertBetriebswohnungen;
  const Wert& wt = r.wertWohnteil;
  const Wert& a = r.abschlagRaeumlicheVerbindung;
  const Wert& s = r.steuerbefreiung13c;
  const Wert& ww = r.wertWirtschaftsteil;
  // Values of 200 and 100 less 30 and 10 plus a Wirtschaftsteil of 500 give 760. One unknown term
  // leaves the total unknown, so a partial sum is not shown as the result.
  r.grundbesitzwert = Falls(wb && wt && a && s && ww, [&] { return *wb + *wt - *a - *s + *ww; });
  return r;
}
