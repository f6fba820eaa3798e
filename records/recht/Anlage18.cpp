/*
 * Gives the hectare rates of the Sondernutzungen: the Stichtag picks the version, kZeilen the
 * law's row.
 */
#include "records/recht/Anlage18.h"

#include "records/Rechtsstand.h"
#include "records/recht/Anlage16bis18Daten.h"

namespace {
const Anlage18Fassung kFassungen[] = {
    {DatumAb2009, "Anlage 18 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3062", Anlage18Text},
};
// The law's row of each sondernutzung.
constexpr size_t kZeilen[] = {0, 2, 1};
}  // namespace

std::span<const Anlage18Fassung> Anlage18Fassungen() { return kFassungen; }

const Anlage18Fassung* Anlage18FassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

HektarSaetze Anlage18Saetze(const PtDate& stichtag, int sondernutzung) {
  // The last two kinds cross over: sondernutzung 1 (Tabak) reads row 2, and 2 (Spargel) reads row
  // 1.
  return HektarSaetzeZurBewertung(kFassungen, stichtag, kZeilen, sondernutzung);
}
