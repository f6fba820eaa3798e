// The item ids of the repeated rows of the real-estate forms (Anlage Grundstückswert and Einlageblatt), built from
// the layouts' numbering.
#pragma once
#include <array>

#include "win/WinTypes.h"

namespace BBW2ItemIds {

constexpr int MietzeilenAnzahl = 16;
constexpr int MietzeileFelder = 17;
constexpr int SonderfallzeilenAnzahl = 8;
// The Einlageblatt from 2007 has 20 special-case rows; the first 8 are those of the Anlage Grundstückswert.
constexpr int EinlageSonderfallzeilenAnzahl = 20;
constexpr int AltzeilenAnzahl = 8;
constexpr int Zeilen2007Anzahl = 14;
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
// A room row of the old Einlageblatt: the rent row's first 16 ids, none at 16, then two whole numbers.
constexpr int AltzeileFelder = 19;
enum Altfeld { kAngabeZahl2 = 17, kAngabeZahl3 = 18 };
using Altzeile = std::array<UINT, AltzeileFelder>;
// A room row of the Einlageblatt of 2007: text, check item, area, text, amount, usual rent, text, agreed rent, plan.
enum Feld2007 {
  k2007Angabe1Text = 0,
  k2007Eigengewerblich = 1,
  k2007AngabeZahl = 2,
  k2007Angabe2Text = 3,
  k2007AngabeBetrag = 4,
  k2007UeblicheMiete = 5,
  k2007AngabeText = 6,
  k2007VereinbarteMiete = 7,
  k2007LageplanNr = 8
};
using Zeile2007 = std::array<UINT, 9>;

// Row 1 to 16; any other row has no items.
const Mietzeile& MietzeileIds(int row);
// Row 1 to 20 (the Anlage Grundstückswert has rows 1 to 8).
const Sonderfallzeile& SonderfallzeileIds(int row);
// Room row 1 to 8 of the old Einlageblatt.
const Altzeile& AltzeileIds(int row);
// Room row 1 to 14 of the Einlageblatt of 2007.
const Zeile2007& Zeile2007Ids(int row);
// Row 1 or 2 of page 1.
const Grundstueckszeile& GrundstueckszeileIds(int row);
// Rent part 1 or 2 (the second and third part of the row) of page 3 until 2008, row 1 to 8.
const Mietteil& Seite3MietteilIds(int row, int part);

// The area in m² beside each garage count of the Sachwert page from 2009 (the Hochgarage and the
// Nutzfahrzeuggarage from 2016): Anlage 24 prices garages per m² BGF, which the forms had no item for.
inline constexpr UINT kFlaecheGarage = 20690, kFlaecheCarport = 20691, kFlaecheTiefgarage = 20692,
                      kFlaecheHochgarage = 20693, kFlaecheNfzgarage = 20694;
inline constexpr UINT Garagenflaechen[5] = {kFlaecheGarage, kFlaecheCarport, kFlaecheTiefgarage, kFlaecheHochgarage,
                                            kFlaecheNfzgarage};

}  // namespace BBW2ItemIds
