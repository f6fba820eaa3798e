/*
 * Reads the flat rate of the Bewirtschaftungskosten from a version that the caller has already
 * chosen. The Grundstücksart and the commercial share give the column, the Restnutzungsdauer gives
 * the row.
 */
#include "records/recht/Anlage23.h"

#include "records/Rechtsstand.h"
#include "records/recht/Anlage23Daten.h"
#include "records/recht/Fassung.h"

namespace {
const Anlage23Fassung kFassungen[] = {
    {DatumAb2009, "Anlage 23 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3070", Anlage23Text},
};

std::optional<size_t> Spalte(uint32_t grundstuecksart, double anteilGewerblich) {
  switch (grundstuecksart) {
    case 2: return 0;
    // Exactly 50 % still counts as column 1; only a higher share moves to column 2, which case 5
    // uses too.
    case 4: return anteilGewerblich > 50.0 ? 2 : 1;
    case 5: return 2;
    default: return std::nullopt;
  }
}

// Tested from the longest term down, so 59 gives row 1 and 19 gives row 3, as does a negative
// term.
size_t Zeile(int restnutzungsdauer) {
  if (restnutzungsdauer >= 60) return 0;
  if (restnutzungsdauer >= 40) return 1;
  if (restnutzungsdauer >= 20) return 2;
  return 3;
}
}  // namespace

std::span<const Anlage23Fassung> Anlage23Fassungen() { return kFassungen; }

const Anlage23Fassung* Anlage23FassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

std::optional<double> Bewirtschaftungskosten(const Anlage23Fassung& fassung, int restnutzungsdauer,
                                             uint32_t grundstuecksart, double anteilGewerblich) {
  std::optional<size_t> spalte = Spalte(grundstuecksart, anteilGewerblich);
  size_t zeile = Zeile(restnutzungsdauer);
  if (!spalte || zeile >= fassung.m_Zeilen.size()) return std::nullopt;
  const RechtsZeile<3>& z = fassung.m_Zeilen[zeile];
  // A row may hold fewer than three values.
  return *spalte < z.m_Anzahl ? z.m_Wert[*spalte] : std::nullopt;
}
