// The layouts of the Feststellungserklärung as the host's layout files hold them: both pages of every edition and
// the acquirer lists.
#include <initializer_list>

#include "esbbw1/src/BBW1ItemIds.h"
#include "frame/Layoutdatei.h"
#include "mfc/Messages.h"

using namespace BBW1ItemIds;

namespace {

using Seite = Layoutdatei::Seite;

void Add(Seite& s, ItemKind kind, std::initializer_list<UINT> ids, int layer = 0) { Layoutdatei::Add(s, kind, ids, layer); }

void Zeile(Seite& s, const Erwerberzeile& ids) {
  static constexpr ItemKind kinds[kFelder] = {ItemKind::Integer, ItemKind::Text,    ItemKind::Text,   ItemKind::Date,
                                              ItemKind::Text,    ItemKind::Text,    ItemKind::Text,   ItemKind::Amount,
                                              ItemKind::Integer, ItemKind::Integer, ItemKind::Mark,   ItemKind::Text,
                                              ItemKind::Text,    ItemKind::Text};
  for (size_t i = 0; i < ids.size(); ++i) {
    bool seen = false;
    for (const CNItemDecl& d : s) seen = seen || d.id == ids[i];
    if (ids[i] && !seen) s.push_back({ids[i], kinds[i]});
  }
}

// Page 1 of every edition; the 2016 page has no first name and no parent location of its own.
Seite Seite1(bool fassung2016) {
  Seite s;
  // The kind of the parent, the firm stamp and whether a form date is given are shown, never typed.
  Layoutdatei::Anzeige(s, ItemKind::Mark, {19850, 22185, 22190, 23296, 16460, 16512, 13200});
  Layoutdatei::Anzeige(s, ItemKind::Text, {11014});
  Add(s, ItemKind::Integer, {10110, 10120, 10130, 19682, 19694, 19706, 19718, 19856, 19858, 19860, 19862, 19864});
  Add(s, ItemKind::Mark, {19852, 19854});
  Add(s, ItemKind::Text, {10097, 10100, 10098, 16210, 10091, 10150, 19628, 10093, 10165, 10175});
  Add(s, ItemKind::Text, {10069, 10071, 10073, 10075, 10077, 10081, 10079, 10083});
  if (!fassung2016) Add(s, ItemKind::Text, {10099, 18100, 18110, 18120, 18115, 10094});
  // The tax identification number is an addition of the 2016 edition.
  Add(s, ItemKind::Text, {10188}, 10);
  Add(s, ItemKind::Percent, {14580});
  Add(s, ItemKind::Amount, {21485, 21490});
  Add(s, ItemKind::Date, {18730, 23343});
  Add(s, ItemKind::Button, {10521, 10522, 11100, 10106, 11125});
  return s;
}

Seite Seite2(int zeilen, bool fassung2016) {
  Seite s;
  for (int row = 1; row <= zeilen; ++row) Zeile(s, fassung2016 ? Erwerberzeile2016Ids(row) : ErwerberzeileIds(row));
  Add(s, ItemKind::Text, {19170, 10069, 10073, 10075, 10077, 10083});
  if (fassung2016) Add(s, ItemKind::Text, {10160, 10156, 10158, 10159, 10151});
  else Add(s, ItemKind::Text, {10092, 10189});
  return s;
}

CNLayoutDecl Formular(int erwerberzeilen, bool fassung2016) {
  return {{Seite1(fassung2016), Seite2(erwerberzeilen, fassung2016)}};
}

Seite Erwerberliste() {
  Seite s;
  Add(s, ItemKind::Grid, {20010});
  Add(s, ItemKind::Button, {11200, 11201, 11202, 11205, IDOK, IDCANCEL});
  return s;
}

[[maybe_unused]] const bool kInstalliert =
    Layoutdatei::Installiere({"*BBW1_1.RRC"}, Formular(4, false)) &&
    Layoutdatei::Installiere({"*FEST_1.RRC", "*FEST09_1.RRC", "*FESTSTELLUNGSERKLAERUNG12_1.RRC"}, Formular(1, false)) &&
    Layoutdatei::Installiere({"*FESTSTELLUNGSERKLAERUNG16_1.RRC"}, Formular(2, true)) &&
    Layoutdatei::InstalliereDialog({"*4F.RRC"}, Erwerberliste());

}  // namespace
