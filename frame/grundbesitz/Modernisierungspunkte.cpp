/*
 * Turns a bit mask of modernisation measures into points by looking up each set bit in one of two
 * tables, and carries a total already on screen forward by the points of one click.
 */
#include "frame/grundbesitz/Modernisierungspunkte.h"

#include "kvdoc/TDX.h"

const Modernisierungspunkt Modernisierungspunkte[ModernisierungspunkteZeilen] = {
    {0, 0}, {1, 3}, {2, 2}, {4, 2}, {8, 2}, {16, 2}, {32, 2}, {64, 3}, {128, 3}, {256, 3},
};

// The 2016 law gives no points for Einbau Bäder (64).
const Modernisierungspunkt Modernisierungspunkte2016[ModernisierungspunkteZeilen] = {
    {0, 0}, {1, 4}, {2, 2}, {4, 2}, {8, 2}, {16, 4}, {32, 2}, {128, 2}, {256, 2}, {0, 0},
};

int GetModernisierungpunkte(const Modernisierungspunkt (&tabelle)[ModernisierungspunkteZeilen], int bit) {
  // Bit 0 is no measure: the leading {0, 0} pairs must not answer for it.
  if (bit == 0) return 0;
  for (const Modernisierungspunkt& p : tabelle)
    if (p.m_Bit == bit) return p.m_Punkte;
  return 0;
}

// Tests bits 0 to 8, the values 1 to 256 that the tables use; higher bits add nothing. With the
// first table, bits = 5 (1 and 4) gives 3 + 2 = 5.
int SummeModernisierungpunkte(const Modernisierungspunkt (&tabelle)[ModernisierungspunkteZeilen], unsigned bits) {
  int summe = 0;
  for (int i = 0; i < 9; ++i)
    if (bits & (1u << i)) summe += GetModernisierungpunkte(tabelle, 1 << i);
  return summe;
}

int PunkteNachKlick(const char* gezeigt, int punkte, int angekreuzt) {
  long long vorher = 0;
  if (!ParseGanzzahl(gezeigt, -999999, 999999, vorher)) return angekreuzt;
  return static_cast<int>(vorher) + punkte;
}
