/*
 * Answers two separate questions on livestock: the Vieheinheiten of one animal kind, and the most
 * Vieheinheiten an area carries. Each has its own first Stichtag, 2012 for the key and 2009 for
 * the limit, so a date between them gets a limit but no key.
 */
#include "records/recht/Anlage19.h"

#include <algorithm>
#include <limits>

#include "records/recht/Anlage19Daten.h"
#include "records/recht/Fassung.h"

namespace {
const Anlage19Fassung kFassungen[] = {
    {DatumAb2012, "Anlage 19 BewG in der Fassung des Gesetzes vom 7.12.2011, BGBl. I 2011 S. 2621 f.", Anlage19Text},
};

// § 169 Abs. 1 BewG as the ErbStRG of 24.12.2008 enacted it, unchanged since.
constexpr PtDate kStufenAb = DatumAb2009;
// Each m_Hektar is the width of its step, not a running total. The infinite last step takes
// whatever area is left.
const Stufe169 kStufen[] = {
    {Stufe169Hektar1, Stufe169Vieheinheiten1},
    {Stufe169Hektar2, Stufe169Vieheinheiten2},
    {Stufe169Hektar3, Stufe169Vieheinheiten3},
    {Stufe169Hektar4, Stufe169Vieheinheiten4},
    {std::numeric_limits<double>::infinity(), Stufe169Vieheinheiten5},
};
}  // namespace

std::span<const Anlage19Fassung> Anlage19Fassungen() { return kFassungen; }

std::optional<double> Anlage19Schluessel(const PtDate& stichtag, size_t zeile) {
  const Anlage19Fassung* f = FassungZurBewertung(kFassungen, stichtag);
  if (!f) return std::nullopt;
  return ZellwertAn(f->m_Zeilen, zeile, 0);
}

std::span<const Stufe169> Stufen169() { return kStufen; }

std::optional<double> Vieheinheitengrenze169(const PtDate& stichtag, double hektar) {
  if (stichtag.IsEmpty() || !IstRechtAb(stichtag, kStufenAb)) return std::nullopt;
  double rest = std::max(hektar, 0.0), grenze = 0;
  for (const Stufe169& s : kStufen) {
    // A step takes at most its own width; once rest is 0, later steps add nothing.
    const double teil = std::min(rest, s.m_Hektar);
    grenze += teil * s.m_VieheinheitenJeHektar;
    rest -= teil;
  }
  return grenze;
}
