/*
 * Computes the item ids of repeated rows from a first id and fixed steps, and keeps each finished
 * table for later calls.
 */
#include "esst18/src/St18ItemIds.h"

#include <algorithm>
#include <vector>

#include "records/St18Wirtschaftsjahr.h"

namespace St18ItemIds {
namespace {

// Each caller passes a lambda type of its own and so gets its own static table, built on its first
// call. The returned references stay valid while the program runs.
template <class Zeile, class Bilde>
const Zeile& Zeilen(int row, int anzahl, Bilde bilde) {
  static const std::vector<Zeile> zeilen = [&] {
    std::vector<Zeile> v;
    for (int r = 1; r <= anzahl; ++r) v.push_back(bilde(static_cast<UINT>(r - 1)));
    return v;
  }();
  static const Zeile keine{};
  return row >= 1 && row <= anzahl ? zeilen[static_cast<size_t>(row - 1)] : keine;
}

}  // namespace

// Row 2 has d = 5 and thus the ids 20925, 20927, 20928, 20955, 20940, 20970 and 20971.
const Erwerberzeile& ErwerberzeileIds(int row) {
  return Zeilen<Erwerberzeile>(row, ErwerberzeilenAnzahl, [](UINT i) {
    UINT d = 5 * i;
    return Erwerberzeile{20920 + d, 20922 + d, 20923 + d, 20950 + d, 20935 + d, 20965 + d, 20966 + d};
  });
}

// Row 2 starts at 21660 and ends at 21670.
const Verkaufszeile& VerkaufszeileIds(int row) {
  return Zeilen<Verkaufszeile>(row, VerkaufszeilenAnzahl, [](UINT i) {
    UINT b = 21645 + 15 * i;
    return Verkaufszeile{b, b + 2, b + 4, b + 6, b + 8, b + 10};
  });
}

// Year 3 runs from 21940 to 22015 in steps of 5; its seventeenth item is 22030.
const Jahresspalte& JahrIds(int year) {
  return Zeilen<Jahresspalte>(year, JahreAnzahl, [](UINT i) {
    Jahresspalte s{};
    UINT b = 21780 + 80 * i;
    for (UINT k = 0; k < JahrFelder; ++k) s[k] = b + 5 * k;
    s[JahrFelder] = 22020 + 5 * i;
    return s;
  });
}

bool IstJahreseingabe(int year, UINT id) {
  const Jahresspalte& s = JahrIds(year);
  // The check for 0 keeps an id of 0 from matching the empty column of an unknown year.
  for (int k = 0; k < JahrFelder; ++k)
    if (s[static_cast<size_t>(k)] == id && k != St18Wirtschaftsjahr::kZwischensumme &&
        k != St18Wirtschaftsjahr::kBetriebsergebnis)
      return id != 0;
  return false;
}

}  // namespace St18ItemIds
