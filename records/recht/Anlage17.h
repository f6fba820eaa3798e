// Anlage 17 BewG: Reingewinn, Pachtpreis and Besatzkapital of the gärtnerische Nutzung by Nutzungsteil and Nutzungsart
// in EUR/ha LF (§ 163 Abs. 6, § 164 Abs. 2 and 4 BewG).
#pragma once
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/HektarSaetze.h"
#include "records/recht/RechtsTabelle.h"

// The law's rows: Gemüsebau Freiland (keyed "Deutschland"), Gemüsebau unter Glas, Blumen- und Zierpflanzenbau Freiland
// and unter Glas, Baumschulen, Obstbau.
using Anlage17Fassung = RechtsTabelle<3>;

// The versions in the order of their first Stichtag.
std::span<const Anlage17Fassung> Anlage17Fassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage17Fassung* Anlage17FassungAm(const PtDate& stichtag);

// The rates of a kind (0 Gemüsebau Freiland, 1 Gemüsebau unter Glas, 2 Blumen- und Zierpflanzenbau Freiland, 3 unter
// Glas, 4 Obstbau, 5 Baumschulen) on a Stichtag; none outside 0 to 5, before 2009 and for the empty Stichtag.
HektarSaetze Anlage17Saetze(const PtDate& stichtag, int nutzungsart);
