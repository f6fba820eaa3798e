// The layouts of the Anlage Grundstückswert as the host's layout files hold them: the four pages of each law's
// form and the dialogs the family opens.
#include <initializer_list>

#include "frame/Layoutdatei.h"
#include "frame/grundbesitz/BBW2ItemIds.h"
#include "mfc/Messages.h"

using namespace BBW2ItemIds;

namespace {

// Several choices below name single values instead of asking Ab2009(), so a new value has to be
// checked against each page function as well as against Ab2009().
enum class Fassung { Alt, Ab2007, Ab2009, Ab2012, Ab2016 };

using Seite = Layoutdatei::Seite;

// The qualified call is needed: an unqualified Add with these arguments would find this function
// again and recurse.
void Add(Seite& s, ItemKind kind, std::initializer_list<UINT> ids, int layer = 0) { Layoutdatei::Add(s, kind, ids, layer); }

// Means the form of 2009 and those after it, not that of 2009 alone; where only that one is meant,
// the code compares with Fassung::Ab2009 directly.
bool Ab2009(Fassung f) { return f == Fassung::Ab2009 || f == Fassung::Ab2012 || f == Fassung::Ab2016; }

// One rent row as the layout of the law draws it.
void Mietzeilenfelder(Seite& s, int row, Fassung f, bool nurSachwert = false) {
  // Rows 1 to 8 and 9 to 16 fill different fields of this array, so what gets drawn depends on the
  // row as well as on the law.
  const Mietzeile& ids = MietzeileIds(row);
  // Kinds of the indexes 9 to 15 in Mietfeld order; entry i belongs to kMietAngabe1Zahl + i, so
  // the two orders must change together.
  static constexpr ItemKind teil[7] = {ItemKind::Integer, ItemKind::Amount, ItemKind::Integer, ItemKind::Amount,
                                       ItemKind::Integer, ItemKind::Text,   ItemKind::Amount};
  // Skips a field whose id is 0, which lets one sequence serve all rows. Of the seven
  // rent-determination fields, row 9 adds four, because UnteresFeld leaves the three Zahl fields
  // at 0.
  auto add = [&](int index, ItemKind kind) {
    if (ids[static_cast<size_t>(index)]) s.push_back({ids[static_cast<size_t>(index)], kind});
  };
  add(kAngabe1Text, ItemKind::Text);
  add(kAngabeZahl, ItemKind::Integer);
  add(kAngabe2Text, ItemKind::Text);
  // The Sachwert rows on page 3 take six fields at most and leave before the rent-determination
  // part, kAngabe3Text and the Ausstattung.
  if (nurSachwert) {
    add(kEigengewerblich, ItemKind::Text);
    add(kMietAngabeText, ItemKind::Text);
    add(kLageplanNr, ItemKind::Text);
    return;
  }
  add(kAngabe3Text, ItemKind::Text);
  for (int i = 0; i < 7; ++i) add(kMietAngabe1Zahl + i, teil[i]);
  // The oldest form has a pair of marks for kEigengewerblich and kEigengewerblichNein. From 2007
  // on the first of these ids is a text and the second is not added. Returning here also keeps
  // kLageplanNr off the old form.
  if (f == Fassung::Alt) {
    for (int i : {kEigengewerblich, kEigengewerblichNein, kAusstattungGut, kAusstattungMittel, kAusstattungEinfach})
      add(i, ItemKind::Mark);
    return;
  }
  add(kEigengewerblich, ItemKind::Text);
  add(kLageplanNr, ItemKind::Text);
  // Shares its index with kAusstattungMittel, so row 1 uses 22377 as a text here and as a mark on
  // the earlier forms. Rows 9 and 10 have their own ids, 20103 and 20123; from row 11 on the id is
  // 0 and nothing is added.
  if (Ab2009(f)) add(kAusstattungBuchstabe, ItemKind::Text);
  // On the 2007 form just the first row keeps the three marks, with the ids 22375, 22377 and
  // 22379.
  if (f == Fassung::Ab2007 && row == 1)
    for (int i : {kAusstattungGut, kAusstattungMittel, kAusstattungEinfach}) add(i, ItemKind::Mark);
}

// Each form gets this block on exactly one page: page 3 for 2007, page 4 for the others. Moving it
// means changing both Seite3 and Seite4.
void Verkehrswert(Seite& s) {
  for (int row = 1; row <= SonderfallzeilenAnzahl; ++row) {
    const Sonderfallzeile& ids = SonderfallzeileIds(row);
    s.push_back({ids[kNummer], ItemKind::Integer});
    s.push_back({ids[kBezeichnung], ItemKind::Text});
    // Of the three amounts, just kErgebnis passes true as the fourth value of its entry: in row 1
    // that is 22998, while 22994 and 22996 pass false.
    for (int i : {kWertA, kWertB, kErgebnis}) s.push_back({ids[static_cast<size_t>(i)], ItemKind::Amount, 0, i == kErgebnis});
    s.push_back({ids[kEigennutzung], ItemKind::Text});
  }
  Add(s, ItemKind::Mark, {22930, 22935, 22940, 22970, 22975, 22982, 22984});
  Add(s, ItemKind::Amount, {22980});
  Add(s, ItemKind::Text, {22986});
}

// The marks beside an entered rate or cost only tell whether one is entered.
void Kennzeichen(Seite& s, std::initializer_list<UINT> ids) { Layoutdatei::Anzeige(s, ItemKind::Mark, ids); }

// Stands on page 3 of the 2009 form and on page 4 of those of 2012 and 2016. The older page 3
// lists many of the same ids itself, so a changed kind may have to be changed there too.
void Erbbaurecht(Seite& s) {
  Kennzeichen(s, {20590, 20592});
  Add(s, ItemKind::Mark, {22205, 22210, 10013, 10012});
  Add(s, ItemKind::Amount, {20600, 21485, 21490});
  Add(s, ItemKind::Percent, {10015, 20604});
  Add(s, ItemKind::Date, {20572});
  Add(s, ItemKind::Text, {22272});
  Add(s, ItemKind::Button, {11173});
}

// Takes the place of Erbbaurecht on page 3 from 2012 on. Both contain 20604, 20590 and 20592,
// which therefore occur on two pages of those forms.
void Ertragswert(Seite& s) {
  Add(s, ItemKind::Amount, {23342, 22350});
  Add(s, ItemKind::Percent, {20604});
  Kennzeichen(s, {23340, 23341, 20590, 20592});
  Add(s, ItemKind::Button, {11177, 11178});
}

Seite Seite1(Fassung f) {
  Seite s;
  // Tax office and file number come from the Feststellungserklärung, the parcels from the land-value sheet, the
  // kind of property and the points from its dialogs: page 1 only shows them.
  Layoutdatei::Anzeige(s, ItemKind::Text, {16210, 10091, 10160});
  // Row 1 yields 18180 and 18182 as integers and 18190, 18200 and 18202 as amounts. The kind
  // belongs to the layout, not to the id: the Bodenrichtwert page holds 18180 as an amount.
  for (int row = 1; row <= GrundstueckszeilenAnzahl; ++row) {
    const Grundstueckszeile& ids = GrundstueckszeileIds(row);
    Layoutdatei::Anzeige(s, ItemKind::Integer, {ids[kFlaeche], ids[kFlaeche2]});
    Layoutdatei::Anzeige(s, ItemKind::Amount, {ids[kBodenrichtwert], ids[kGfz], ids[kGfz2]});
  }
  Layoutdatei::Anzeige(s, ItemKind::Mark, {18424, 18426, 22185, 22287, 22288, 22290, 22295, 22301, 22302, 22303});
  Layoutdatei::Anzeige(s, ItemKind::Integer, {23330});
  // The degree of completion is computed from the construction costs 22240 and 22245.
  Layoutdatei::Anzeige(s, ItemKind::Percent, {22255});
  Add(s, ItemKind::Text,
      {19628, 10097, 10100, 10098, 10099, 18100, 18110, 18120, 18115, 18130, 18140, 18150, 18145, 18400, 18410, 18420});
  Add(s, ItemKind::Mark, {23264, 23266, 18240,
                          18270, 18280, 18290, 18250, 18260, 18292, 18294, 18442, 18296, 18298, 18288, 18160, 18170,
                          18300, 18310, 18320, 18330, 18340, 18350, 18360, 18370, 18380, 18390, 23305, 23306});
  Add(s, ItemKind::Mark, {23320, 23321, 23322, 23323, 23324, 23325, 23326, 23327, 23328});
  Add(s, ItemKind::Button, {11165});
  Add(s, ItemKind::Integer, {23330});
  Add(s, ItemKind::Amount, {22240, 22245, 22250});
  Add(s, ItemKind::Percent, {22255, 20604});
  // These ids are on page 1 from 2009 on; before that, 22355 is an integer on page 2.
  if (Ab2009(f)) {
    Add(s, ItemKind::Amount, {22355, 22361, 22362, 22363});
    Add(s, ItemKind::Mark, {23335, 23336});
    Add(s, ItemKind::Date, {23337});
  }
  // A date on the 2009 form alone. The forms of 2012 and 2016 go back to an integer, so Ab2009(f)
  // would choose wrongly here.
  Add(s, f == Fassung::Ab2009 ? ItemKind::Date : ItemKind::Integer, {22260});
  // The 2016 additions lie in layer 10.
  if (f == Fassung::Ab2016)
    Layoutdatei::Anzeige(s, ItemKind::Mark, {22291, 22292, 22293}, 10);
  return s;
}

Seite Seite2(Fassung f) {
  Seite s;
  // Whether a Vergleichswert is given, the rent sums and the area sum before 2009 and the building type's name
  // are shown from the record and the calculation.
  Layoutdatei::Anzeige(s, ItemKind::Mark, {20626, 20625});
  Kennzeichen(s, {23340, 23341, 20590, 20592});
  Layoutdatei::Anzeige(s, ItemKind::Amount, {22644, 22646, 22648});
  // The area sum 22360 moves to page 3 from 2009 on, where it is an amount instead of an integer.
  if (Ab2009(f))
    Layoutdatei::Anzeige(s, ItemKind::Text, {20622});
  else
    Layoutdatei::Anzeige(s, ItemKind::Integer, {22360});
  Add(s, ItemKind::Mark, {18428, 18429});
  Add(s, ItemKind::Amount, {23342, 22351, 18190, 20608});
  Add(s, ItemKind::Percent, {20604});
  Add(s, ItemKind::Text, {18400, 18410});
  Add(s, ItemKind::Integer, {22352, 22353, 22354, 22356, 22357, 22990, 22521, 22522});
  Add(s, ItemKind::Date, {22260, 22340, 22345, 22347});
  // With 8 rows the page stays within the numbering of OberesFeld; 16 and 10 go on into that of
  // UnteresFeld. The 10 rows from 2009 on are also the ones that have an id for the Ausstattung
  // letter.
  int zeilen = f == Fassung::Alt ? 8 : f == Fassung::Ab2007 ? 16 : 10;
  for (int row = 1; row <= zeilen; ++row) Mietzeilenfelder(s, row, f);
  if (f == Fassung::Alt) {
    Add(s, ItemKind::Amount, {22644, 22646, 22648});
  } else {
    Add(s, ItemKind::Mark, {20568, 20570});
    Add(s, ItemKind::Amount, {20560, 20562, 20557, 20559, 20564, 20566, 22644, 22646, 22648});
    Add(s, ItemKind::Integer, {22520, 20558});
  }
  if (f == Fassung::Ab2016) {
    Add(s, ItemKind::Amount, {20563, 20561});
    Add(s, ItemKind::Integer, {20610, 20627, 20612, 20565});
  }
  // 22350 changes its kind with the law: an amount from 2009 on, an integer before.
  if (Ab2009(f)) {
    Add(s, ItemKind::Mark, {20571});
    Add(s, ItemKind::Amount, {22350});
    Add(s, ItemKind::Text, {20622});
    Add(s, ItemKind::Button, {11177, 11178});
  } else {
    Add(s, ItemKind::Integer, {22350, 22355, 22360});
  }
  return s;
}

// Two different pages share this function: the forms from 2009 on are built in the first branch
// and return there, the older ones use the code after it.
Seite Seite3(Fassung f) {
  Seite s;
  Add(s, ItemKind::Static, {10433});
  if (Ab2009(f)) {
    if (f == Fassung::Ab2009)
      Erbbaurecht(s);
    else
      Ertragswert(s);
    // Area sum, building type, class and the outdoor-facility marks are shown from the record and its building.
    Layoutdatei::Anzeige(s, ItemKind::Amount, {22360});
    Layoutdatei::Anzeige(s, ItemKind::Text, {20620, 20621, 20622});
    Layoutdatei::Anzeige(s, ItemKind::Mark, {20580, 20582});
    Kennzeichen(s, {20584, 20586});
    Add(s, ItemKind::Amount, {22370, 20588});
    Add(s, ItemKind::Integer, {22521, 20610, 20611, 22522, 20612, 20613, 22520, 20627, 20628});
    Add(s, ItemKind::Integer, {kFlaecheGarage, kFlaecheCarport, kFlaecheTiefgarage});
    Add(s, ItemKind::Button, {11174, 11179, 11176});
    if (f == Fassung::Ab2016) {
      Add(s, ItemKind::Amount, {20594});
      Add(s, ItemKind::Mark, {20595, 20596, 20597, 20598, 20599, 20601});
      Add(s, ItemKind::Integer, {20670, 20671, 20672, 20673, 20674, 20675, 20676, 20677, 20678, 20679});
      Add(s, ItemKind::Integer, {kFlaecheHochgarage, kFlaecheNfzgarage});
    }
    // The Sachwert rows: ten on the forms of 2009 and 2012, seven on that of 2016.
    for (int row = 1; row <= (f == Fassung::Ab2016 ? 7 : 10); ++row) Mietzeilenfelder(s, row, f, true);
    // Leaving here keeps the second and third rent parts, which exist on the forms until 2008, off
    // the newer page.
    return s;
  }
  Add(s, ItemKind::Mark, {22205, 22210, 22215, 22220, 22270, 22275, 22280, 22285, 22305, 22315,
                          22320, 22325, 22330, 22335, 22290, 22295, 10013, 10012, 22523, 22524});
  Add(s, ItemKind::Amount, {22265, 22277, 21485, 21490, 22787, 22789, 22791, 22921, 22923, 22925});
  Add(s, ItemKind::Date, {20572});
  Add(s, ItemKind::Percent, {10015});
  Add(s, ItemKind::Text, {20574, 20576});
  // Follows the order of Mietteil, so index i picks both the id and its kind in the loop below.
  static constexpr ItemKind teil[7] = {ItemKind::Integer, ItemKind::Amount, ItemKind::Integer, ItemKind::Amount,
                                       ItemKind::Integer, ItemKind::Text,   ItemKind::Amount};
  // Adds 8 rows of 2 parts with 7 items, 112 in all. No test for 0 is needed, since row and part
  // stay in range and kSeite3Teile fills each entry.
  for (int row = 1; row <= Seite3MietzeilenAnzahl; ++row)
    for (int t = 1; t <= 2; ++t)
      for (int i = 0; i < 7; ++i) s.push_back({Seite3MietteilIds(row, t)[static_cast<size_t>(i)], teil[i]});
  if (f == Fassung::Ab2007) Verkehrswert(s);
  return s;
}

// From 2009 on the page carries the Verkehrswert block together with further fields; before that
// it has five marks, and the block just on the oldest form.
Seite Seite4(Fassung f) {
  Seite s;
  if (Ab2009(f)) {
    if (f == Fassung::Ab2012 || f == Fassung::Ab2016) Erbbaurecht(s);
    Kennzeichen(s, {20591, 20593});
    // Whether the property is im Zustand der Bebauung is chosen in the kind-of-property dialog.
    Layoutdatei::Anzeige(s, ItemKind::Mark, {18424, 18426});
    Add(s, ItemKind::Mark, {22215, 22220, 23335, 23336, 22945});
    Add(s, ItemKind::Amount, {20602, 22240});
    Add(s, ItemKind::Date, {20573, 23337});
    Add(s, ItemKind::Percent, {20605});
    Verkehrswert(s);
    return s;
  }
  Add(s, ItemKind::Mark, {22945, 22950, 22955, 22960, 22965});
  if (f == Fassung::Alt) Verkehrswert(s);
  return s;
}

// The position in the list is the page order, first to fourth.
CNLayoutDecl Layout(Fassung f) { return CNLayoutDecl{{Seite1(f), Seite2(f), Seite3(f), Seite4(f)}}; }

// The installation happens as a side effect of initialising this constant, whose value is not read
// here. The calls run from left to right and stop at the first one that returns false, so the
// later forms would then not be installed.
[[maybe_unused]] const bool kFormulare = Layoutdatei::Installiere({"*BBW2D_1.RRC", "*BBW2E_1.RRC"}, Layout(Fassung::Alt)) &&
                        Layoutdatei::Installiere({"*GRUND_1.RRC"}, Layout(Fassung::Ab2007)) &&
                        Layoutdatei::Installiere({"*GRUND09_1.RRC"}, Layout(Fassung::Ab2009)) &&
                        Layoutdatei::Installiere({"*GRUND12_1.RRC"}, Layout(Fassung::Ab2012)) &&
                        Layoutdatei::Installiere({"*GRUND16_1.RRC"}, Layout(Fassung::Ab2016));

}  // namespace

namespace {

// "Auswahl der Grundstücksart": the kinds, the methods and Inland/EU are radio groups; the 2016 dialog adds the
// built-on area.
Seite Grundstuecksart(bool ab2009) {
  Seite s;
  Add(s, ItemKind::Radio, {22185, 22190, 22195, 22200, 22222, 22225, 22230, 22231, 22232, 20820, 20822});
  Add(s, ItemKind::Combo, {22205, 20622});
  Add(s, ItemKind::Mark, {20624});
  Add(s, ItemKind::Amount, {21485, 21490, 22235, 16455, 20606, 19627});
  // The flag changes nothing but this one amount; all other items are common to both dialogs.
  if (ab2009) Add(s, ItemKind::Amount, {16459});
  Add(s, ItemKind::Percent, {20604, 20614});
  Add(s, ItemKind::Integer, {10120});
  Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// A dialog of one grid, its own buttons, and OK and Cancel. For "*C3_1.RRC" that is grid 20010
// with the buttons 11200 to 11202.
Seite Liste(UINT liste, std::initializer_list<UINT> knoepfe) {
  Seite s;
  Add(s, ItemKind::Grid, {liste});
  Add(s, ItemKind::Button, knoepfe);
  Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// Page "Bodenrichtwert" of the land-value sheet; the sheet and its other pages are those of frame/grundbesitz.
Seite Bodenrichtwert() {
  // Unlike the dialogs here it adds no OK or Cancel, being one page of a sheet. 18180 and 18182
  // are the two area ids of the first parcel row on page 1.
  Seite s;
  Add(s, ItemKind::Amount, {18470, 18180, 18182, 18472});
  Add(s, ItemKind::Percent, {18456});
  Add(s, ItemKind::Radio, {18482, 18484, 18486, 18488});
  return s;
}

// Uses the ids the form pages have for the same entries: 20600 and 20604 as in Erbbaurecht, 20602
// as on page 4 from 2009 on.
Seite Erbbauzins() {
  Seite s;
  Add(s, ItemKind::Amount, {20600, 20602});
  Add(s, ItemKind::Percent, {20604});
  Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// A chain separate from kFormulare, so a form that fails to install does not keep the dialogs from
// being tried. Within this chain the first false again ends it.
[[maybe_unused]] const bool kDialoge =
    Layoutdatei::InstalliereDialog({"*BBWA.RRC"}, Grundstuecksart(false)) &&
    Layoutdatei::InstalliereDialog({"*GVSTAMM12.RRC"}, Grundstuecksart(true)) &&
    Layoutdatei::InstalliereDialog({"*C3_1.RRC"}, Liste(20010, {11200, 11201, 11202})) &&
    Layoutdatei::InstalliereDialog({"*bbwd.RRC", "*bbwd_12.RRC"}, Bodenrichtwert()) &&
    Layoutdatei::InstalliereDialog({"*ERBBAU.RRC"}, Erbbauzins());

}  // namespace
