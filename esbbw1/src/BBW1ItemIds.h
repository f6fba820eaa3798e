// The item ids of the acquirer rows of the Feststellungserklärung, page 2, by form edition.
#pragma once
#include <array>

#include "win/WinTypes.h"

namespace BBW1ItemIds {

// Indexes of a row: the row number, ten fields, the additional text; the 2016 rows add tax number and tax id.
enum Erwerberfeld {
  kNummer = 0,
  kName,
  kVorname,
  kGeburtsdatum,
  kStrasse,
  kPlz,
  kOrt,
  kAnteilProzent,
  kAnteilZaehler,
  kAnteilNenner,
  kKennzeichen,
  kZusatzangabe,
  kSteuernummer,
  kSteuerID,
  kFelder
};

using Erwerberzeile = std::array<UINT, kFelder>;  // 0 where the row has no item

// The rows of the forms until 2016 (four rows; from 2007 the form shows the first only).
constexpr int ErwerberzeilenAnzahl = 4;
// The rows of the form of 2016.
constexpr int Erwerberzeilen2016Anzahl = 2;

// Row 1 to 4 of the forms until 2016; any other row has no items.
const Erwerberzeile& ErwerberzeileIds(int row);
// Row 1 or 2 of the form of 2016.
const Erwerberzeile& Erwerberzeile2016Ids(int row);

}  // namespace BBW1ItemIds
