/*
 * Looks up the Wertzahl for one property in a given version of the table. The Grundstücksart
 * chooses between the one-column table and the pair with five columns, the Bodenrichtwert chooses
 * within that pair and then the column, and the vorläufiger Sachwert chooses the row. Row limits
 * are not stored as numbers but parsed from the printed words on each lookup. An input that fits
 * no row or column ends as nullopt.
 */
#include "records/recht/Anlage25.h"

#include <cmath>
#include <limits>
#include <string>

#include "records/Rechtsstand.h"
#include "records/recht/Anlage25Daten.h"
#include "records/recht/Fassung.h"

namespace {
const Anlage25Fassung kFassungen[] = {
    {DatumAb2009, "Anlage 25 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3077", Anlage25Text2009a,
     Anlage25Text2009b, Anlage25Text2009Sonstige},
    {DatumAb2016, "Anlage 25 BewG, BGBl. I 2015 S. 1863; § 265 Abs. 10 BewG", Anlage25Text2016a, Anlage25Text2016b,
     Anlage25Text2016Sonstige},
};

// The Bodenrichtwert columns as the two headers of the table print them; the last one is "über 500 EUR/m²".
constexpr double kSpaltenBis150[5] = {15, 30, 50, 100, 150};
constexpr double kSpaltenAb200[5] = {200, 300, 400, 500, std::numeric_limits<double>::infinity()};

// The amount up to which a row holds, read from its words ("bis" 50 000 EUR, 100 000 EUR …); "über" holds beyond.
double Obergrenze(const char* schluessel, const char* text) {
  if (std::string(schluessel) == "über") return std::numeric_limits<double>::infinity();
  double betrag = 0;
  bool ziffern = false;
  // The digits of key and text run together into one number, so the blank in "50 000 EUR" does no
  // harm and gives 50000. A further figure in either string would be appended to the amount.
  for (const char* s : {schluessel, text})
    for (const char* c = s; *c; ++c)
      if (*c >= '0' && *c <= '9') {
        betrag = 10 * betrag + (*c - '0');
        ziffern = true;
      }
  // NaN makes the comparison in ZeileBis false, so a row without a figure is passed over.
  return ziffern ? betrag : std::numeric_limits<double>::quiet_NaN();
}

// The first row whose limit reaches the amount wins, so the rows must stand in ascending order
// with the "über" row last.
template <size_t N>
const RechtsZeile<N>* ZeileBis(std::span<const RechtsZeile<N>> zeilen, double betrag) {
  for (const RechtsZeile<N>& z : zeilen)
    if (betrag <= Obergrenze(z.m_Schluessel, z.m_Text)) return &z;
  return nullptr;
}

bool IstHausOderWohnungseigentum(uint32_t art) {
  switch (art) {
    case 1: case 3: case 8: case 9: case 16: case 17: case 18: case 19: case 20: return true;
    default: return false;
  }
}

bool IstSonstiges(uint32_t art) { return art == 4 || art == 5 || art == 7 || art == 32; }
}  // namespace

std::span<const Anlage25Fassung> Anlage25Fassungen() { return kFassungen; }

const Anlage25Fassung* Anlage25FassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

std::optional<double> Wertzahl(const Anlage25Fassung& fassung, uint32_t grundstuecksart, double vorlaeufigerSachwert,
                               double bodenrichtwert) {
  if (!std::isfinite(vorlaeufigerSachwert) || vorlaeufigerSachwert < 0) return std::nullopt;
  // Decided before the Bodenrichtwert is checked, because these kinds do not depend on it and may
  // come without one.
  if (IstSonstiges(grundstuecksart)) {
    const RechtsZeile<1>* z = ZeileBis(fassung.m_Sonstige, vorlaeufigerSachwert);
    return z && z->m_Anzahl > 0 ? z->m_Wert[0] : std::nullopt;
  }
  if (!IstHausOderWohnungseigentum(grundstuecksart) || !std::isfinite(bodenrichtwert) || bodenrichtwert < 0)
    return std::nullopt;
  // Exactly 150 still belongs to the first table; 150.01 falls into the "bis 200" column of the
  // second.
  bool bis150 = bodenrichtwert <= kSpaltenBis150[4];
  const double* spalten = bis150 ? kSpaltenBis150 : kSpaltenAb200;
  // A column includes its limit: 30 stops at index 1, 30.5 at index 2. Index 4 takes the rest.
  size_t spalte = 0;
  while (spalte < 4 && bodenrichtwert > spalten[spalte]) ++spalte;
  const RechtsZeile<5>* z = ZeileBis(bis150 ? fassung.m_HaeuserBis150 : fassung.m_HaeuserAb200, vorlaeufigerSachwert);
  return z && spalte < z->m_Anzahl ? z->m_Wert[spalte] : std::nullopt;
}
