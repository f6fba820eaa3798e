// One column of a grid dialog's column table: header text, width in percent of the grid's width, header alignment.
#pragma once
#include <cstdint>

struct GridSpalte {
  const char* m_Titel;
  int32_t m_Breite;
  // 0 left, 1 centred, 2 right.
  int32_t m_Ausrichtung;
};
