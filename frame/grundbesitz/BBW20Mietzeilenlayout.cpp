/*
 * Registers the rent rows' item ids on a layout page, sorted by the kind of entry each takes. The
 * newer layout gets its ids from the caller's function, the older one from WohnungAlt.
 */
#include "frame/grundbesitz/BBW20Mietzeilenlayout.h"

namespace {
void Add(Layoutdatei::Seite& s, ItemKind kind, std::initializer_list<UINT> ids) { Layoutdatei::Add(s, kind, ids); }
void Anzeige(Layoutdatei::Seite& s, ItemKind kind, std::initializer_list<UINT> ids) {
  Layoutdatei::Anzeige(s, kind, ids);
}
}  // namespace

namespace BBW20Mietzeilen {

void Mietzeilenlayout(Layoutdatei::Seite& s, bool neu, int von, int bis, Zeile2007 (*ids)(int), int seite2) {
  // The end row is exclusive, and row numbers run on across pages.
  for (int row = von; row < bis; ++row) {
    if (neu) {
      const Zeile2007 z = ids(row);
      Add(s, ItemKind::Text, {z[0], z[1], z[2]});
      Add(s, ItemKind::Integer, {z[3]});
      // The row's rent is the product of number and amount.
      Anzeige(s, ItemKind::Amount, {z[4]});
      Add(s, ItemKind::Amount, {z[5]});
      if (z[6]) Add(s, ItemKind::Text, {z[6]});
      if (z[7]) Add(s, ItemKind::Amount, {z[7]});
      // Row 0 takes the first set of marks, row `seite2` the second.
      if (row == 0 || row == seite2) {
        const auto& m = kAusstattung2007[row ? 1 : 0];
        Add(s, ItemKind::Mark, {m[0], m[1], m[2]});
      }
    } else {
      const ZeileAlt z = WohnungAlt(row);
      Add(s, ItemKind::Text, {z[0], z[2]});
      Add(s, ItemKind::Integer, {z[1]});
      Add(s, ItemKind::Mark, {z[3], z[4], z[5]});
      // Three pairs of number and amount follow, at indices 6 and 7, 8 and 9, 10 and 11.
      for (int k = 0; k < 3; ++k) {
        Add(s, ItemKind::Integer, {z[6 + 2 * k]});
        Add(s, ItemKind::Amount, {z[7 + 2 * k]});
      }
    }
  }
}

}  // namespace BBW20Mietzeilen
