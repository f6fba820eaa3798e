// Anlage 19 BewG: Vieheinheiten per animal (§ 169 Abs. 1 Satz 2 BewG), and the steps of § 169 Abs. 1 Satz 1 by which
// the regularly used area bounds the livestock of the landwirtschaftliche Nutzung.
#pragma once
#include <optional>
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/RechtsTabelle.h"

using Anlage19Fassung = RechtsTabelle<1>;

// The versions in the order of their first Stichtag: the law folder holds the revision in force from 2012 only.
std::span<const Anlage19Fassung> Anlage19Fassungen();

// The key of the law's row `zeile` (its position in the table) on a Stichtag; not known before 2012, for the empty
// Stichtag and for a row the table does not have.
std::optional<double> Anlage19Schluessel(const PtDate& stichtag, size_t zeile);

// One step of § 169 Abs. 1: so many Hektar (the last step: the rest of the area) with so many Vieheinheiten each.
struct Stufe169 {
  double m_Hektar;
  double m_VieheinheitenJeHektar;
};
std::span<const Stufe169> Stufen169();

// The most Vieheinheiten the area (in Hektar) carries by those steps; not known before 2009 and for the empty
// Stichtag. A negative area carries none.
std::optional<double> Vieheinheitengrenze169(const PtDate& stichtag, double hektar);

// What each livestock input of the form LAFO09 stands for: the law's row of Anlage 19 by its position, or
// kFlaeche169 for the regularly used area in Hektar that § 169 Abs. 1 bounds the livestock by. Page 8 takes the
// Durchschnittsbestand (rows 0 to 21) and the Erzeugung of poultry and rabbits, page 7 the area, the Masttiere of a
// year and more and the pigs produced. Junghennen and the two phases of the Mastenten have no input of the form:
// its rows run out; Mastenten are entered whole.
inline constexpr int kFlaeche169 = -1;
inline constexpr int kAnlage19ZeileSeite7[9] = {kFlaeche169, 33, 34, 35, 36, 37, 38, 39, 40};
inline constexpr int kAnlage19ZeileSeite8[30] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 28, 29, 30, 31, 32};
