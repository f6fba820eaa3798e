// The layouts of the Sondernutzungen des Betriebsteils as the host's layout files hold them: the two pages of the form
// until 2006 and from 2007, which have the same items. What the form takes from elsewhere is shown only.
#include "esbbw20a/src/ORMIKBBW20aFormView.h"
#include "frame/Layoutdatei.h"
#include "records/LandUndForstBis2008Listen.h"

namespace {

using Seite = Layoutdatei::Seite;

Seite Seite1() {
  Seite s;
  Layoutdatei::Anzeige(s, ItemKind::Text, {16210, 10091, 10092, 14457, 14479});
  Layoutdatei::Anzeige(s, ItemKind::Date, {20948});
  Layoutdatei::Add(s, ItemKind::Combo, {14455, 14477});
  for (int32_t art = Nutzungsart::Hopfen; art < Nutzungsart::Obstbau; ++art)
    for (int32_t gebiet = 0; gebiet < 2; ++gebiet)
      for (UINT id : ORMIKBBW20aFormView::Zeile(art, gebiet))
        if (id) Layoutdatei::Add(s, ItemKind::Amount, {id});
  return s;
}

Seite Seite2() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Amount, {14670, 14672, 14674});
  Layoutdatei::Anzeige(s, ItemKind::Text, {14794});
  Layoutdatei::Add(s, ItemKind::Mark, {14419, 14421});
  for (UINT row = 0; row < 4; ++row) {
    const UINT erstes = 14676 + 5 * row;
    Layoutdatei::Add(s, ItemKind::Text, {erstes, erstes + 1, erstes + 2, erstes + 3});
    Layoutdatei::Add(s, ItemKind::Amount, {erstes + 4});
  }
  for (UINT id = 14750; id <= 14758; ++id) Layoutdatei::Add(s, ItemKind::Text, {id});
  Layoutdatei::Add(s, ItemKind::Button, {14437});
  return s;
}

[[maybe_unused]] const bool kInstalliert =
    Layoutdatei::Installiere({"*BBW20a_1.RRC", "*BBW20aN_1.RRC"}, CNLayoutDecl{{Seite1(), Seite2()}});

}  // namespace
