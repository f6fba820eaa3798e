// The Ertragswerte of the Betriebswert by § 142 Abs. 2 BewG until 2008 (bewg-2012.md), by use, and the versions of
// that paragraph by Stichtag.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/Rechtswert.h"

struct Betriebswert2008Saetze {
  double m_JeErtragsmesszahl;  // Nr. 1 a): EUR per Ertragsmesszahl
  double m_Hopfen, m_Spargel;  // Nr. 1 b), c): EUR per Ar
  // Nr. 2 a) to f): EUR per Ar; the übrigen Flächen of the forest take the rate of a)
  double m_ForstBis10ha, m_Fichte60bis80, m_Fichte80bis100, m_FichteUeber100, m_BucheUeber100, m_EicheUeber140;
  // Nr. 3: EUR per Ar, the higher rate in the Weinbaugebiete the law names (a list of names as it words them)
  double m_TraubenFasswein, m_TraubenFassweinHoch;
  const char* m_GebieteTraubenFassweinHoch;
  double m_Flaschenwein, m_FlaschenweinHoch;
  const char* m_GebieteFlaschenweinHoch;
  // Nr. 4: EUR per Ar by use code 6 to 13 (ORMIKNutzungenPacht::m_Nutzungsart)
  double m_Gaertnerisch[8];
  double m_Wanderschaeferei;  // Nr. 5 a): EUR per Mutterschaf
  double m_Weihnachtsbaum;    // Nr. 5 b): EUR per Ar
  double m_Geringstland;      // Nr. 6: EUR per Ar
};

// A version of § 142 Abs. 2: its first Stichtag and source, as the versions of §§ 138 to 150 (Bewertung2008.h).
struct Betriebswert2008Fassung {
  PtDate m_Ab;
  const char* m_Quelle;
  bool m_Geprueft;
  const Betriebswert2008Saetze* m_Saetze;
};

namespace RechtBis2008 {
// Not in § 142: the Einzelertragswert of the Abbauland (§ 43) as a rate per Ar.
inline constexpr Rechtswert AbbaulandJeAr{
    5.0, PtDate(),
    "§ 142 Abs. 2, § 43 BewG, pauschaler Einzelertragswert des Abbaulands je Ar; nicht im Gesetzestext, nicht am Text "
    "geprüft",
    false};
}  // namespace RechtBis2008

// The versions until 2001, from 2002 and from 2007, in that order.
std::span<const Betriebswert2008Fassung> Betriebswert2008Fassungen();
// The version a valuation reads: none for the empty Stichtag (no law for an empty date) and from 2009.
const Betriebswert2008Fassung* Betriebswert2008FassungAm(const PtDate& stichtag);

// The rate of a use code in EUR per Ar (code 0: per Ertragsmesszahl) in a Weinbaugebiet (an index of the list of
// LandUndForstBis2008Listen.h; one outside it reads as row 0, "-", and takes the base rate); none for a code outside
// the use table.
std::optional<double> SatzDerNutzung(const Betriebswert2008Saetze& saetze, int32_t nutzungsart, int32_t weinbaugebiet);
// Whether the law's list of names ("Ahr, Franken und Württemberg") names the Weinbaugebiet of the index.
bool GebietGenannt(const char* liste, int32_t weinbaugebiet);
