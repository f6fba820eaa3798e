/*
 * Lists the versions of Anlage 21 and computes the Vervielfältiger by formula, without a stored
 * table.
 */
#include "records/recht/Anlage21.h"

#include <cmath>

#include "records/Rechtsstand.h"
#include "records/recht/Fassung.h"

namespace {
const Anlage21Fassung kFassungen[] = {
    {DatumAb2009, "Anlage 21 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3066 - 3068"},
};
}  // namespace

std::span<const Anlage21Fassung> Anlage21Fassungen() { return kFassungen; }

const Anlage21Fassung* Anlage21FassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

std::optional<double> Vervielfaeltiger(double zinssatz, int jahre) {
  // A rate of 0 would divide by zero below; the negated comparison also turns away NaN.
  if (!(zinssatz > 0.0) || !std::isfinite(zinssatz) || jahre < 0) return std::nullopt;
  double q = 1.0 + zinssatz / 100.0;
  double qn = std::pow(q, jahre);
  // For 5 % and 10 years qn is about 1.6289, giving 7.72.
  return std::round((qn - 1.0) / (qn * (q - 1.0)) * 100.0) / 100.0;
}
