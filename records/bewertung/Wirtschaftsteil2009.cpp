/*
 * Turns a farm's areas, animal counts and entered amounts into capitalised values for each use and
 * for the whole farm. Berechne first runs Deckungsbeitraege, which derives size, form and the
 * Anlage 14 rates from the margin lines; the landwirtschaftliche Nutzung is valued with these
 * rates, so that step has to come first. Each use is then laid out as rows of rate and quantity,
 * which Bewerte capitalises and sums, and the totals are drawn from those sums. An unknown input
 * travels along as an empty Wert and empties the sums it enters instead of counting as 0.
 */
#include "records/bewertung/Wirtschaftsteil2009.h"

#include <algorithm>

#include "records/Rechtsstand.h"
#include "records/recht/Anlage15.h"
#include "records/recht/Anlage15a.h"
#include "records/recht/Anlage16.h"
#include "records/recht/Anlage17.h"
#include "records/recht/Anlage18.h"
#include "records/recht/Betriebslage.h"
#include "records/recht/LandUndForst2009.h"
#include "records/recht/LandTabellensatz.h"

namespace {
using W = Wirtschaftsteil2009;

// A sum is known when every part is.
template <class Teile, class Von>
Wert Summe(const Teile& teile, Von von) {
  double s = 0.0;
  for (const auto& t : teile) {
    Wert w = von(t);
    if (!w) return std::nullopt;
    s += *w;
  }
  // Without parts the loop does not run and the sum is a known 0.
  return Bekannt(s);
}

Wert AusTabelle(const std::optional<double>& x) { return x ? Bekannt(*x) : std::nullopt; }

// § 164 Abs. 6: less the debts, and not below 0.
Wert NichtUnterNull(const Wert& w) {
  return Falls(w.has_value(), [&] { return std::max(0.0, *w); });
}

// The three columns are summed separately, so an unknown rate in one leaves the other two known.
// The debts lower only the mindestwert: Pachtpreis 30 000 plus Besatzkapital 10 000 less debts 50
// 000 is −10 000, which becomes 0.
W::NutzungErgebnis Bewerte(std::vector<W::Teil> teile, const Wert& verbindlichkeiten, const Wert& faktor) {
  W::NutzungErgebnis n;
  for (W::Teil& t : teile)
    n.teile.push_back({t, W::Kapitalisiert(t.reingewinn, faktor), W::Kapitalisiert(t.pachtpreis, faktor),
                       W::Kapitalisiert(t.besatzkapital, faktor)});
  n.reingewinn = Summe(n.teile, [](const W::TeilErgebnis& t) { return t.reingewinn; });
  n.pachtpreis = Summe(n.teile, [](const W::TeilErgebnis& t) { return t.pachtpreis; });
  n.besatzkapital = Summe(n.teile, [](const W::TeilErgebnis& t) { return t.besatzkapital; });
  n.verbindlichkeiten = verbindlichkeiten;
  Wert mindestwert = Falls(n.pachtpreis && n.besatzkapital && verbindlichkeiten,
                           [&] { return *n.pachtpreis + *n.besatzkapital - *verbindlichkeiten; });
  n.mindestwert = NichtUnterNull(mindestwert);
  return n;
}

// A use whose rows each carry the three rates of one kind (Anlagen 16 to 18).
template <size_t N, class SaetzeAm>
std::vector<W::Teil> Arten(const std::array<Wert, N>& eigentum, const std::array<Wert, N>& besatz,
                           const PtDate& stichtag, SaetzeAm saetze) {
  std::vector<W::Teil> teile;
  for (size_t k = 0; k < N; ++k) {
    // The index k picks both the rates and the areas, so the arrays of the Eingaben must keep the
    // order of the table's kinds.
    HektarSaetze s = saetze(stichtag, static_cast<int>(k));
    teile.push_back({{AusTabelle(s.m_Reingewinn), eigentum[k]}, {AusTabelle(s.m_Pachtpreis), eigentum[k]},
                     {AusTabelle(s.m_Besatzkapital), besatz[k]}});
  }
  return teile;
}

// The quantity has to be 0 and not empty: Kapitalisiert then gives 0 without asking for the rate,
// while an empty one would make the whole column unknown.
constexpr W::Satz kKein{std::nullopt, 0.0};  // a part the row does not have
constexpr double kBetrag = 1.0;  // an entered amount counts once

bool IstGefluegel(size_t tier) { return tier >= 16 && tier <= 18; }  // Masthähnchen, Legehennen, Sonstige Geflügel

// The margin lines of the farm, in table order; a quantity not known is a line whose product is not known.
void Deckungsbeitraege(const W::Eingaben& e, W::Ergebnisse& r) {
  // The margins do not depend on the Betriebsform and size; those of the lookup are only in range.
  Betriebslage lage{e.bundesland, e.regierungsbezirk, 0, 0};
  for (size_t p = 0; p < SDBPositionen; ++p) {
    Wert menge = e.mengen[p];
    // An unknown quantity must stay in the list, since its empty product keeps the sum from
    // looking complete.
    if (menge && !(*menge > 0.0)) continue;
    std::optional<int> satz;
    // The last branch takes every position left over as an animal, so a further kind of position
    // needs its own branch before it.
    if (p < SDBKulturen) satz = StandarddeckungsbeitragKultur(e.stichtag, lage, static_cast<int>(p));
    else if (p == SDBPositionGruenland) satz = StandarddeckungsbeitragGruenland(e.stichtag, lage, 0);
    else if (p == SDBPositionWeideland) satz = StandarddeckungsbeitragGruenland(e.stichtag, lage, 1);
    else if (p == SDBPositionSpargel) satz = StandarddeckungsbeitragSpargel(e.stichtag, lage);
    else satz = StandarddeckungsbeitragTier(e.stichtag, lage, static_cast<int>(p - SDBPositionTiere));
    // The poultry margin is per hundred birds: 2 500 hens become 25 units, and the stored line
    // shows 25 too.
    if (menge && p >= SDBPositionTiere && IstGefluegel(p - SDBPositionTiere)) menge = *menge / 100.0;
    r.deckungsbeitraege.push_back(
        {p, menge, satz, Falls(menge && satz, [&] { return *menge * static_cast<double>(*satz); })});
  }
  r.summeDeckungsbeitraege = Summe(r.deckungsbeitraege, [](const W::Deckungsbeitrag& d) { return d.produkt; });
  // Animal lines add 0 here, so an unknown animal count does not make the area unknown.
  Wert flaeche = Summe(r.deckungsbeitraege, [](const W::Deckungsbeitrag& d) {
    return d.position < SDBPositionTiere ? d.menge : Wert(0.0);
  });
  // Dividing by an area of 0 would give infinity or NaN, which Falls turns into unknown; a farm
  // with animals only gets 0 instead.
  r.durchschnittlicherDeckungsbeitrag = Falls(r.summeDeckungsbeitraege && flaeche, [&] {
    return *flaeche > 0.0 ? *r.summeDeckungsbeitraege / *flaeche : 0.0;
  });
  Wert teiler = AusTabelle(WertAm(LandUndForst2009::EgeTeiler, e.stichtag));
  r.ege = Falls(r.summeDeckungsbeitraege && teiler, [&] { return *r.summeDeckungsbeitraege / *teiler; });
  r.betriebsgroesse = W::Betriebsgroesse(e.stichtag, r.ege);
  // The known sum is what allows *d.produkt below: Summe would have been empty had one product
  // been. Positions without a line stay 0 in db.
  if (e.klassifizierung && r.summeDeckungsbeitraege) {
    std::array<double, SDBPositionen> db{};
    for (const W::Deckungsbeitrag& d : r.deckungsbeitraege) db[d.position] = *d.produkt;
    r.betriebsform = Betriebsform(*e.klassifizierung, db);
  }
  if (r.betriebsform && r.betriebsgroesse)
    r.anlage14 = Anlage14Saetze(e.stichtag, {e.bundesland, e.regierungsbezirk, *r.betriebsform, *r.betriebsgroesse});
}

// Each row fills one column and leaves the others to kKein, so the same forest can appear once by
// Reingewinn, once by Besatzkapital and once by Pachtpreis without counting twice in any sum. Slot
// 0 of flaecheBaumart holds the area of the whole Ertragsklasse, hence the a + 1 for the
// Altersklassen.
std::vector<W::Teil> ForstTeile(const W::Eingaben& e) {
  std::vector<W::Teil> teile;
  // Reingewinn by Ertragsklasse and Baumart, as the printout lists them; then the übrige Fläche.
  for (int k = 0; k < Ertragsklassen; ++k)
    for (int b = 0; b < Baumarten; ++b)
      teile.push_back({{AusTabelle(Anlage15Reingewinn(e.stichtag, b, k)), e.flaecheBaumart[b][k][0]}, kKein, kKein});
  Wert uebrig = AusTabelle(Anlage15ReingewinnUebrigeFlaeche(e.stichtag));
  teile.push_back({{uebrig, e.nichtwirtschaftswald}, kKein, kKein});
  // Besatzkapital by Ertragsklasse, Altersklasse and Baumart (Anlage 15a); the übrige Fläche at its Reingewinn rate.
  for (int k = 0; k < Ertragsklassen; ++k)
    for (int a = 0; a < Altersklassen; ++a)
      for (int b = 0; b < Baumarten; ++b)
        teile.push_back({kKein, kKein,
                         {AusTabelle(Anlage15aBesatzkapital(e.stichtag, b, k, a)),
                          e.flaecheBaumart[b][k][static_cast<size_t>(a) + 1]}});
  teile.push_back({kKein, kKein, {uebrig, e.nichtwirtschaftswaldMindestwert}});
  // Grund und Boden: Anlage 15 gives every Baumartengruppe the same Pachtpreis.
  teile.push_back({kKein, {AusTabelle(Anlage15Pachtpreis(e.stichtag, 0)), e.flaecheForst}, kKein});
  return teile;
}

// Reingewinn and Besatzkapital are entered as amounts but still capitalised: 2 000 at a factor of
// 18.6 gives 2 000 × 1 × 18.6 = 37 200. As their quantity is 1 and not 0, an amount left unknown
// makes its column unknown.
std::vector<W::Teil> SonstigeTeile(const W::Eingaben& e) {
  Wert pachtpreis = AusTabelle(WertAm(LandUndForst2009::PachtpreisSonstigeNutzungen, e.stichtag));
  std::vector<W::Teil> teile;
  for (size_t k = 0; k < e.reingewinnSonstige.size(); ++k)
    teile.push_back({{e.reingewinnSonstige[k], kBetrag},
                     {pachtpreis, e.eigentumSonstige[k]},
                     {e.besatzkapitalSonstige[k], kBetrag}});
  return teile;
}

// With kKein in every row the Pachtpreis of this use is a known 0.
std::vector<W::Teil> NebenbetriebTeile(const W::Eingaben& e) {
  std::vector<W::Teil> teile;
  for (size_t k = 0; k < e.reingewinnNebenbetrieb.size(); ++k)
    teile.push_back({{e.reingewinnNebenbetrieb[k], kBetrag}, kKein, {e.besatzkapitalNebenbetrieb[k], kBetrag}});
  return teile;
}

// Abbauland, Geringstland and Unland, each with its Reingewinn (§ 163 Abs. 8 to 10) and Pachtpreis.
std::vector<W::Teil> WirtschaftsgueterTeile(const W::Eingaben& e) {
  namespace L = LandUndForst2009;
  const std::array<Wert, 3>& f = e.sonstigeWirtschaftsgueter;
  auto am = [&](const Rechtswert& w) { return AusTabelle(WertAm(w, e.stichtag)); };
  // Berechne reads rows 0 and 1 by position, so their order is fixed. Unland has a rate of 0 with
  // its real area rather than kKein, so an unknown area leaves its Pachtpreis unknown as well.
  return {{{am(L::ReingewinnAbbauland), f[0]}, {am(L::PachtpreisAbbauland), f[0]}, kKein},
          {{am(L::ReingewinnGeringstland), f[1]}, {am(L::PachtpreisGeringstland), f[1]}, kKein},
          {{am(L::ReingewinnUnland), f[2]}, {Wert(0.0), f[2]}, kKein}};  // Unland yields no Pachtpreis
}

// Adds the capitalised Pachtpreis of chosen rows; the positions are not checked and must exist in
// n.teile.
Wert Pachtpreise(const W::NutzungErgebnis& n, std::initializer_list<size_t> teile) {
  double s = 0.0;
  for (size_t t : teile) {
    if (!n.teile[t].pachtpreis) return std::nullopt;
    s += *n.teile[t].pachtpreis;
  }
  return s;
}
}  // namespace

Wert Wirtschaftsteil2009::Kapitalisiert(const Satz& s, const Wert& faktor) {
  // This test has to precede the one for known parts, or a missing rate would spoil the sum of a
  // use the farm does not have. Otherwise 200 per ha × 3 ha × 18.6 = 11 160.
  if (s.menge && *s.menge == 0.0) return 0.0;
  return Falls(s.satz && s.menge && faktor, [&] { return *s.satz * *s.menge * *faktor; });
}

std::optional<int> Wirtschaftsteil2009::Betriebsgroesse(const PtDate& stichtag, const Wert& ege) {
  std::optional<double> klein = WertAm(LandUndForst2009::EgeKleinbetriebBisUnter, stichtag);
  std::optional<double> gross = WertAm(LandUndForst2009::EgeGrossbetriebUeber, stichtag);
  if (!ege || !klein || !gross) return std::nullopt;
  // Both limits belong to the middle class: with 40 and 100, a size of 40 or of 100 gives 1, and
  // 100.5 gives 2.
  return *ege < *klein ? 0 : *ege <= *gross ? 1 : 2;
}

Wirtschaftsteil2009::Ergebnisse Wirtschaftsteil2009::Berechne(const Eingaben& e) {
  Ergebnisse r;
  // The results returned here hold no rows, so callers should look at bewertet before they index
  // into teile.
  if (e.stichtag.IsEmpty() || RechtsstandAm(e.stichtag) == Rechtsstand::Bis2008) return r;
  r.bewertet = true;
  Wert faktor = AusTabelle(WertAm(LandUndForst2009::Kapitalisierungsfaktor, e.stichtag));
  const auto& v = e.verbindlichkeiten;

  Deckungsbeitraege(e, r);
  // One row suffices, as the rates hold for the whole use. An area of 0 gives 0 even if no
  // Betriebsform was found, so a farm without this use keeps its totals known.
  r.nutzungen[Landwirtschaft] =
      Bewerte({{{AusTabelle(r.anlage14.m_Reingewinn), e.eigentumsflaecheLandwirtschaft},
                {AusTabelle(r.anlage14.m_Pachtpreis), e.eigentumsflaecheLandwirtschaft},
                {AusTabelle(r.anlage14.m_Besatzkapital), e.besatzkapitalflaecheLandwirtschaft}}},
              v[Landwirtschaft], faktor);
  r.nutzungen[Forst] = Bewerte(ForstTeile(e), v[Forst], faktor);
  r.nutzungen[Weinbau] = Bewerte(Arten(e.eigentumWeinbau, e.besatzWeinbau, e.stichtag, Anlage16Saetze), v[Weinbau],
                                 faktor);
  r.nutzungen[Gartenbau] =
      Bewerte(Arten(e.eigentumGartenbau, e.besatzGartenbau, e.stichtag, Anlage17Saetze), v[Gartenbau], faktor);
  r.nutzungen[Sondernutzung] = Bewerte(
      Arten(e.eigentumSondernutzung, e.besatzSondernutzung, e.stichtag, Anlage18Saetze), v[Sondernutzung], faktor);
  r.nutzungen[SonstigeNutzung] = Bewerte(SonstigeTeile(e), v[SonstigeNutzung], faktor);
  r.nutzungen[Nebenbetrieb] = Bewerte(NebenbetriebTeile(e), v[Nebenbetrieb], faktor);
  // Nutzungen, the number of uses, doubles as the index of the debts slot behind the last use.
  r.sonstigeWirtschaftsgueter = Bewerte(WirtschaftsgueterTeile(e), v[Nutzungen], faktor);

  const std::vector<TeilErgebnis>& swg = r.sonstigeWirtschaftsgueter.teile;
  r.abbauGeringstland = {swg[0].reingewinn, swg[0].pachtpreis, swg[1].reingewinn, swg[1].pachtpreis};
  const NutzungErgebnis& garten = r.nutzungen[Gartenbau];
  const NutzungErgebnis& sonder = r.nutzungen[Sondernutzung];
  // The numbers are the kinds k in the row order of Arten: in Gartenbau 1 and 3 are under glass, 5
  // is Baumschulen and 4 Obstbau; in Sondernutzung 2 is Spargel, 0 and 1 are Hopfen and Tabak.
  r.mindestwertGartenbauSonder = {Pachtpreise(garten, {1, 3}), Pachtpreise(garten, {5}), Pachtpreise(garten, {4}),
                                  Pachtpreise(sonder, {2}), Pachtpreise(sonder, {0, 1})};

  // The pointers refer into r, so r.nutzungen must not be replaced while they are in use.
  std::vector<const NutzungErgebnis*> alle;
  for (const NutzungErgebnis& n : r.nutzungen) alle.push_back(&n);
  alle.push_back(&r.sonstigeWirtschaftsgueter);
  r.summeWirtschaftswerte = Summe(alle, [](const NutzungErgebnis* n) { return n->reingewinn; });
  Wert pachtpreise = Summe(alle, [](const NutzungErgebnis* n) { return n->pachtpreis; });
  // Here one debt figure for the whole farm is taken off the total, not the debts of the single
  // uses.
  r.mindestwertPachtpreis = NichtUnterNull(Falls(pachtpreise && e.verbindlichkeitenMindestwert, [&] {
    return *pachtpreise - *e.verbindlichkeitenMindestwert;
  }));
  r.mindestwertBesatzkapital =
      NichtUnterNull(Summe(alle, [](const NutzungErgebnis* n) { return n->besatzkapital; }));
  // Each use was already held at 0 in Bewerte, so surplus debts of one do not reduce another: 5
  // 000 and −3 000 add up to 5 000, not 2 000.
  r.mindestwertPachtpreisBesatzkapital =
      NichtUnterNull(Summe(alle, [](const NutzungErgebnis* n) { return n->mindestwert; }));
  return r;
}
