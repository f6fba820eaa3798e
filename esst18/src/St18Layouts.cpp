// The layouts of the Anlage Anteilsbewertung as the host's layout files hold them: the four pages of the form
// until 2006 and from 2007 and its dialogs.
#include <initializer_list>

#include "esst18/src/St18ItemIds.h"
#include "frame/Layoutdatei.h"
#include "mfc/Messages.h"

using namespace St18ItemIds;

namespace {

using Seite = Layoutdatei::Seite;

void Add(Seite& s, ItemKind kind, std::initializer_list<UINT> ids, int layer = 0) { Layoutdatei::Add(s, kind, ids, layer); }

// Builds the four pages of the form. The two form layouts differ only in the number of acquirer
// rows on page 1, which the caller passes.
CNLayoutDecl Formular(int erwerberzeilen) {
  Seite s1, s2, s3, s4;
  Add(s1, ItemKind::Text, {16210, 10091, 19210, 10150, 10093, 10098, 10097, 10100, 10092, 10165, 20915, 20995});
  Add(s1, ItemKind::Date, {20948});
  Add(s1, ItemKind::Mark, {13205, 13210, 21610, 21615, 21620, 21625});
  Add(s1, ItemKind::Amount, {21580, 21585, 21590, 21595, 21600});
  Add(s1, ItemKind::Percent, {21605});
  Add(s1, ItemKind::Button, {11125, 11150});
  // The ids come from the same table as the form's row ids, so a change in the numbering reaches
  // both. Row 1 gets the texts 20920, 20922 and 20923, the percentage 20950, the amount 20935 and
  // the marks 20965 and 20966.
  for (int row = 1; row <= erwerberzeilen; ++row) {
    const Erwerberzeile& z = ErwerberzeileIds(row);
    Add(s1, ItemKind::Text, {z[kName], z[kStrasse], z[kOrt]});
    Add(s1, ItemKind::Percent, {z[kProzent]});
    Add(s1, ItemKind::Amount, {z[kBetrag]});
    Add(s1, ItemKind::Mark, {z[kOhneEinfluss], z[kMitEinfluss]});
  }

  Add(s2, ItemKind::Mark, {21700, 21702, 21705, 21710});
  Add(s2, ItemKind::Amount,
      {21730, 21735, 21750, 21740, 21770, 21755, 21760, 21765, 21690, 21715, 21720, 19230, 21725, 21475});
  Add(s2, ItemKind::Percent, {21745, 21775});
  Add(s2, ItemKind::Date, {21695});
  Add(s2, ItemKind::Text, {10160});
  Add(s2, ItemKind::Button, {11155, 10221, 11160});
  for (int row = 1; row <= VerkaufszeilenAnzahl; ++row) {
    const Verkaufszeile& z = VerkaufszeileIds(row);
    // The date of a sale is three whole-number items here, not one date item like 21695.
    Add(s2, ItemKind::Integer, {z[kTag], z[kMonat], z[kJahr]});
    Add(s2, ItemKind::Amount, {z[kNennwert], z[kKaufpreis], z[kGemeinerWert]});
  }

  Add(s3, ItemKind::Static, {10433});
  Add(s3, ItemKind::Text, {21778, 22016, 21858, 22017, 21938, 22018});
  // Each year brings seventeen amounts, inputs and results alike, 51 in all; the second item of
  // the Betriebsergebnis is among them.
  for (int year = 1; year <= JahreAnzahl; ++year)
    for (UINT id : JahrIds(year)) s3.push_back({id, ItemKind::Amount});
  Add(s3, ItemKind::Amount, {22035, 22040, 22045, 22050, 22055, 22060, 22070, 21770, 22075, 22065});

  // Some values return on this page under the id they have earlier: 21725, 21745 and 21775 from
  // page 2, 22075 from page 3, and 21770 from both. An id is therefore not tied to one page.
  Add(s4, ItemKind::Amount, {21725, 21770, 22075, 22080, 22082, 22085, 22090, 22095, 22100, 22105, 22110, 22115,
                             22120, 22125, 22130, 22135, 22140, 22145});
  Add(s4, ItemKind::Percent, {21745, 21775});
  return CNLayoutDecl{{s1, s2, s3, s4}};
}

// Item 22130 is a mark here but an amount on page 4 of the form, so an id has its kind only within
// its layout.
Seite Stamm() {
  Seite s;
  Add(s, ItemKind::Mark, {22150, 22155, 22160, 22130, 22132, 22165, 22170, 22175, 22180});
  Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// The grid must keep the id 16100, under which ORMIKVerkaufDialog creates and finds it, and the
// buttons passed in must match the ids in its message map.
Seite Verkaeufe(std::initializer_list<UINT> knoepfe) {
  Seite s;
  Add(s, ItemKind::Grid, {16100});
  Add(s, ItemKind::Button, knoepfe);
  Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// The marks 21620 and 21625 are also on page 1 of the form; the two percentages appear in this
// dialog alone.
Seite Ausstattung() {
  Seite s;
  Add(s, ItemKind::Mark, {21620, 21625});
  Add(s, ItemKind::Percent, {21630, 21635});
  Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// Item 21755 also stands on page 2 of the form, while 21752 to 21754 appear only here.
Seite Organtraeger() {
  Seite s;
  Add(s, ItemKind::Amount, {21752, 21753, 21754, 21755});
  Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// The buttons 11201 and 11202 have the same ids as those of the sales dialog; each dialog's own
// message map decides what they run.
Seite Zuordnung12() {
  Seite s;
  Add(s, ItemKind::Static, {10156});
  Add(s, ItemKind::Button, {11201, 11202, IDOK, IDCANCEL});
  return s;
}

// Nothing reads this constant; initialising it installs the layouts while the program's static
// objects are set up. The id tables are local to their functions and so are ready whatever order
// the source files are initialised in. The chain stops at the first installation that returns
// false, leaving out the ones after it. Each name must equal the one its dialog asks for, such as
// *ANT.RRC in ORMIKSt18StammDialog and *ANT3.RRC in ORMIKVerkaufDialog.
[[maybe_unused]] const bool kInstalliert = Layoutdatei::Installiere({"*erb18_1.RRC"}, Formular(ErwerberzeilenAnzahl)) &&
                                           Layoutdatei::Installiere({"*erb18n_1.RRC"}, Formular(1)) &&
                                           Layoutdatei::InstalliereDialog({"*ANT.RRC"}, Stamm()) &&
                                           Layoutdatei::InstalliereDialog({"*ANT3.RRC"}, Verkaeufe({11201, 11202})) &&
                                           Layoutdatei::InstalliereDialog({"*ANT7.RRC"}, Ausstattung()) &&
                                           Layoutdatei::InstalliereDialog({"*ANT5.RRC"}, Organtraeger()) &&
                                           Layoutdatei::InstalliereDialog({"*ERB18Z12.RRC"}, Zuordnung12());

}  // namespace
