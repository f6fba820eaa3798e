// Rows of the module's constant tables by a stored index.
#pragma once
#include <cstddef>
#include <cstdint>

// The row of a stored index; an index outside the table reads as row 0 (nothing chosen).
template <class Zeile, size_t N>
constexpr const Zeile& TabellenZeile(const Zeile (&tabelle)[N], uint32_t index) {
  return tabelle[index < N ? index : 0];
}
