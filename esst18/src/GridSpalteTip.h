// One column of a grid dialog's column table with the tool tip its cells show.
#pragma once
#include <cstdint>

struct GridSpalteTip {
  const char* m_Titel;
  const char* m_Tooltip;
  int32_t m_Breite;
  // 0 left, 1 centred, 2 right.
  int32_t m_Ausrichtung;
};
