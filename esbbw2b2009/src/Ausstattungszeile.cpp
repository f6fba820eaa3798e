#include "esbbw2b2009/src/Ausstattungszeile.h"

const std::vector<Ausstattungszeile>& Ausstattungszeilen2009() {
  using namespace Ausstattung;
  static const std::vector<Ausstattungszeile> zeilen = [] {
    struct Roh {
      int seite;
      UINT gut, mittel, einfach;
      int alternative;
    };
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
