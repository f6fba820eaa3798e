// Which rent of a rent row counts: the agreed rent, or the usual rent in its place.
#pragma once
#include "ptdb/PtDate.h"
#include "records/Rechtsstand.h"

// The usual rent takes the place of an agreed rent that deviates from it by more than this share (§ 146 Abs. 3,
// § 186 Abs. 2 BewG).
inline constexpr double MietabweichungGrenze = 0.2;

// From 2007: the usual rent replaces an agreed rent of 0 (eigengenutzt, ungenutzt, unentgeltlich) and one that
// deviates from it by more than 20 percent either way.
inline double AngesetzteMieteAb2007(double ueblich, double vereinbart) {
  if (ueblich == 0.0) return vereinbart;
  if (vereinbart == 0.0) return ueblich;
  bool zuNiedrig = vereinbart < (1.0 - MietabweichungGrenze) * ueblich;
  bool zuHoch = vereinbart > (1.0 + MietabweichungGrenze) * ueblich;
  return zuNiedrig || zuHoch ? ueblich : vereinbart;
}

// Before 2007 the usual rent counted only where the agreed rent stayed below 80 percent of it.
inline double AngesetzteMieteVor2007(double ueblich, double vereinbart) {
  return (1.0 - MietabweichungGrenze) * ueblich > vereinbart ? ueblich : vereinbart;
}

inline double AngesetzteMiete(const PtDate& stichtag, double ueblich, double vereinbart) {
  return IstRechtAb(stichtag, DatumAb2007) ? AngesetzteMieteAb2007(ueblich, vereinbart)
                                           : AngesetzteMieteVor2007(ueblich, vereinbart);
}
