/*
 * Computes form item ids from a base, a stride per row and an offset per field, so that callers
 * ask by row number. Each accessor checks its row, counted from 1, and reads a table at row - 1; a
 * number out of range gets a row of zeros. The computed tables are function-local statics, built
 * on first use and not changed afterwards, so the returned references stay valid. Altzeilen copies
 * from Mietzeilen and follows a change there, while Zeilen2007 repeats the same numbers and has to
 * be changed along with them.
 */
#include "frame/grundbesitz/BBW2ItemIds.h"

#include <vector>

namespace BBW2ItemIds {
namespace {

// Rows 1 to 8 draw on three number ranges with strides of 20, 15 and 2. Row 2 has b = 22385, m =
// 22540 and 22652 for kAngabe3Text.
Mietzeile OberesFeld(int row) {
  Mietzeile z{};
  UINT b = 22365 + 20 * static_cast<UINT>(row - 1);
  for (int i = 0; i <= kAusstattungEinfach; ++i) z[static_cast<size_t>(i)] = b + 2 * static_cast<UINT>(i);
  z[kAngabe3Text] = 22650 + 2 * static_cast<UINT>(row - 1);
  UINT m = 22525 + 15 * static_cast<UINT>(row - 1);
  for (int i = kMietAngabe1Zahl; i <= kVereinbarteMiete; ++i)
    z[static_cast<size_t>(i)] = m + 2 * static_cast<UINT>(i - kMietAngabe1Zahl);
  // Offset 7 is free, because the first loop takes the even offsets 0 to 14.
  z[kLageplanNr] = b + 7;
  return z;
}

// Rows 9 to 16 have fewer items, and their ids do not rise with the field index. Fields not
// assigned here keep the 0 of the initialiser. Row 10 starts at 20120.
Mietzeile UnteresFeld(int row) {
  Mietzeile z{};
  UINT b = 20100 + 20 * static_cast<UINT>(row - 9);
  z[kAngabe1Text] = b + 4;
  z[kEigengewerblich] = b + 6;
  z[kAngabeZahl] = b + 8;
  z[kAngabe2Text] = b + 2;
  // Rows 11 to 16 have no such item, so the field stays 0 there.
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
    // Rows are pushed in ascending order, since the accessors find a row at index row - 1.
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
      // Row 1 gets 22990, 22992, 22994, 22996, 22998 and 22999: the last step is 1, not 2.
      Sonderfallzeile z{b, b + 2, b + 4, b + 6, b + 8, b + 9};
      // The layout numbers the first item of row 3 one higher; its other items keep the pattern.
      if (row == 3) z[kNummer] = 23011;
      v.push_back(z);
    }
    // The further rows of the Einlageblatt run in three blocks of consecutive ids.
    for (int row = SonderfallzeilenAnzahl + 1; row <= EinlageSonderfallzeilenAnzahl; ++row) {
      // Each block counts from its own base: row 13 begins at 23094, row 14 at 23166 and row 18 at
      // 23268.
      UINT d = row <= 13 ? 23070 + 6 * static_cast<UINT>(row - 9)
               : row <= 17 ? 23166 + 6 * static_cast<UINT>(row - 14)
                           : 23268 + 6 * static_cast<UINT>(row - 18);
      v.push_back(Sonderfallzeile{d, d + 1, d + 2, d + 3, d + 4, d + 5});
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
        // Row 5, part 2 starts at 22858 with a step of 4 more before index 4: 22858, 22860, 22862,
        // 22864, then 22870, 22872, 22874. A sprungVor of 7 is out of reach, as i ends at 6.
        for (int i = 0; i < 7; ++i)
          ids[static_cast<size_t>(i)] = t.start + 2 * static_cast<UINT>(i) + (i >= t.sprungVor ? t.sprung : 0);
        v.push_back(ids);
      }
    return v;
  }();
  return teile;
}

const std::vector<Altzeile>& Altzeilen() {
  static const std::vector<Altzeile> zeilen = [] {
    std::vector<Altzeile> v;
    for (int row = 1; row <= AltzeilenAnzahl; ++row) {
      Altzeile z{};
      const Mietzeile& m = Mietzeilen()[static_cast<size_t>(row - 1)];
      for (int i = 0; i < kLageplanNr; ++i) z[static_cast<size_t>(i)] = m[static_cast<size_t>(i)];
      z[kAngabeZahl2] = 19780 + 2 * static_cast<UINT>(row - 1);
      z[kAngabeZahl3] = 19800 + 2 * static_cast<UINT>(row - 1);
      v.push_back(z);
    }
    return v;
  }();
  return zeilen;
}

const std::vector<Zeile2007>& Zeilen2007() {
  static const std::vector<Zeile2007> zeilen = [] {
    std::vector<Zeile2007> v;
    for (int row = 1; row <= Zeilen2007Anzahl; ++row) {
      if (row <= 8) {
        // These are the bases of OberesFeld, so the ids equal those of the rent row: a + 6 is its
        // kAngabeZahl, m + 2 its kMietAngabeBetrag.
        UINT a = 22365 + 20 * static_cast<UINT>(row - 1), m = 22525 + 15 * static_cast<UINT>(row - 1);
        v.push_back(Zeile2007{a, a + 2, a + 6, a + 8, m + 2, m + 6, m + 10, m + 12, a + 7});
      } else {
        UINT b = 20100 + 20 * static_cast<UINT>(row - 9);
        v.push_back(Zeile2007{b + 4, b + 6, b + 8, b + 2, b + 12, b + 14, b + 10, b + 16, b});
      }
    }
    return v;
  }();
  return zeilen;
}

template <class Zeile>
const Zeile& Leer() {
  // One zero-filled row exists per row type; being static, it can be returned by reference.
  static const Zeile leer{};
  return leer;
}

}  // namespace

const Mietzeile& MietzeileIds(int row) {
  if (row < 1 || row > MietzeilenAnzahl) return Leer<Mietzeile>();
  return Mietzeilen()[static_cast<size_t>(row - 1)];
}

const Sonderfallzeile& SonderfallzeileIds(int row) {
  if (row < 1 || row > EinlageSonderfallzeilenAnzahl) return Leer<Sonderfallzeile>();
  return Sonderfallzeilen()[static_cast<size_t>(row - 1)];
}

const Altzeile& AltzeileIds(int row) {
  if (row < 1 || row > AltzeilenAnzahl) return Leer<Altzeile>();
  return Altzeilen()[static_cast<size_t>(row - 1)];
}

const Zeile2007& Zeile2007Ids(int row) {
  if (row < 1 || row > Zeilen2007Anzahl) return Leer<Zeile2007>();
  return Zeilen2007()[static_cast<size_t>(row - 1)];
}

const Grundstueckszeile& GrundstueckszeileIds(int row) {
  static const Grundstueckszeile zeilen[GrundstueckszeilenAnzahl] = {{18180, 18190, 18200, 18202, 18182},
                                                                     {18210, 18220, 18230, 18232, 18212}};
  if (row < 1 || row > GrundstueckszeilenAnzahl) return Leer<Grundstueckszeile>();
  return zeilen[row - 1];
}

const Mietteil& Seite3MietteilIds(int row, int part) {
  if (row < 1 || row > Seite3MietzeilenAnzahl || part < 1 || part > 2) return Leer<Mietteil>();
  // The two parts of a row lie side by side, so row 5, part 2 is index 9.
  return Seite3Teile()[static_cast<size_t>(2 * (row - 1) + (part - 1))];
}

}  // namespace BBW2ItemIds
