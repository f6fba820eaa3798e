// Points per modernisation measure of a building (bit of ORMIKGebaeude::m_Modernisierungen), 2009 and 2016 law.
#pragma once

struct Modernisierungspunkt {
  int m_Bit;
  int m_Punkte;
};

inline constexpr int ModernisierungspunkteZeilen = 10;

extern const Modernisierungspunkt Modernisierungspunkte[ModernisierungspunkteZeilen];
extern const Modernisierungspunkt Modernisierungspunkte2016[ModernisierungspunkteZeilen];

// The points of the first pair with the bit; 0 for a bit that is not in the table.
int GetModernisierungpunkte(const Modernisierungspunkt (&tabelle)[ModernisierungspunkteZeilen], int bit);
// The sum of the points of every set bit.
int SummeModernisierungpunkte(const Modernisierungspunkt (&tabelle)[ModernisierungspunkteZeilen], unsigned bits);
// The points item 23330 shows after a click on a mark worth `punkte` (negative when it was unticked): its text
// `gezeigt` read as a whole number plus them. A text there that is no whole number gives way to `angekreuzt`, the
// points of the marks as they are ticked now.
int PunkteNachKlick(const char* gezeigt, int punkte, int angekreuzt);
