// The item ids of the repeated rows of the Anlage Anteilsbewertung, built from the layouts' numbering: the acquirer
// rows of page 1, the sales rows of page 2 and the three Wirtschaftsjahre of page 3.
#pragma once
#include <array>

#include "win/WinTypes.h"

namespace St18ItemIds {

constexpr int ErwerberzeilenAnzahl = 3;
constexpr int VerkaufszeilenAnzahl = 3;
constexpr int JahreAnzahl = 3;
constexpr int JahrFelder = 16;

enum Erwerberfeld { kName = 0, kStrasse, kOrt, kProzent, kBetrag, kOhneEinfluss, kMitEinfluss };
enum Verkaufsfeld { kTag = 0, kMonat, kJahr, kNennwert, kKaufpreis, kGemeinerWert };

using Erwerberzeile = std::array<UINT, 7>;
using Verkaufszeile = std::array<UINT, 6>;
// The sixteen fields of the year in record order, then the seventeenth item (the Betriebsergebnis again).
using Jahresspalte = std::array<UINT, JahrFelder + 1>;

// Row 1 to 3; any other row has no items (all 0).
const Erwerberzeile& ErwerberzeileIds(int row);
const Verkaufszeile& VerkaufszeileIds(int row);
// Year 1 (the oldest) to 3.
const Jahresspalte& JahrIds(int year);
// Whether the item is one of the fourteen inputs of the year (not its Zwischensumme or Betriebsergebnis).
bool IstJahreseingabe(int year, UINT id);

}  // namespace St18ItemIds
