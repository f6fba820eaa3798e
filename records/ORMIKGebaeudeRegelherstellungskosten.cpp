#include <array>
#include <cstdint>
#include <optional>

#include "kvutil/CTBetrag.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "records/recht/Anlage24.h"
#include "records/recht/Anlage24TeilIII.h"

// The Regelherstellungskosten of Anlage 24 Teil II BewG in the version in force on the Stichtag. The form edition
// decides which inputs the building holds: the forms from 2009 a row of Gebaeudearten2009 with its sub-type, the
// year of completion and three areas by Ausstattung (1 gehoben, 2 mittel, 3 einfach); the 2016 form a row of
// Gebaeudearten2016 with its sub-type and five areas by Standardstufe (area 0 Stufe 1 … area 4 Stufe 5). Inputs
// that do not fit the version in force, and cells the project does not know, give rates that are not known.

namespace {

using Satz = std::optional<double>;

void Setze(ORMIKGebaeude& g, double& feld, const Satz& satz) {
  feld = satz.value_or(0.0);
  g.SetNichtBekannt(&feld, !satz);
}

// A typed rate comes first.
Satz Eingabe(double eingabe, const Satz& satz) { return eingabe != 0.0 ? Satz(eingabe) : satz; }

// The areas' sum in 64 bits, so that no areas a building can hold overflow it.
int64_t Summe(std::initializer_list<int32_t> flaechen) {
  int64_t summe = 0;
  for (int32_t f : flaechen) summe += f;
  return summe;
}

// Σ area × rate in the given order; not known when an area that is given has no known rate.
Satz Gewichtet(std::initializer_list<std::pair<int32_t, const double*>> teile, const ORMIKGebaeude& g) {
  double summe = 0.0;
  for (const auto& [flaeche, satz] : teile) {
    if (flaeche == 0) continue;
    if (g.IsNichtBekannt(satz)) return std::nullopt;
    summe += static_cast<double>(flaeche) * *satz;
  }
  return summe;
}

// The rate per m² of the areas weighted by their rates; without areas the rate of the `ohneFlaechen` standard.
Satz Durchschnitt(const Satz& gewichtet, int64_t flaechen, const Satz& ohneFlaechen) {
  if (flaechen <= 0) return ohneFlaechen;
  if (!gewichtet) return std::nullopt;
  return *gewichtet / static_cast<double>(flaechen);
}

// The Ausstattung of the first rent row (1 gut, 16 mittel, 256 einfach), which the forms from 2009 give a
// building valued by the Sachwertverfahren; none when the row has no single one of them.
std::optional<Ausstattungsstandard> AusstattungErsteZeile(const ORMIKGebaeude& g) {
  const auto& zeilen = g.m_setRaum.Elements();
  if (zeilen.empty()) return std::nullopt;
  switch (static_cast<const ORMIKRaum*>(zeilen.front())->m_ArtDerAusstattung) {
    case 1: return Ausstattungsstandard::Gehoben;
    case 16: return Ausstattungsstandard::Mittel;
    case 256: return Ausstattungsstandard::Einfach;
    default: return std::nullopt;
  }
}

const Anlage24Fassung* FassungMit(const PtDate& stichtag, Anlage24Aufbau aufbau) {
  const Anlage24Fassung* f = Anlage24FassungAm(stichtag);
  return f && f->m_Aufbau == aufbau ? f : nullptr;
}

// A Tiefgarage's rate from class 3.353 by its year, weighted by the three areas as the building's rate is
// (rounded down to whole euros), else the mittel cell; nothing to value without Tiefgaragen and a year.
Satz Tiefgarage2009(const ORMIKGebaeude& g, const Anlage24Fassung* fassung) {
  if (g.m_BaujahrTiefgarage <= 0) return g.m_AnzahlTiefgaragen == 0 ? Satz(0.0) : std::nullopt;
  if (!fassung) return std::nullopt;
  auto zelle = [&](Ausstattungsstandard s) { return Anlage24Rhk(*fassung, "3.353", g.m_BaujahrTiefgarage, s); };
  int64_t flaechen = int64_t{g.m_Flaeche1} + g.m_Flaeche2 + g.m_Flaeche3;
  if (flaechen <= 0) return zelle(Ausstattungsstandard::Mittel);
  double summe = 0.0;
  for (auto [flaeche, standard] : {std::pair{g.m_Flaeche1, Ausstattungsstandard::Gehoben},
                                   std::pair{g.m_Flaeche2, Ausstattungsstandard::Mittel},
                                   std::pair{g.m_Flaeche3, Ausstattungsstandard::Einfach}}) {
    if (flaeche == 0) continue;
    Satz s = zelle(standard);
    if (!s) return std::nullopt;
    summe += static_cast<double>(flaeche) * *s;
  }
  return AbrundenAufEuro(summe / static_cast<double>(flaechen));
}

// The Standardstufe (1 to 5) of a feature row of the 2016 Ausstattungsbogen: Einfachst 4, Einfach 256, Mittel 16,
// Gut 1, Aufwendig 2; 0 for a row with no single one of them.
int Standardstufe(uint32_t wort) {
  switch (wort) {
    case 4: return 1;
    case 256: return 2;
    case 16: return 3;
    case 1: return 4;
    case 2: return 5;
    default: return 0;
  }
}

// A residential building of the 2016 form (Gebaeudearten2016 rows 1 to 7) whose nine feature rows the Ausstattungsbogen
// marked: the Wägungsanteile of Anlage 24 Teil III that each Standardstufe gathers stand in the areas 0 to 4, so that
// the areas weigh the cells of Teil II as the law does. Other buildings keep their areas.
void FlaechenAusDemAusstattungsbogen(ORMIKGebaeude& g, const PtDate& stichtag) {
  const Anlage24TeilIIIFassung* teil3 = Anlage24TeilIIIFassungAm(stichtag);
  std::optional<Gebaeudeartzeile> art = g.GebaeudeartIn(Gebaeudeartentabelle::Ab2016);
  if (!teil3 || !art || art->art < 1 || art->art > 7) return;
  int stufen[9];
  for (int zeile = 0; zeile < 9; ++zeile) stufen[zeile] = Standardstufe(g.m_ArtDerAusstattung[zeile]);
  std::optional<std::array<int, 5>> anteile = StandardstufenAnteile(*teil3, stufen);
  if (!anteile) return;
  int32_t* flaechen[] = {&g.m_Flaeche0, &g.m_Flaeche1, &g.m_Flaeche2, &g.m_Flaeche3, &g.m_Flaeche4};
  for (size_t i = 0; i < 5; ++i) *flaechen[i] = (*anteile)[i];
}

// The class of Anlage 24 Teil II of the building's type read in the table of that law; empty where the table has no
// counterpart of it.
std::string Klasse(const ORMIKGebaeude& g, Gebaeudeartentabelle tabelle) {
  std::optional<Gebaeudeartzeile> z = g.GebaeudeartIn(tabelle);
  if (!z) return "";
  return tabelle == Gebaeudeartentabelle::Ab2016 ? Anlage24Klasse2016(z->art, z->detail)
                                                 : Anlage24Klasse2009(z->art, z->detail);
}

}  // namespace

// Fills, for the forms from 2009: m_SummeFlaechen (areas 1 to 3), m_RegelherstellungskostenFlaeche1 to 3 (the
// cells gehoben, mittel, einfach of the building's class and Baujahr group), m_Regelherstellungskosten (the typed
// rate; else the rates weighted by the areas; without areas the cell of the first rent row's Ausstattung),
// m_RegelherstellungskostenTiefgarage (typed, else Tiefgarage2009) and m_RegelherstellungskostenGarage (Kleingarage,
// class 4.11).
void ORMIKGebaeude::ErmittleRegelherstellungskosten(const PtDate& stichtag) {
  const Anlage24Fassung* fassung = FassungMit(stichtag, Anlage24Aufbau::Baujahrgruppen);
  const std::string klasse = Klasse(*this, Gebaeudeartentabelle::Ab2009);
  const int baujahr = m_Bezugsfertigkeit.year;
  auto zelle = [&](std::optional<Ausstattungsstandard> s) -> Satz {
    if (!fassung || !s) return std::nullopt;
    return Anlage24Rhk(*fassung, klasse, baujahr, *s);
  };
  m_SummeFlaechen = Summe({m_Flaeche1, m_Flaeche2, m_Flaeche3});
  Setze(*this, m_RegelherstellungskostenFlaeche1, zelle(Ausstattungsstandard::Gehoben));
  Setze(*this, m_RegelherstellungskostenFlaeche2, zelle(Ausstattungsstandard::Mittel));
  Setze(*this, m_RegelherstellungskostenFlaeche3, zelle(Ausstattungsstandard::Einfach));
  Setze(*this, m_Regelherstellungskosten,
        Eingabe(m_RegelherstellungskostenEingabe,
                Durchschnitt(GewichteteRegelherstellungskosten(), m_SummeFlaechen, zelle(AusstattungErsteZeile(*this)))));
  Setze(*this, m_RegelherstellungskostenTiefgarage,
        Eingabe(m_RegelherstellungskostenTiefgarageEingabe, Tiefgarage2009(*this, fassung)));
  Setze(*this, m_RegelherstellungskostenGarage,
        fassung ? Anlage24Rhk(*fassung, "4.11", baujahr, Ausstattungsstandard::Mittel) : std::nullopt);
}

// Fills, for the 2016 form: the five areas of a residential building from its Ausstattungsbogen (the Wägungsanteile
// of Anlage 24 Teil III per Standardstufe), m_SummeFlaechen (the five areas), m_RegelherstellungskostenAusstattung1 to 5 (the
// cells of Standardstufe 1 to 5 of the building's class), m_RegelherstellungskostenFlaeche0 to 4 (the cell of each
// area's Stufe), m_Regelherstellungskosten (the typed rate, else the rates weighted by the areas; not known without
// areas) and the garage rates of classes 14.1 to 14.4 in Standardstufe 1 to 3, each after its typed rate
// (m_RhkEingabe2 Garage, m_RhkEingabe3 Hochgarage, m_RegelherstellungskostenTiefgarageEingabe, m_RhkEingabe4
// Nutzfahrzeuggarage).
void ORMIKGebaeude::ErmittleRegelherstellungskosten2016(const PtDate& stichtag) {
  const Anlage24Fassung* fassung = FassungMit(stichtag, Anlage24Aufbau::Standardstufen);
  auto zelle = [&](const std::string& klasse, int stufe) -> Satz {
    return fassung ? Anlage24Rhk(*fassung, klasse, stufe) : std::nullopt;
  };
  const std::string klasse = Klasse(*this, Gebaeudeartentabelle::Ab2016);
  double* ausstattung[] = {&m_RegelherstellungskostenAusstattung1, &m_RegelherstellungskostenAusstattung2,
                           &m_RegelherstellungskostenAusstattung3, &m_RegelherstellungskostenAusstattung4,
                           &m_RegelherstellungskostenAusstattung5};
  double* flaeche[] = {&m_RegelherstellungskostenFlaeche0, &m_RegelherstellungskostenFlaeche1,
                       &m_RegelherstellungskostenFlaeche2, &m_RegelherstellungskostenFlaeche3,
                       &m_RegelherstellungskostenFlaeche4};
  for (int stufe = 1; stufe <= 5; ++stufe) {
    Setze(*this, *ausstattung[stufe - 1], zelle(klasse, stufe));
    Setze(*this, *flaeche[stufe - 1], zelle(klasse, stufe));
  }
  FlaechenAusDemAusstattungsbogen(*this, stichtag);
  m_SummeFlaechen = Summe({m_Flaeche0, m_Flaeche1, m_Flaeche2, m_Flaeche3, m_Flaeche4});
  Setze(*this, m_Regelherstellungskosten,
        Eingabe(m_RegelherstellungskostenEingabe,
                Durchschnitt(GewichteteRegelherstellungskosten2016(), m_SummeFlaechen, std::nullopt)));
  Setze(*this, m_RegelherstellungskostenGarage, Eingabe(m_RhkEingabe2, zelle("14.1", 1)));
  Setze(*this, m_RegelherstellungskostenHochgarage, Eingabe(m_RhkEingabe3, zelle("14.2", 1)));
  Setze(*this, m_RegelherstellungskostenTiefgarage, Eingabe(m_RegelherstellungskostenTiefgarageEingabe, zelle("14.3", 1)));
  Setze(*this, m_RegelherstellungskostenNfzgarage, Eingabe(m_RhkEingabe4, zelle("14.4", 1)));
}

// The sum of area × rate that the Regelherstellungskosten dialogs show, in the order the forms add it.
std::optional<double> ORMIKGebaeude::GewichteteRegelherstellungskosten() const {
  return Gewichtet({{m_Flaeche2, &m_RegelherstellungskostenFlaeche2},
                    {m_Flaeche1, &m_RegelherstellungskostenFlaeche1},
                    {m_Flaeche3, &m_RegelherstellungskostenFlaeche3}},
                   *this);
}

std::optional<double> ORMIKGebaeude::GewichteteRegelherstellungskosten2016() const {
  return Gewichtet({{m_Flaeche1, &m_RegelherstellungskostenFlaeche1},
                    {m_Flaeche0, &m_RegelherstellungskostenFlaeche0},
                    {m_Flaeche2, &m_RegelherstellungskostenFlaeche2},
                    {m_Flaeche3, &m_RegelherstellungskostenFlaeche3},
                    {m_Flaeche4, &m_RegelherstellungskostenFlaeche4}},
                   *this);
}
