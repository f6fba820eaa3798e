// Anlage 21 BewG: the Vervielfältiger (present value of 1 a year) for a Restnutzungsdauer or remaining term and a
// Zinssatz, computed by the law's formula.
#pragma once
#include <optional>
#include <span>

#include "ptdb/PtDate.h"

struct Anlage21Fassung {
  PtDate m_Ab;
  const char* m_Quelle;
};

// The versions in the order of their first Stichtag; bewg-2021.md carries the same figures.
std::span<const Anlage21Fassung> Anlage21Fassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage21Fassung* Anlage21FassungAm(const PtDate& stichtag);

// (qⁿ − 1) / (qⁿ (q − 1)) with q = 1 + p / 100, to 2 decimals, for a Zinssatz p above 0 and n years from 0 on;
// nullopt otherwise.
std::optional<double> Vervielfaeltiger(double zinssatz, int jahre);
