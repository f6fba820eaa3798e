// The item ids of the repeated rows of the Anlage Grundstückswert, built from the layouts' numbering.
#pragma once
#include <array>

#include "win/WinTypes.h"

namespace BBW2ItemIds {

constexpr int MietzeilenAnzahl = 16;
constexpr int MietzeileFelder = 17;
constexpr int SonderfallzeilenAnzahl = 8;
constexpr int GrundstueckszeilenAnzahl = 2;
constexpr int Seite3MietzeilenAnzahl = 8;

// Indexes of a rent row; 9 to 15 are the rent-determination part.
enum Mietfeld {
  kAngabe1Text = 0,
  kEigengewerblich = 1,
  kEigengewerblichNein = 2,
  kAngabeZahl = 3,
  kAngabe2Text = 4,
  kAusstattungGut = 5,
  kAusstattungMittel = 6,
  kAusstattungEinfach = 7,
  kAngabe3Text = 8,
  kMietAngabe1Zahl = 9,
  kMietAngabeBetrag = 10,
  kMietAngabe2Zahl = 11,
  kUeblicheMiete = 12,
  kMietAngabe3Zahl = 13,
  kMietAngabeText = 14,
  kVereinbarteMiete = 15,
  kLageplanNr = 16
};
// The Ausstattung letter of the forms from 2009 stands where the mark mittel stood.
constexpr int kAusstattungBuchstabe = kAusstattungMittel;

// Indexes of a special-case row.
enum Sonderfallfeld { kNummer = 0, kBezeichnung = 1, kWertA = 2, kWertB = 3, kErgebnis = 4, kEigennutzung = 5 };

// Indexes of a land-parcel row.
enum Grundstuecksfeld { kFlaeche = 0, kBodenrichtwert = 1, kGfz = 2, kGfz2 = 3, kFlaeche2 = 4 };

using Mietzeile = std::array<UINT, MietzeileFelder>;  // 0 where the row has no item
using Sonderfallzeile = std::array<UINT, 6>;
using Grundstueckszeile = std::array<UINT, 5>;
using Mietteil = std::array<UINT, 7>;  // in the order of the rent-determination part

// Row 1 to 16; any other row has no items.
const Mietzeile& MietzeileIds(int row);
// Row 1 to 8.
const Sonderfallzeile& SonderfallzeileIds(int row);
// Row 1 or 2 of page 1.
const Grundstueckszeile& GrundstueckszeileIds(int row);
// Rent part 1 or 2 (the second and third part of the row) of page 3 until 2008, row 1 to 8.
const Mietteil& Seite3MietteilIds(int row, int part);

}  // namespace BBW2ItemIds
