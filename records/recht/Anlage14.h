// Anlage 14 BewG: Reingewinn, Pachtpreis and Besatzkapital of the landwirtschaftliche Nutzung in EUR/ha LF by
// region, Betriebsform and Betriebsgröße (§ 163 Abs. 3, § 164 Abs. 2 and 4 BewG).
#pragma once
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/HektarSaetze.h"
#include "records/recht/RechtsTabelle.h"

// Betriebsformen 0 Ackerbau, 1 Milchvieh, 2 Sonstiger Futterbau, 3 Veredlung, 4 Pflanzenbau-Verbund, 5 Vieh-Verbund,
// 6 Pflanzen- und Viehverbund; Betriebsgrößen 0 Klein-, 1 Mittel-, 2 Großbetrieb (§ 163 Abs. 3 Satz 4 Nr. 1 to 3).
inline constexpr int Betriebsformen = 7;
inline constexpr int Betriebsgroessen = 3;

// Every row is keyed by its region (a Land, a Regierungsbezirk or "Stadtstaaten"); each region has 21 rows.
using Anlage14Fassung = RechtsTabelle<3>;

// The versions in the order of their first Stichtag.
std::span<const Anlage14Fassung> Anlage14Fassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage14Fassung* Anlage14FassungAm(const PtDate& stichtag);

// One region of Anlage 14: its rows of the law text, Betriebsform f and Betriebsgröße g at f × 3 + g.
struct Anlage14Zeile {
  std::span<const RechtsZeile<3>> m_Zeilen;

  // The rates of a Betriebsform and Betriebsgröße; none outside 0..6 and 0..2.
  HektarSaetze Saetze(int betriebsform, int betriebsgroesse) const;
};

// The rows of a region as the law names it ("Oberbayern", "Schleswig-Holstein"); no rows for a name it lacks.
Anlage14Zeile Anlage14Region(const Anlage14Fassung& fassung, const char* region);
