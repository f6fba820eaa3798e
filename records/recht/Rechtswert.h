// A single number of the law: its value, the first Stichtag from which it holds and its source.
#pragma once
#include <optional>

#include "ptdb/PtDate.h"
#include "records/Rechtsstand.h"

struct Rechtswert {
  double m_Wert;
  PtDate m_Ab;
  const char* m_Quelle;
  bool m_Geprueft;  // read off the law folder's text (false: entered with its source, checked against no text)
};

// The number on a Stichtag; none before its first Stichtag and for the empty Stichtag (no law is chosen for an empty
// date).
inline std::optional<double> WertAm(const Rechtswert& wert, const PtDate& stichtag) {
  if (stichtag.IsEmpty() || !IstRechtAb(stichtag, wert.m_Ab)) return std::nullopt;
  return wert.m_Wert;
}
