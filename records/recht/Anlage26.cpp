/*
 * Holds the version list of Anlage 26 and computes the discount factor directly, without a table
 * and independently of the version.
 */
#include "records/recht/Anlage26.h"

#include <cmath>

#include "records/Rechtsstand.h"
#include "records/recht/Fassung.h"

namespace {
const Anlage26Fassung kFassungen[] = {
    {DatumAb2009, "Anlage 26 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3078 - 3080"},
};
}  // namespace

std::span<const Anlage26Fassung> Anlage26Fassungen() { return kFassungen; }

const Anlage26Fassung* Anlage26FassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

std::optional<double> Abzinsungsfaktor(double zinssatz, int jahre) {
  // Written as a negated comparison so that NaN is rejected too.
  if (!(zinssatz > 0.0) || !std::isfinite(zinssatz) || jahre < 0) return std::nullopt;
  double q = 1.0 + zinssatz / 100.0;
  // 5 percent over 2 years: 1 / 1.1025 = 0.90703, rounded to 0.907.
  return std::round(10000.0 / std::pow(q, jahre)) / 10000.0;
}
