/*
 * Computes the layout item ids of the repeated form rows from start numbers and fixed steps, and
 * hands them out by row number. The public functions check the row first and return a shared
 * all-zero row when it is out of range, so an id of 0 means no item. The computed tables are built
 * on the first lookup and not changed afterwards, so callers may keep the returned references.
 * That also lets BBW2Layouts.cpp look rows up while its own namespace-scope constants are still
 * being initialised.
 */
#include "esbbw2/src/BBW2ItemIds.h"

#include <vector>

namespace BBW2ItemIds {
namespace {

// Three number blocks with steps of 20, 2 and 15 per row feed one row. Row 2 gets 22385 to 22399
// for indexes 0 to 7, 22652 for kAngabe3Text and 22540 to 22552 for indexes 9 to 15.
Mietzeile OberesFeld(int row) {
  Mietzeile z{};
  UINT b = 22365 + 20 * static_cast<UINT>(row - 1);
  for (int i = 0; i <= kAusstattungEinfach; ++i) z[static_cast<size_t>(i)] = b + 2 * static_cast<UINT>(i);
  z[kAngabe3Text] = 22650 + 2 * static_cast<UINT>(row - 1);
  UINT m = 22525 + 15 * static_cast<UINT>(row - 1);
  for (int i = kMietAngabe1Zahl; i <= kVereinbarteMiete; ++i)
    z[static_cast<size_t>(i)] = m + 2 * static_cast<UINT>(i - kMietAngabe1Zahl);
  // The odd offset falls between the even ones of the first loop: 22372 in row 1.
  z[kLageplanNr] = b + 7;
  return z;
}

// Rows 9 to 16 take one block of 20 ids each, in another field order; fields not set here stay 0.
// Row 10 starts at 20120, so its kAngabe1Text is 20124.
Mietzeile UnteresFeld(int row) {
  Mietzeile z{};
  UINT b = 20100 + 20 * static_cast<UINT>(row - 9);
  z[kAngabe1Text] = b + 4;
  z[kEigengewerblich] = b + 6;
  z[kAngabeZahl] = b + 8;
  z[kAngabe2Text] = b + 2;
  if (row <= 10) z[kAusstattungBuchstabe] = b + 3;
  z[kMietAngabeBetrag] = b + 12;
  z[kUeblicheMiete] = b + 14;
  z[kMietAngabeText] = b + 10;
  z[kVereinbarteMiete] = b + 16;
  z[kLageplanNr] = b;
  return z;
}

const std::vector<Mietzeile>& Mietzeilen() {
  static const std::vector<Mietzeile> zeilen = [] {
    std::vector<Mietzeile> v;
    for (int row = 1; row <= MietzeilenAnzahl; ++row) v.push_back(row <= 8 ? OberesFeld(row) : UnteresFeld(row));
    return v;
  }();
  return zeilen;
}

const std::vector<Sonderfallzeile>& Sonderfallzeilen() {
  static const std::vector<Sonderfallzeile> zeilen = [] {
    std::vector<Sonderfallzeile> v;
    for (int row = 1; row <= SonderfallzeilenAnzahl; ++row) {
      UINT b = 22990 + 10 * static_cast<UINT>(row - 1);
      Sonderfallzeile z{b, b + 2, b + 4, b + 6, b + 8, b + 9};
      // The layout numbers the first item of row 3 one higher; its other items keep the pattern.
      if (row == 3) z[kNummer] = 23011;
      v.push_back(z);
    }
    return v;
  }();
  return zeilen;
}

// A rent part of page 3 runs in steps of 2 from its first id, with one wider step in a few rows.
struct Teilnummerung {
  UINT start;
  int sprungVor;  // index of the first id after the wider step; 7 when there is none
  UINT sprung;    // the extra distance of that step
};

// Row 5, second part: 22858 to 22864 in steps of 2, then the extra 4 before index 4 gives 22870,
// 22872 and 22874.
constexpr Teilnummerung kSeite3Teile[Seite3MietzeilenAnzahl][2] = {
    {{22670, 7, 0}, {22800, 7, 0}}, {{22685, 7, 0}, {22815, 7, 0}}, {{22700, 7, 0}, {22830, 7, 0}},
    {{22715, 7, 0}, {22844, 7, 0}}, {{22730, 7, 0}, {22858, 4, 4}}, {{22744, 7, 0}, {22876, 4, 1}},
    {{22758, 7, 0}, {22891, 4, 1}}, {{22772, 6, 1}, {22906, 4, 1}},
};

const std::vector<Mietteil>& Seite3Teile() {
  static const std::vector<Mietteil> teile = [] {
    std::vector<Mietteil> v;
    for (const auto& zeile : kSeite3Teile)
      for (const Teilnummerung& t : zeile) {
        Mietteil ids{};
        for (int i = 0; i < 7; ++i)
          ids[static_cast<size_t>(i)] = t.start + 2 * static_cast<UINT>(i) + (i >= t.sprungVor ? t.sprung : 0);
        // Both parts of a row are pushed together, which Seite3MietteilIds counts on: row 5, part
        // 2 is index 9.
        v.push_back(ids);
      }
    return v;
  }();
  return teile;
}

template <class Zeile>
const Zeile& Leer() {
  static const Zeile leer{};
  return leer;
}

}  // namespace

const Mietzeile& MietzeileIds(int row) {
  if (row < 1 || row > MietzeilenAnzahl) return Leer<Mietzeile>();
  return Mietzeilen()[static_cast<size_t>(row - 1)];
}

const Sonderfallzeile& SonderfallzeileIds(int row) {
  if (row < 1 || row > SonderfallzeilenAnzahl) return Leer<Sonderfallzeile>();
  return Sonderfallzeilen()[static_cast<size_t>(row - 1)];
}

const Grundstueckszeile& GrundstueckszeileIds(int row) {
  static const Grundstueckszeile zeilen[GrundstueckszeilenAnzahl] = {{18180, 18190, 18200, 18202, 18182},
                                                                     {18210, 18220, 18230, 18232, 18212}};
  if (row < 1 || row > GrundstueckszeilenAnzahl) return Leer<Grundstueckszeile>();
  return zeilen[row - 1];
}

const Mietteil& Seite3MietteilIds(int row, int part) {
  if (row < 1 || row > Seite3MietzeilenAnzahl || part < 1 || part > 2) return Leer<Mietteil>();
  return Seite3Teile()[static_cast<size_t>(2 * (row - 1) + (part - 1))];
}

}  // namespace BBW2ItemIds
