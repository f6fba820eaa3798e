// An amount an engine takes or gives: a finite number, or not known.
#pragma once
#include <cmath>
#include <initializer_list>
#include <optional>

using Wert = std::optional<double>;

// A number is known when it is finite; NaN and the infinities are not.
inline Wert Bekannt(double x) { return std::isfinite(x) ? Wert(x) : std::nullopt; }

// The value of a field whose not-known flag is `nichtBekannt`.
inline Wert FeldWert(double x, bool nichtBekannt) { return nichtBekannt ? std::nullopt : Bekannt(x); }

// Results are computed only from known inputs; a result that overflows is not known either.
template <class F>
Wert Falls(bool bekannt, F rechne) {
  return bekannt ? Bekannt(rechne()) : std::nullopt;
}

// Sums, differences and multiples of amounts: known when every part is.
inline Wert WertPlus(const Wert& a, const Wert& b) { return Falls(a && b, [&] { return *a + *b; }); }
inline Wert WertMinus(const Wert& a, const Wert& b) { return Falls(a && b, [&] { return *a - *b; }); }
inline Wert WertMal(const Wert& a, double f) { return Falls(a.has_value(), [&] { return *a * f; }); }
// The sum of amounts; not known when one of them is.
inline Wert SummeWerte(std::initializer_list<Wert> werte) {
  double summe = 0.0;
  for (const Wert& w : werte) {
    if (!w) return std::nullopt;
    summe += *w;
  }
  return Bekannt(summe);
}
