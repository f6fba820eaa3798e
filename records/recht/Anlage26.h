// Anlage 26 BewG: the Abzinsungsfaktor for a remaining term and a Zinssatz, computed by the law's formula.
#pragma once
#include <optional>
#include <span>

#include "ptdb/PtDate.h"

struct Anlage26Fassung {
  PtDate m_Ab;
  const char* m_Quelle;
};

// The versions in the order of their first Stichtag; bewg-2021.md carries the same figures.
std::span<const Anlage26Fassung> Anlage26Fassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage26Fassung* Anlage26FassungAm(const PtDate& stichtag);

// 1 / qⁿ with q = 1 + p / 100, to 4 decimals, for a Zinssatz p above 0 and n years from 0 on; nullopt otherwise.
std::optional<double> Abzinsungsfaktor(double zinssatz, int jahre);
