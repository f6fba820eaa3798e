/*
 * Gives the hectare rates of the weinbauliche Nutzung: the Stichtag picks the version, and kZeilen
 * maps verwertungsform to the law's row, here one to one.
 */
#include "records/recht/Anlage16.h"

#include "records/Rechtsstand.h"
#include "records/recht/Anlage16bis18Daten.h"

namespace {
const Anlage16Fassung kFassungen[] = {
    {DatumAb2009, "Anlage 16 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3062", Anlage16Text},
};
// The law's row of each verwertungsform.
constexpr size_t kZeilen[] = {0, 1, 2};
}  // namespace

std::span<const Anlage16Fassung> Anlage16Fassungen() { return kFassungen; }

const Anlage16Fassung* Anlage16FassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

HektarSaetze Anlage16Saetze(const PtDate& stichtag, int verwertungsform) {
  // The length of kZeilen sets which indexes exist.
  return HektarSaetzeZurBewertung(kFassungen, stichtag, kZeilen, verwertungsform);
}
