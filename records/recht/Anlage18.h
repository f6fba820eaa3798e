// Anlage 18 BewG: Reingewinn, Pachtpreis and Besatzkapital of the Sondernutzungen in EUR/ha LF (§ 163 Abs. 7, § 164
// Abs. 2 and 4 BewG).
#pragma once
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/HektarSaetze.h"
#include "records/recht/RechtsTabelle.h"

// The law's rows: Hopfen (keyed "Deutschland"), Spargel, Tabak.
using Anlage18Fassung = RechtsTabelle<3>;

// The versions in the order of their first Stichtag.
std::span<const Anlage18Fassung> Anlage18Fassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage18Fassung* Anlage18FassungAm(const PtDate& stichtag);

// The rates of a Sondernutzung (0 Hopfen, 1 Tabak, 2 Spargel) on a Stichtag; none outside 0 to 2, before 2009 and for
// the empty Stichtag.
HektarSaetze Anlage18Saetze(const PtDate& stichtag, int sondernutzung);
