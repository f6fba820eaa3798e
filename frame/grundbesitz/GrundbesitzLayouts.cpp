// The layouts of the dialogs that the real-estate families share: building class, Regelherstellungskosten,
// completion of the building, the Basiswert, and the sheet "Angaben zum Grund und Boden" with the pages its parcel
// and farm-dwelling forms have in common.
#include "frame/Layoutdatei.h"
#include "mfc/Messages.h"

namespace {

using Seite = Layoutdatei::Seite;

Seite Gebaeudeklasse() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Combo, {20622, 20620});
  Layoutdatei::Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

Seite Regelherstellungskosten() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Text, {22260});
  Layoutdatei::Add(s, ItemKind::Radio, {22375, 22377, 22379});
  Layoutdatei::Add(s, ItemKind::Combo, {20622, 20620});
  Layoutdatei::Add(s, ItemKind::Amount, {20609, 20607, 22415, 22417, 22419, 20618, 20608, 20603});
  Layoutdatei::Add(s, ItemKind::Integer, {22395, 22397, 22399, 20616});
  Layoutdatei::Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// The 2016 rates by Standardstufe lie in layer 2, the garages' in layer 3.
Seite Regelherstellungskosten2016() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Text, {22260});
  Layoutdatei::Add(s, ItemKind::Combo, {20622, 20620});
  Layoutdatei::Add(s, ItemKind::Amount, {20609, 20681, 20683, 20607, 20685, 20618, 20608});
  Layoutdatei::Add(s, ItemKind::Amount, {22374, 22375, 22377, 22379, 22380, 22414, 22415, 22417, 22419, 22420}, 2);
  Layoutdatei::Add(s, ItemKind::Amount, {22521, 20670, 22520, 20673}, 3);
  Layoutdatei::Add(s, ItemKind::Integer, {22394, 22395, 22397, 22399, 22400, 20616});
  Layoutdatei::Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

Seite AbschlussBau() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Mark, {13151, 13152});
  Layoutdatei::Add(s, ItemKind::Date, {22340});
  Layoutdatei::Add(s, ItemKind::Integer, {22342});
  Layoutdatei::Add(s, ItemKind::Static, {22343});
  Layoutdatei::Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

Seite Basiswert() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Amount, {20992});
  Layoutdatei::Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// The land-value sheet: the property sheet in item 20000.
Seite Blatt() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Sheet, {20000});
  Layoutdatei::Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// Page "Geschoßflächenzahl": the coefficients entered or derived from the Geschossflächenzahlen, and the size factor
// the farm dwellings keep here.
Seite Umrechnung() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Mark, {18430, 18432});
  Layoutdatei::Add(s, ItemKind::Amount, {18434, 18436});
  Layoutdatei::Add(s, ItemKind::Percent, {18452, 18454, 18456});
  return s;
}

// Page "Bodenrichtwert" of the agricultural forms until 2008; the sheet and its other pages are those of the
// real-estate returns. Item 18472 is open only for a land value the person determined, which these forms do not take.
Seite BodenrichtwertBis2008() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Amount, {18470, 18180, 22350, 18472});
  Layoutdatei::Add(s, ItemKind::Radio, {18482, 18484, 18486});
  return s;
}

// Page "Berechnung": shown only.
Seite Berechnung() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Static, {18470, 18190, 18452, 18454, 18456, 18476, 18478, 18480, 18474, 18180});
  return s;
}

[[maybe_unused]] const bool kInstalliert =
    Layoutdatei::InstalliereDialog({"*PAGES.RRC"}, Blatt()) &&
    Layoutdatei::InstalliereDialog({"*bbwd1.RRC", "*bbwd1_12.RRC"}, Umrechnung()) &&
    Layoutdatei::InstalliereDialog({"*bbwdla.RRC"}, BodenrichtwertBis2008()) &&
    Layoutdatei::InstalliereDialog({"*bbwd3.RRC", "*bbwd3a.RRC"}, Berechnung()) &&
    Layoutdatei::InstalliereDialog({"*BBWGEBKL.RRC"}, Gebaeudeklasse()) &&
    Layoutdatei::InstalliereDialog({"*BBWRHK.RRC", "*BBWRHK_2012.RRC"}, Regelherstellungskosten()) &&
    Layoutdatei::InstalliereDialog({"*BBWRHK_2016.RRC"}, Regelherstellungskosten2016()) &&
    Layoutdatei::InstalliereDialog({"*BBWE.RRC", "*BBWE_1.RRC"}, AbschlussBau()) &&
    Layoutdatei::InstalliereDialog({"*BV_BASISWERT12.RRC"}, Basiswert());

}  // namespace
