/*
 * Builds the row tables that drive the page exchange and the click handling of the forms. A table
 * is filled on the first call of its function and kept in a local static, so later calls hand out
 * a reference to the same rows. Row numbers run from 1 and word indices from 0 in step, so row n
 * uses word n - 1. The 2016 tables draw rows 1 to 10 from one shared list of mark items and differ
 * in row count, pages and number of marks.
 */
#include "esbbw2b2009/src/Ausstattungszeile.h"

const std::vector<Ausstattungszeile>& Ausstattungszeilen2009() {
  using namespace Ausstattung;
  static const std::vector<Ausstattungszeile> zeilen = [] {
    struct Roh {
      int seite;
      UINT gut, mittel, einfach;
      int alternative;
    };
    // Rows 1 and 2 name each other as alternative, so a mark set in either one clears the other;
    // the 0 elsewhere matches no row, as rows count from 1.
    static constexpr Roh roh[11] = {
        {1, 22375, 22377, 22379, 2}, {1, 22395, 22397, 22399, 1}, {1, 22415, 22417, 22419, 0},
        {1, 22435, 22437, 22439, 0}, {1, 22455, 22457, 22459, 0}, {1, 22475, 22477, 22479, 0},
        {2, 22495, 22497, 22499, 0}, {2, 22515, 22517, 22519, 0}, {2, 20107, 20103, 20105, 0},
        {2, 20127, 20123, 20125, 0}, {2, 20577, 20578, 20579, 0},
    };
    std::vector<Ausstattungszeile> v;
    for (int i = 0; i < 11; ++i)
      v.push_back({i + 1, roh[i].seite, i, {roh[i].gut, roh[i].mittel, roh[i].einfach, 0, 0},
                   {Gut, Mittel, Einfach, 0, 0}, roh[i].alternative});
    return v;
  }();
  return zeilen;
}

namespace {
// Aufwendig, Gut, Mittel, Einfach, Einfachst of rows 1 to 10 of the 2016 forms; row 8 has Einfachst before Einfach.
constexpr UINT k2016Marken[10][5] = {
    {22374, 22375, 22377, 22379, 22380}, {22394, 22395, 22397, 22399, 22400}, {22414, 22415, 22417, 22419, 22420},
    {22434, 22435, 22437, 22439, 22440}, {22454, 22455, 22457, 22459, 22460}, {22474, 22475, 22477, 22479, 22480},
    {22494, 22495, 22497, 22499, 22500}, {22514, 22515, 22517, 22519, 22518}, {20109, 20107, 20103, 20105, 20111},
    {20121, 20127, 20123, 20125, 20129}};

std::vector<Ausstattungszeile> Zeilen2016(int anzahl, const int* seiten) {
  using namespace Ausstattung;
  std::vector<Ausstattungszeile> v;
  for (int i = 0; i < anzahl; ++i) {
    const UINT* m = k2016Marken[i];
    v.push_back({i + 1, seiten[i], i, {m[0], m[1], m[2], m[3], m[4]}, {Aufwendig, Gut, Mittel, Einfach, Einfachst}, 0});
  }
  return v;
}
}  // namespace

const std::vector<Ausstattungszeile>& Ausstattungszeilen2016() {
  static constexpr int seiten[9] = {1, 1, 1, 1, 2, 2, 2, 2, 2};
  // Takes the first nine of the ten rows in k2016Marken; seiten needs one entry per row taken.
  static const std::vector<Ausstattungszeile> zeilen = Zeilen2016(9, seiten);
  return zeilen;
}

const std::vector<Ausstattungszeile>& AusstattungszeilenNichtwohnen() {
  static constexpr int seiten[10] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 4};
  static const std::vector<Ausstattungszeile> zeilen = Zeilen2016(10, seiten);
  return zeilen;
}

const std::vector<Ausstattungszeile>& AusstattungszeilenSonstige() {
  using namespace Ausstattung;
  static const std::vector<Ausstattungszeile> zeilen = [] {
    static constexpr UINT weitere[2][3] = {{20581, 20577, 20578}, {20266, 20264, 20262}};
    std::vector<Ausstattungszeile> v;
    for (int i = 0; i < 12; ++i) {
      // k2016Marken ends at row 10, so rows 11 and 12 come from weitere: i = 10 reads weitere[0],
      // i = 11 reads weitere[1].
      const UINT* m = i < 10 ? k2016Marken[i] : weitere[i - 10];
      // Page 0 equals no real page, so a plain comparison with the table's page would show none of
      // these rows. The two trailing zeros end the mark list after Mittel.
      v.push_back({i + 1, 0, i, {m[0], m[1], m[2], 0, 0}, {Aufwendig, Gut, Mittel, 0, 0}, 0});
    }
    return v;
  }();
  return zeilen;
}
