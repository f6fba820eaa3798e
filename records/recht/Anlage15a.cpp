/*
 * Finds the Besatzkapital of a forest stand in two steps: the Stichtag picks the version of the
 * table, then the three indexes pick one cell.
 */
#include "records/recht/Anlage15a.h"

#include "records/Rechtsstand.h"
#include "records/recht/Anlage15Daten.h"
#include "records/recht/Fassung.h"

namespace {
const Anlage15aFassung kFassungen[] = {
    {DatumAb2009, "Anlage 15a BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3061", Anlage15aText},
};
}  // namespace

std::span<const Anlage15aFassung> Anlage15aFassungen() { return kFassungen; }

const Anlage15aFassung* Anlage15aFassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

std::optional<double> Anlage15aBesatzkapital(const PtDate& stichtag, int baumart, int ertragsklasse,
                                             int altersklasse) {
  const Anlage15aFassung* f = FassungZurBewertung(kFassungen, stichtag);
  // Without the bound on ertragsklasse, baumart 0 with 3 would read row 3, which belongs to
  // baumart 1. Negative values must go before the casts to size_t.
  if (!f || baumart < 0 || baumart >= Baumarten || ertragsklasse < 0 || ertragsklasse >= Ertragsklassen ||
      altersklasse < 0)
    return std::nullopt;
  return ZellwertAn(f->m_Zeilen, static_cast<size_t>(baumart * Ertragsklassen + ertragsklasse),
                    static_cast<size_t>(altersklasse));
}
