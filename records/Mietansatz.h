// Which rent of a rent row counts: the agreed rent, or the usual rent in its place.
#pragma once
#include <cmath>

#include "ptdb/PtDate.h"
#include "records/Rechtsstand.h"

// The usual rent takes the place of an agreed rent that deviates from it by more than 20 percent (§ 146 Abs. 3,
// § 186 Abs. 2 BewG). Rents are compared in whole cents, as 5 × agreed against 4 or 6 × usual, so that a deviation
// of exactly 20 percent stays within the limit. Cents are whole doubles: exact for every rent a form can hold,
// and no overflow for an area times a rate or a huge stored rent.
inline double MieteInCent(double miete) { return std::round(miete * 100.0); }

inline bool MieteZuNiedrig(double ueblich, double vereinbart) {
  return 5 * MieteInCent(vereinbart) < 4 * MieteInCent(ueblich);
}

inline bool MieteZuHoch(double ueblich, double vereinbart) {
  return 5 * MieteInCent(vereinbart) > 6 * MieteInCent(ueblich);
}

// From 2007: the usual rent replaces an agreed rent of 0 (eigengenutzt, ungenutzt, unentgeltlich) and one that
// deviates from it by more than 20 percent either way.
inline bool UeblicheMieteAngesetztAb2007(double ueblich, double vereinbart) {
  if (ueblich == 0.0) return false;
  if (vereinbart == 0.0) return true;
  return MieteZuNiedrig(ueblich, vereinbart) || MieteZuHoch(ueblich, vereinbart);
}

inline double AngesetzteMieteAb2007(double ueblich, double vereinbart) {
  return UeblicheMieteAngesetztAb2007(ueblich, vereinbart) ? ueblich : vereinbart;
}

// Before 2007 the usual rent counted only where the agreed rent stayed more than 20 percent below it.
inline double AngesetzteMieteVor2007(double ueblich, double vereinbart) {
  return MieteZuNiedrig(ueblich, vereinbart) ? ueblich : vereinbart;
}

inline double AngesetzteMiete(const PtDate& stichtag, double ueblich, double vereinbart) {
  return IstRechtAb(stichtag, DatumAb2007) ? AngesetzteMieteAb2007(ueblich, vereinbart)
                                           : AngesetzteMieteVor2007(ueblich, vereinbart);
}

// A rule of which rent counts, from the usual and the agreed rent.
using Mietregel = double (*)(double ueblich, double vereinbart);

inline Mietregel MietregelAm(const PtDate& stichtag) {
  return IstRechtAb(stichtag, DatumAb2007) ? &AngesetzteMieteAb2007 : &AngesetzteMieteVor2007;
}
