// The layouts of the dialogs the business annexes share: the link list of the Anlage Betriebsvermögen, the
// acquirer grid and "Allgemeine Angaben zur Person" in its three editions.
#include "frame/Layoutdatei.h"
#include "mfc/Messages.h"

namespace {

using Seite = Layoutdatei::Seite;

Seite Zuordnung() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::List, {20010});
  Layoutdatei::Add(s, ItemKind::Button, {11201, 11202, IDOK, IDCANCEL});
  return s;
}

Seite Erwerber() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Grid, {16100});
  Layoutdatei::Add(s, ItemKind::Button, {11201, 11202, 11205, IDOK, IDCANCEL});
  return s;
}

Seite Person() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Integer, {10180});
  Layoutdatei::Add(s, ItemKind::Amount, {21485, 21490});
  Layoutdatei::Add(s, ItemKind::Percent, {19690});
  Layoutdatei::Add(s, ItemKind::Mark, {19693});
  Layoutdatei::Add(s, ItemKind::Text, {10093, 10094, 10096, 10097, 10100, 20915, 10091, 10092, 10188});
  Layoutdatei::Add(s, ItemKind::Date, {18730});
  Layoutdatei::Add(s, ItemKind::Combo, {10185});
  Layoutdatei::Add(s, ItemKind::Button, {10339, 10341, IDOK, IDCANCEL});
  return s;
}

[[maybe_unused]] const bool kInstalliert =
    Layoutdatei::InstalliereDialog({"*ERB12ZGV.RRC"}, Zuordnung()) &&
    Layoutdatei::InstalliereDialog({"*BVA.RRC"}, Erwerber()) &&
    Layoutdatei::InstalliereDialog({"*bbw1_1A.RRC", "*bbw1_1AN.RRC", "*bbw1_1A09.RRC"}, Person());

}  // namespace
