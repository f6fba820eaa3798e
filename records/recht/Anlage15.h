// Anlage 15 BewG: Reingewinn and Pachtpreis of the forstwirtschaftliche Nutzung in EUR/ha by Baumartengruppe and
// Ertragsklasse (§ 163 Abs. 4, § 164 Abs. 2 BewG).
#pragma once
#include <optional>
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/RechtsTabelle.h"

// Baumartengruppen 0 Buche, 1 Eiche, 2 Fichte, 3 Kiefer (§ 163 Abs. 4 Satz 2 Nr. 1 to 4); Ertragsklassen 0 "I. und
// besser", 1 "II.", 2 "III. und schlechter".
inline constexpr int Baumarten = 4;
inline constexpr int Ertragsklassen = 3;

// The law's rows in its order: each Baumartengruppe's three Ertragsklassen, its first row holding the Pachtpreis of
// all three, then the übrige Fläche (§ 163 Abs. 4 Satz 2 Nr. 5).
using Anlage15Fassung = RechtsTabelle<2>;

// The versions in the order of their first Stichtag.
std::span<const Anlage15Fassung> Anlage15Fassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage15Fassung* Anlage15FassungAm(const PtDate& stichtag);

// The rates on a Stichtag; none for an index outside the table, before 2009 and for the empty Stichtag.
std::optional<double> Anlage15Reingewinn(const PtDate& stichtag, int baumart, int ertragsklasse);
std::optional<double> Anlage15Pachtpreis(const PtDate& stichtag, int baumart);
std::optional<double> Anlage15ReingewinnUebrigeFlaeche(const PtDate& stichtag);
std::optional<double> Anlage15PachtpreisUebrigeFlaeche(const PtDate& stichtag);
