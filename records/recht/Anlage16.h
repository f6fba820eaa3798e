// Anlage 16 BewG: Reingewinn, Pachtpreis and Besatzkapital of the weinbauliche Nutzung by Verwertungsform in EUR/ha LF
// (§ 163 Abs. 5, § 164 Abs. 2 and 4 BewG).
#pragma once
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/HektarSaetze.h"
#include "records/recht/RechtsTabelle.h"

// The law's rows: Flaschenweinerzeuger (keyed "Deutschland", the Land column), Fassweinerzeuger, Traubenerzeuger.
using Anlage16Fassung = RechtsTabelle<3>;

// The versions in the order of their first Stichtag.
std::span<const Anlage16Fassung> Anlage16Fassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage16Fassung* Anlage16FassungAm(const PtDate& stichtag);

// The rates of a Verwertungsform (0 Flaschenweinerzeugung, 1 Fassweinerzeugung, 2 Traubenerzeugung) on a Stichtag; none
// outside 0 to 2, before 2009 and for the empty Stichtag.
HektarSaetze Anlage16Saetze(const PtDate& stichtag, int verwertungsform);
