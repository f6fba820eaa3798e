// The layouts of the Anlage Aufteilung as the host's layout files hold them: both pages of the form until 2006 and
// from 2007, which adds 21542 and 21543, and the list dialog of its rows.
#include "frame/Layoutdatei.h"
#include "mfc/Messages.h"

namespace {

using Seite = Layoutdatei::Seite;

CNLayoutDecl Formular(bool ab2007) {
  Seite s1, s2;
  Layoutdatei::Add(s1, ItemKind::Text, {16210, 10091, 19210, 10150, 10170, 10175, 10093, 10092, 10165});
  Layoutdatei::Add(s1, ItemKind::Date, {20948});
  Layoutdatei::Add(s1, ItemKind::Amount,
                   {21485, 21490, 21510, 21520, 21530, 21525, 21475, 21500, 21505, 21515, 21535, 21540});
  Layoutdatei::Add(s2, ItemKind::Amount, {21512, 21418, 21440, 21545, 21445, 21550, 21522, 21532, 21575, 21475,
                                          21570, 21555, 21560, 21525, 21500, 21505, 21515, 21535, 21540, 21565});
  Layoutdatei::Add(s1, ItemKind::Button, {10521, 11130, 11135});
  Layoutdatei::Add(s2, ItemKind::Button, {11140, 11145});
  if (ab2007) {
    Layoutdatei::Add(s1, ItemKind::Amount, {21542});
    Layoutdatei::Add(s2, ItemKind::Amount, {21543});
  }
  return {{s1, s2}};
}

Seite Zeilen() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Grid, {16100});
  Layoutdatei::Add(s, ItemKind::Button, {11201, 11202, IDOK, IDCANCEL});
  return s;
}

[[maybe_unused]] const bool kInstalliert = Layoutdatei::Installiere({"*erb13_1.RRC"}, Formular(false)) &&
                                           Layoutdatei::Installiere({"*erb13n_1.RRC"}, Formular(true)) &&
                                           Layoutdatei::InstalliereDialog({"*AUF2.RRC"}, Zeilen());

}  // namespace
