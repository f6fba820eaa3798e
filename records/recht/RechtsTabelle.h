// A version of a law table as the law text prints it: its first Stichtag, its source and its rows.
#pragma once
#include <cstddef>
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/RechtsZeile.h"

template <size_t N>
struct RechtsTabelle {
  PtDate m_Ab;
  const char* m_Quelle;  // law, Anlage, Fundstelle
  std::span<const RechtsZeile<N>> m_Zeilen;
};

// The value in a column of the row at a position; nullopt for a position or column the table does not have.
template <size_t N>
std::optional<double> ZellwertAn(std::span<const RechtsZeile<N>> zeilen, size_t zeile, size_t spalte) {
  if (zeile >= zeilen.size() || spalte >= zeilen[zeile].m_Anzahl) return std::nullopt;
  return zeilen[zeile].m_Wert[spalte];
}
