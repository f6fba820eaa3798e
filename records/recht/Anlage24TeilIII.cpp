/*
 * Adds up how much weight each Standardstufe gets from the nine marked features of a residential
 * building, using the version picked by Stichtag.
 */
#include "records/recht/Anlage24TeilIII.h"

#include "records/recht/Fassung.h"

namespace {
const Anlage24TeilIIIFassung kFassungen[] = {
    {DatumAb2016,
     "Anlage 24 Teil III BewG (Beschreibung der Gebäudestandards), Tabelle 1-5.1 (1.01-3.33 Ein- und "
     "Zweifamilienhäuser; 4.1-5.1 Wohnungseigentum, Mehrfamilienhäuser, Wohnhäuser mit Mischnutzung), Spalte "
     "Wägungsanteil; BGBl. I 2015 S. 1847 - 1862; § 265 Abs. 10 BewG",
     {23, 15, 11, 11, 11, 5, 9, 9, 6}},
};
}  // namespace

const Anlage24TeilIIIFassung* Anlage24TeilIIIFassungAm(const PtDate& stichtag) {
  return FassungZurBewertung(kFassungen, stichtag);
}

std::optional<std::array<int, 5>> StandardstufenAnteile(const Anlage24TeilIIIFassung& fassung, const int (&stufen)[9]) {
  std::array<int, 5> anteile{};
  for (int zeile = 0; zeile < 9; ++zeile) {
    // An unmarked 0 would become index -1 below.
    if (stufen[zeile] < 1 || stufen[zeile] > 5) return std::nullopt;
    // The nine weights sum to 100: Außenwände at Stufe 4 and the rest at 3 give 23 and 77.
    anteile[static_cast<size_t>(stufen[zeile] - 1)] += fassung.m_WohnenAnteil[zeile];
  }
  return anteile;
}
