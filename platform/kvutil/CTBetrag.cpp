#include "kvutil/CTBetrag.h"

#include <algorithm>
#include <cmath>

namespace {
// Powers of ten are exact doubles up to 1e22; a table spares a pow per rounding.
constexpr double kZehnerpotenzen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

}  // namespace

double CTBetrag::Skala(int nachkommastellen) { return kZehnerpotenzen[std::clamp(nachkommastellen, 0, 12)]; }

namespace {

// The tolerance for steps of that size: 1e-6, but never more than a thousandth of a step, so that many
// decimals are not snapped away.
double ToleranzFuer(double skala) { return std::min(CTBetrag::Toleranz, 1e-3 / skala); }

// The value in steps of the decimals, snapped to a whole step when it lies within the tolerance of one.
double Geschnappt(double betrag, double skala) {
  double schritte = betrag * skala;
  double ganz = std::nearbyint(schritte);
  if (std::fabs(betrag - ganz / skala) < ToleranzFuer(skala)) return ganz;
  return schritte;
}

// No "-0" for an amount that rounds to zero.
double OhneNegativeNull(double v) { return v == 0.0 ? 0.0 : v; }
}  // namespace

double CTBetrag::dAbRunden(int nachkommastellen) const {
  double skala = Skala(nachkommastellen);
  return OhneNegativeNull(std::floor(Geschnappt(m_dBetrag, skala)) / skala);
}

double CTBetrag::dAufRunden(int nachkommastellen) const {
  double skala = Skala(nachkommastellen);
  return OhneNegativeNull(std::ceil(Geschnappt(m_dBetrag, skala)) / skala);
}

double CTBetrag::dKaufmaennischRunden(int nachkommastellen) const {
  double skala = Skala(nachkommastellen);
  double s = Geschnappt(m_dBetrag, skala);
  // A half step within the tolerance counts as a half step (2.675 is 2.67499999... in binary).
  double r = std::floor(std::fabs(s) + 0.5 + ToleranzFuer(skala) * skala);
  return OhneNegativeNull(std::copysign(r, s) / skala);
}

double AbrundenAufEuro(double betrag) { return CTBetrag(betrag).dAbRunden(0); }

double AufrundenAufEuro(double betrag) { return CTBetrag(betrag).dAufRunden(0); }
