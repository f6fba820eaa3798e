// Anlage 15a BewG: the Besatzkapital of the forstwirtschaftliche Nutzung in EUR/ha by Baumartengruppe, Ertragsklasse
// and Altersklasse (§ 164 Abs. 4 BewG).
#pragma once
#include <optional>
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/Anlage15.h"
#include "records/recht/RechtsTabelle.h"

// Altersklassen 0 "1 - 20" to 9 "über 180" years.
inline constexpr int Altersklassen = 10;

// One Baumartengruppe and Ertragsklasse: keyed by the Baumart, its ten Altersklassen as values.
using ForstTabellenZeile = RechtsZeile<10>;
// Rows in the law's order, Baumart b and Ertragsklasse k at b × 3 + k (the orders of Anlage15.h).
using Anlage15aFassung = RechtsTabelle<10>;

// The versions in the order of their first Stichtag.
std::span<const Anlage15aFassung> Anlage15aFassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage15aFassung* Anlage15aFassungAm(const PtDate& stichtag);

// The Besatzkapital on a Stichtag; none for an index outside the table, before 2009 and for the empty Stichtag.
std::optional<double> Anlage15aBesatzkapital(const PtDate& stichtag, int baumart, int ertragsklasse, int altersklasse);
