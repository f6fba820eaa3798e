// The numbers of the valuation of real estate by §§ 138 to 150 BewG until 2008 (bewg-2012.md), each with its source,
// and the versions of that law by Stichtag.
#pragma once
#include <span>

#include "ptdb/PtDate.h"

namespace RechtBis2008 {
// § 139 BewG: Grundbesitzwerte are rounded down to full 500 euros.
inline constexpr double Abrundung = 500.0;
// § 145 Abs. 3 Satz 1 BewG: the Bodenrichtwert reduced by 20 percent.
inline constexpr double AbschlagBodenrichtwert = 20.0;
// § 147 Abs. 2 Satz 1 BewG: 30 percent in place of the 20 percent of § 145 Abs. 3.
inline constexpr double AbschlagBodenrichtwertSonderfall = 30.0;
// § 146 Abs. 2 Satz 1 BewG: 12.5 times the Jahresmiete.
inline constexpr double Vervielfaeltiger = 12.5;
// § 146 Abs. 4 Satz 1 BewG: 0.5 percent for every completed year, at most 25 percent.
inline constexpr double AlterswertminderungJeJahr = 0.5;
inline constexpr double AlterswertminderungHoechstens = 25.0;
// § 146 Abs. 5 BewG: 20 percent more for a property of not more than two dwellings used only for living.
inline constexpr double ZuschlagEfhZfh = 20.0;
// § 148 Abs. 4 Satz 1 BewG: the Gebäudewert is 80 percent of the value by § 146 Abs. 2 to 5; § 149 Abs. 2 Satz 2
// BewG: 80 percent of the value by § 146 count as the Gebäudewert.
inline constexpr double Gebaeudewertanteil = 80.0;

// Not in the law folder, checked against no law text: the forms of these paragraphs before 2002 and before 2007.
// § 139 BewG in its form until 2001: rounded down to full 1 000 (the step the calculation printout uses).
inline constexpr double AbrundungBis2001 = 1000.0;
// § 147 BewG in its form until 2001 (Mischverfahren): 70 percent of the land value of the built-on area.
inline constexpr double MischverfahrenBodenwertanteil = 0.7;
// § 148 Abs. 1 BewG in its form until 2006: the belastete Grundstück is worth 18.6 times the yearly Erbbauzins.
inline constexpr double ErbbauzinsVervielfaeltiger = 18.6;
}  // namespace RechtBis2008

// A version of §§ 138 to 150 BewG: its first Stichtag, its source, whether the law folder holds its text, and its
// rounding step (§ 139).
struct Bewertung2008Fassung {
  PtDate m_Ab;
  const char* m_Quelle;
  bool m_Geprueft;
  double m_Abrundung;
};

// The versions until 2001, from 2002 and from 2007, in that order.
std::span<const Bewertung2008Fassung> Bewertung2008Fassungen();
// The version in force on the Stichtag; null from 2009 and for the empty Stichtag (the newest law).
const Bewertung2008Fassung* Bewertung2008FassungAm(const PtDate& stichtag);
