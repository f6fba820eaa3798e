/*
 * Gives the hectare rates of the gärtnerische Nutzung: the Stichtag picks the version, kZeilen the
 * law's row.
 */
#include "records/recht/Anlage17.h"

#include "records/Rechtsstand.h"
#include "records/recht/Anlage16bis18Daten.h"

namespace {
const Anlage17Fassung kFassungen[] = {
    {DatumAb2009, "Anlage 17 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3062", Anlage17Text},
};
// The law's row of each nutzungsart.
constexpr size_t kZeilen[] = {0, 1, 2, 3, 5, 4};
}  // namespace

std::span<const Anlage17Fassung> Anlage17Fassungen() { return kFassungen; }

const Anlage17Fassung* Anlage17FassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

HektarSaetze Anlage17Saetze(const PtDate& stichtag, int nutzungsart) {
  // The last two kinds cross over: nutzungsart 4 (Obstbau) reads row 5, and 5 (Baumschulen) reads
  // row 4.
  return HektarSaetzeZurBewertung(kFassungen, stichtag, kZeilen, nutzungsart);
}
