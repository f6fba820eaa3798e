// One row of a law table as the law text prints it: its key, its text and its values.
#pragma once
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>

// A value the text does not give is std::nullopt ("nicht bekannt"); cells beyond m_Anzahl are not part of the row.
template <size_t N>
struct RechtsZeile {
  const char* m_Schluessel;  // the row's number in the law ("1.11", "14.1")
  const char* m_Text;
  size_t m_Anzahl;
  std::array<std::optional<double>, N> m_Wert;
};

// The row with the key, or null when the table has none.
template <size_t N>
const RechtsZeile<N>* ZeileZu(std::span<const RechtsZeile<N>> zeilen, const char* schluessel) {
  for (const RechtsZeile<N>& z : zeilen)
    if (std::strcmp(z.m_Schluessel, schluessel) == 0) return &z;
  return nullptr;
}
