// The layouts of the Grundstück Einlageblatt as the host's layout files hold them: the two pages of the old, the
// 2007, the 2009/2012 and the 2016 form.
#include <initializer_list>

#include "frame/Layoutdatei.h"
#include "frame/grundbesitz/BBW2ItemIds.h"

using namespace BBW2ItemIds;

namespace {

using Seite = Layoutdatei::Seite;

void Add(Seite& s, ItemKind kind, std::initializer_list<UINT> ids, int layer = 0) { Layoutdatei::Add(s, kind, ids, layer); }

// A row's result is the calculation's: shown, not typed.
void Sonderfaelle(Seite& s, int rows) {
  // Rows count from 1, as SonderfallzeileIds expects. A row gives six items, and its result is the
  // one flagged as shown.
  for (int row = 1; row <= rows; ++row) {
    const Sonderfallzeile& ids = SonderfallzeileIds(row);
    s.push_back({ids[kNummer], ItemKind::Integer});
    s.push_back({ids[kBezeichnung], ItemKind::Text});
    for (int i : {kWertA, kWertB}) s.push_back({ids[static_cast<size_t>(i)], ItemKind::Amount});
    s.push_back({ids[kErgebnis], ItemKind::Amount, 0, true});
    s.push_back({ids[kEigennutzung], ItemKind::Text});
  }
}

// The file number, the tax office and the building's position are shown, not typed. The project year's tax office
// and tax number reach the items only through the host's exchange message, which a store does not send: what is
// typed there would be kept nowhere.
void Kopf(Seite& s) {
  // Called for both pages of a layout, because each page carries its own list of items.
  Layoutdatei::Anzeige(s, ItemKind::Text, {16210, 10091, 10092});
  Layoutdatei::Anzeige(s, ItemKind::Integer, {19762});
  Add(s, ItemKind::Static, {10433});
}

// The oldest form. A rent row is split over both pages: its description and first rent part are on
// page 1, its two further parts on page 2.
CNLayoutDecl Alt() {
  Seite s1, s2;
  Kopf(s1);
  // The area and rent sums are the calculation's.
  Layoutdatei::Anzeige(s1, ItemKind::Integer, {22360});
  Layoutdatei::Anzeige(s1, ItemKind::Amount, {22644, 22646, 22648});
  Add(s1, ItemKind::Integer, {22990, 22350, 22355, 22521, 22522});
  Add(s1, ItemKind::Date, {22260, 22340, 22345, 22347});
  Add(s1, ItemKind::Amount, {18190, 20608});
  // The kinds of the seven rent items in the order of their ids from kMietAngabe1Zahl on. The
  // position alone ties kind to id, so index 5 has to stay the text between two numbers.
  static constexpr ItemKind teil[7] = {ItemKind::Integer, ItemKind::Amount, ItemKind::Integer, ItemKind::Amount,
                                       ItemKind::Integer, ItemKind::Text,   ItemKind::Amount};
  for (int row = 1; row <= AltzeilenAnzahl; ++row) {
    const Altzeile& ids = AltzeileIds(row);
    for (int i : {kAngabe1Text, kAngabe2Text, kAngabe3Text}) s1.push_back({ids[static_cast<size_t>(i)], ItemKind::Text});
    for (int i : {kEigengewerblich, kEigengewerblichNein, kAusstattungGut, kAusstattungMittel, kAusstattungEinfach})
      s1.push_back({ids[static_cast<size_t>(i)], ItemKind::Mark});
    // The casts give the braced list one element type, which the loop has to be able to deduce.
    for (int i : {int(kAngabeZahl), int(kAngabeZahl2), int(kAngabeZahl3)}) s1.push_back({ids[static_cast<size_t>(i)], ItemKind::Integer});
    for (int i = 0; i < 7; ++i) s1.push_back({ids[static_cast<size_t>(kMietAngabe1Zahl + i)], teil[i]});
    // Two parts of seven items add 14 items per row to page 2, with the same kinds as the part on
    // page 1.
    for (int part = 1; part <= 2; ++part) {
      const Mietteil& t = Seite3MietteilIds(row, part);
      for (int i = 0; i < 7; ++i) s2.push_back({t[static_cast<size_t>(i)], teil[i]});
    }
  }
  Kopf(s2);
  // Marks that belong to no field keep nothing: they take no click. The sums are the calculation's.
  Layoutdatei::Anzeige(s2, ItemKind::Mark, {22205, 22210, 22215, 22220, 22270, 22275, 22280, 22285, 22290, 22295,
                                            22300, 22305, 22315, 22320, 22325, 22330, 22335});
  Layoutdatei::Anzeige(s2, ItemKind::Amount, {22787, 22789, 22791, 22921, 22923, 22925});
  Add(s2, ItemKind::Mark, {22523, 22524});
  Add(s2, ItemKind::Amount, {22265, 22277});
  Sonderfaelle(s2, 7);
  return {{s1, s2}};
}

// Kinds belong to the layout and not to the id: 22350 is an integer in the old form and an amount
// here.
CNLayoutDecl Ab2007() {
  Seite s1, s2;
  Kopf(s1);
  Layoutdatei::Anzeige(s1, ItemKind::Integer, {22360});
  Layoutdatei::Anzeige(s1, ItemKind::Amount, {22644, 22646, 22648});
  Add(s1, ItemKind::Integer, {22990, 22521, 22522});
  Add(s1, ItemKind::Date, {22260, 22340});
  Add(s1, ItemKind::Amount, {22350, 20560, 20562, 20564, 20566, 20608});
  Add(s1, ItemKind::Mark, {20568, 20570});
  for (int row = 1; row <= Zeilen2007Anzahl; ++row) {
    const Zeile2007& ids = Zeile2007Ids(row);
    for (int i : {k2007Angabe1Text, k2007Eigengewerblich, k2007Angabe2Text, k2007AngabeText, k2007LageplanNr})
      s1.push_back({ids[static_cast<size_t>(i)], ItemKind::Text});
    s1.push_back({ids[k2007AngabeZahl], ItemKind::Integer});
    for (int i : {k2007AngabeBetrag, k2007UeblicheMiete, k2007VereinbarteMiete})
      s1.push_back({ids[static_cast<size_t>(i)], ItemKind::Amount});
    // Only the first eight rows have the three marks, whose ids are calculated: 20 apart from row
    // to row and 2 apart within a row. Row 1 gives 22375, 22377 and 22379, row 8 gives 22515,
    // 22517 and 22519, just below the items 22521 and 22522 added above.
    if (row <= 8)
      for (int i = 0; i < 3; ++i) s1.push_back({22375 + 20 * static_cast<UINT>(row - 1) + 2 * static_cast<UINT>(i), ItemKind::Mark});
  }
  Kopf(s2);
  Sonderfaelle(s2, EinlageSonderfallzeilenAnzahl);
  return {{s1, s2}};
}

// Builds three editions from one description: 2009 with both flags off, 2012 with jahr, 2016 with
// both. A change outside the conditions reaches all three.
CNLayoutDecl Ab2009(bool jahr, bool ab2016) {
  Seite s1, s2;
  Kopf(s1);
  // The modernisation points and the rent sums are the calculation's.
  Layoutdatei::Anzeige(s1, ItemKind::Text, {23330});
  Layoutdatei::Anzeige(s1, ItemKind::Amount, {22646, 22648});
  // The building type's name and, from 2016, the kind marks come from the kind-of-property dialog.
  Layoutdatei::Anzeige(s1, ItemKind::Text, {20622});
  if (ab2016) Layoutdatei::Anzeige(s1, ItemKind::Mark, {22291, 22292, 22293});
  Add(s1, ItemKind::Text, {10150});
  Add(s1, ItemKind::Mark, {23320, 23321, 23322, 23323, 23324, 23325, 23326, 23327, 23328, 23335, 23336, 20568, 20570,
                           20571});
  Add(s1, ItemKind::Date, {23337});
  // The 2009 form takes a full date here, the later two a bare number.
  s1.push_back({22260, jahr ? ItemKind::Integer : ItemKind::Date});
  Add(s1, ItemKind::Amount, {20560, 20562, 20559, 20557, 20564, 20566});
  Add(s1, ItemKind::Integer, {22521, 22520, 20558, 22522});
  Add(s1, ItemKind::Button, {11177, 11178});
  static constexpr ItemKind teil[7] = {ItemKind::Integer, ItemKind::Amount, ItemKind::Integer, ItemKind::Amount,
                                       ItemKind::Integer, ItemKind::Text,   ItemKind::Amount};
  // Page 1 lists rows 1 to 8 with all rent parts. Page 2 goes through the same id table for rows 1
  // to 10 with fewer columns, so the first eight rows share ids between the pages.
  for (int row = 1; row <= 8; ++row) {
    const Mietzeile& ids = MietzeileIds(row);
    for (int i : {int(kAngabe1Text), int(kEigengewerblich), int(kAngabe2Text), kAusstattungBuchstabe, int(kLageplanNr)})
      s1.push_back({ids[static_cast<size_t>(i)], ItemKind::Text});
    s1.push_back({ids[kAngabeZahl], ItemKind::Integer});
    for (int i = 0; i < 7; ++i) s1.push_back({ids[static_cast<size_t>(kMietAngabe1Zahl + i)], teil[i]});
  }
  Kopf(s2);
  Layoutdatei::Anzeige(s2, ItemKind::Text, {20620, 20621, 20622});
  Layoutdatei::Anzeige(s2, ItemKind::Amount, {22360});
  Add(s2, ItemKind::Amount, {22350});
  Add(s2, ItemKind::Integer, {22521, 22522, 22520, 20610, 20612, 20627, 20611, 20613, 20628});
  Add(s2, ItemKind::Integer, {kFlaecheGarage, kFlaecheCarport, kFlaecheTiefgarage});
  Add(s2, ItemKind::Button, {11174, 11179});
  for (int row = 1; row <= 10; ++row) {
    const Mietzeile& ids = MietzeileIds(row);
    // An id of 0 means that the row has no such column. Without the test below, an item with id 0
    // would get into the page.
    for (int i : {kAngabe1Text, kEigengewerblich, kAngabe2Text, kAngabe3Text, kMietAngabeText, kLageplanNr})
      if (ids[static_cast<size_t>(i)]) s2.push_back({ids[static_cast<size_t>(i)], ItemKind::Text});
    s2.push_back({ids[kAngabeZahl], ItemKind::Integer});
  }
  if (ab2016) {
    Add(s1, ItemKind::Mark, {22291, 22292, 22293});
    Add(s1, ItemKind::Amount, {20563, 20561});
    Add(s1, ItemKind::Integer, {20610, 20627, 20612, 20565});
    // These three lists hold the items that ORMIKBBW2a2016FormView::ExchangeS2 reads and writes
    // for the 2016 edition: one amount, three pairs of marks and ten numbers. Ids and kinds have
    // to agree with the calls there.
    Add(s2, ItemKind::Amount, {20594});
    Add(s2, ItemKind::Mark, {20595, 20596, 20597, 20598, 20599, 20601});
    Add(s2, ItemKind::Integer, {20670, 20673, 20671, 20674, 20672, 20675, 20676, 20678, 20677, 20679});
    Add(s2, ItemKind::Integer, {kFlaecheHochgarage, kFlaecheNfzgarage});
  }
  return {{s1, s2}};
}

// Initialising this constant installs the layouts at program start; its value is not read. The
// chain runs from left to right and stops at the first Installiere that returns false, so the
// layouts after it would not be installed. The old form is filed under two names.
[[maybe_unused]] const bool kInstalliert =
    Layoutdatei::Installiere({"*BBW2aD_1.RRC", "*BBW2aE_1.RRC"}, Alt()) &&
    Layoutdatei::Installiere({"*BBW2aN_1.RRC"}, Ab2007()) &&
    Layoutdatei::Installiere({"*EINLAGEBLATT_1.RRC"}, Ab2009(false, false)) &&
    Layoutdatei::Installiere({"*EINLAGEBLATT12_1.RRC"}, Ab2009(true, false)) &&
    Layoutdatei::Installiere({"*EINLAGEBLATT16_1.RRC"}, Ab2009(true, true));

}  // namespace
