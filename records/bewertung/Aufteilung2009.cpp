/*
 * Works from the land and capital inputs to the acquirer's part of the Mindestwert, then applies
 * that part's ratio to the Fortführungswert. Later steps read results already stored in the result
 * object, so the order of the assignments matters. The dwellings in sole ownership are worked out
 * apart from this chain.
 */
#include "records/bewertung/Aufteilung2009.h"

namespace {
// x × y / d; a divisor of 0 gives 0.
Wert Anteilig(const Wert& x, const Wert& y, const Wert& d) {
  return Falls(x && y && d, [&] { return *d == 0.0 ? 0.0 : *x * *y / *d; });
}
Wert Prozent(const Wert& x, const Wert& p) { return Falls(x && p, [&] { return *x * *p / 100.0; }); }
}  // namespace

Aufteilung2009::Ergebnisse Aufteilung2009::Berechne(const Eingaben& e) {
  Ergebnisse r;
  r.eigentumsflaecheGesamt =
      WertPlus(WertPlus(e.flaecheAlleineigentum, e.flaecheGesamthandseigentum), e.flaecheUebrigeGesellschafter);
  // The areas and their divisor must be in the same unit. With 30 of 100 units of area and a
  // Pachtpreis value of 5000, this part is 1500.
  r.mindestwertGesamthandseigentum =
      Anteilig(e.flaecheGesamthandseigentum, e.mindestwertPachtpreis, r.eigentumsflaecheGesamt);
  // This is scaled by a fraction of 1, while the partner's own land below is scaled by a
  // percentage out of 100; the two kinds of input must not be swapped.
  r.anteilGrundUndBodenGesellschaft = WertMal(r.mindestwertGesamthandseigentum, e.anteilErwerber);
  r.mindestwertAlleineigentum = Anteilig(e.flaecheAlleineigentum, e.mindestwertPachtpreis, r.eigentumsflaecheGesamt);
  r.anteilGrundUndBodenAlleineigentum = Prozent(r.mindestwertAlleineigentum, e.prozent[0]);

  r.besatzkapitalGesamthandseigentum = Prozent(e.mindestwertBesatzkapital, e.prozent[1]);
  r.anteilBesatzkapitalGesamthandseigentum = WertMal(r.besatzkapitalGesamthandseigentum, e.anteilErwerber);
  r.anteilBesatzkapitalAlleineigentum = Prozent(e.mindestwertBesatzkapital, e.prozent[2]);

  r.verbindlichkeitenGesellschaft = WertMal(e.verbindlichkeitenDerGesellschaft, e.anteilErwerber);
  r.verbindlichkeitenGesellschafter = e.verbindlichkeitenGesellschafter;
  // In the order the printout adds them.
  Wert grundUndBoden = WertPlus(r.anteilGrundUndBodenAlleineigentum, r.anteilGrundUndBodenGesellschaft);
  Wert besatzkapital = WertPlus(r.anteilBesatzkapitalGesamthandseigentum, r.anteilBesatzkapitalAlleineigentum);
  Wert vorVerbindlichkeiten = WertPlus(grundUndBoden, besatzkapital);
  // The partnership's debts enter by the acquirer's share, the partner's own in full. No floor is
  // applied here, so larger debts can turn the part negative, and the ratio below with it.
  r.anteilMindestwertErwerber = WertMinus(WertMinus(vorVerbindlichkeiten, r.verbindlichkeitenGesellschaft),
                                          r.verbindlichkeitenGesellschafter);

  r.mindestwert = WertPlus(e.mindestwertBesatzkapital, e.mindestwertPachtpreis);
  // With a part of 50 in a Mindestwert of 200, the ratio is 0.25 and the percentage 25; a
  // Fortführungswert of 400 gives 100. That last figure is computed from the amounts themselves,
  // not from the ratio stored here.
  r.verhaeltnis = Anteilig(r.anteilMindestwertErwerber, Wert(1.0), r.mindestwert);
  r.prozentMindestwert = Anteilig(r.anteilMindestwertErwerber, Wert(100.0), r.mindestwert);
  r.anteiligerFortfuehrungswert = Anteilig(e.fortfuehrungswert, r.anteilMindestwertErwerber, r.mindestwert);

  r.aufteilungBetriebswohnung = WertMinus(e.betriebswohnungAlleineigentum[0], e.betriebswohnungAlleineigentum[1]);
  r.aufteilungWohnteil = WertMinus(e.wohnteilAlleineigentum[0], e.wohnteilAlleineigentum[1]);
  return r;
}
