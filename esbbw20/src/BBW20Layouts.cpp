// The layouts of the Land- und forstw. Grundbesitzwert of the law until 2008 as the host's layout files hold them:
// the four pages of the form until 2006 and from 2007, and "Auswahl des Grundbesitzes".
#include "frame/Layoutdatei.h"
#include "mfc/Messages.h"

namespace {

using Seite = Layoutdatei::Seite;

// The four pages; their items are declared with the exchange that fills them.
CNLayoutDecl Formular() { return CNLayoutDecl{{Seite{}, Seite{}, Seite{}, Seite{}}}; }

Seite Grundbesitz() {
  Seite s;
  // Marks, not radios: the layout lets several be ticked, and saving takes the last.
  Layoutdatei::Add(s, ItemKind::Mark, {22190, 22195, 22200});
  Layoutdatei::Add(s, ItemKind::Combo, {22205});
  Layoutdatei::Add(s, ItemKind::Amount, {21485, 21490, 22235, 16260});
  Layoutdatei::Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

[[maybe_unused]] const bool kInstalliert = Layoutdatei::Installiere({"*BBW20_1.RRC"}, Formular()) &&
                                           Layoutdatei::Installiere({"*LAND_1.RRC"}, Formular()) &&
                                           Layoutdatei::InstalliereDialog({"*BBWALA.RRC"}, Grundbesitz());

}  // namespace
