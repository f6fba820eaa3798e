// The layout of the form LAFO09 as the host's layout file holds it: eight pages, each area item with the three items
// after it (its print split into ha, ar and m², shown only), the results and marks the record or a dialog sets
// shown only.
#include <initializer_list>

#include "esbbw202009/src/LaFo09ItemIds.h"
#include "esbbw202009/src/ORMIKBBW202009FormView.h"
#include "esbbw202009/src/ORMIKBBW202009StammDialog.h"
#include "esbbw202009/src/ORMIKBBW202009ZuordnungBBW2Dialog.h"
#include "esbbw202009/src/ORMIKMindestwertVerbindlichkeitenDialog.h"
#include "esbbw202009/src/ORMIKVerkehrswertGutachtenDialog.h"
#include "frame/Layoutdatei.h"

using namespace LaFo09ItemIds;

namespace {

using Seite = Layoutdatei::Seite;

void Ein(Seite& s, ItemKind kind, std::initializer_list<UINT> ids) { Layoutdatei::Add(s, kind, ids); }
void Aus(Seite& s, ItemKind kind, std::initializer_list<UINT> ids) { Layoutdatei::Anzeige(s, kind, ids); }
void Ein(Seite& s, ItemKind kind, UINT id) { Layoutdatei::Add(s, kind, {id}); }

// The print split of an area: ha, ar and m² from `ha`.
void Teilung(Seite& s, UINT ha) { Aus(s, ItemKind::Integer, {ha, ha + 1, ha + 2}); }
// An area typed into its item, printed split into the items from `split` (0: the three after it).
void Flaeche(Seite& s, UINT id, UINT split = 0) {
  Ein(s, ItemKind::Amount, id);
  Teilung(s, split ? split : Split(id));
}
// An area total the record computes, printed split as well.
void Summe(Seite& s, UINT id) {
  Aus(s, ItemKind::Amount, {id});
  Teilung(s, Split(id));
}

Seite Seite1() {
  Seite s;
  Aus(s, ItemKind::Text, {16210, 10091});
  Aus(s, ItemKind::Date, {20948});
  Ein(s, ItemKind::Text, {10097, 10100, 10098, 10099, 18100, 18115, 18110, 18120, 19628});
  Ein(s, ItemKind::Amount, {19691, 19692, 19703, 19704, 15450, 20602});
  Flaeche(s, 15400);
  Flaeche(s, 15404);
  Ein(s, ItemKind::Percent, {19690, 19702});
  Ein(s, ItemKind::Mark, {17000, 15451, 15452, 15453, 15454, 15455, 15456, 22970, 22975, 22982, 22984});
  // The valuation path of the master data, the registers, the links and the linked return's values.
  Aus(s, ItemKind::Mark, {15390, 15393, 14317, 14315, 15367, 15366, 15369, 15368, 15408, 15409, 15410, 15411, 15412,
                          15413, 15457, 15458, 18300, 18310, 17012, 17010, 15460, 15459, 17013, 17011, 15463, 15462});
  Aus(s, ItemKind::Amount, {22350, 15461, 22390, 15464});
  Aus(s, ItemKind::Text, {22372, 22392});
  Ein(s, ItemKind::Button, {11210, 11211, 11212, 11213, 11215, 11216, 11217});
  return s;
}

Seite Seite2() {
  Seite s;
  Summe(s, 15478);
  Summe(s, 15490);
  for (UINT id : {15470u, 15474u, 15482u, 15486u}) Flaeche(s, id);
  for (int k = 0; k < Kulturen; ++k) Flaeche(s, Kultur(k));
  for (UINT id : {15610u, 15614u, 15618u}) Flaeche(s, id);
  return s;
}

Seite Seite3() {
  Seite s;
  Summe(s, 15658);
  Ein(s, ItemKind::Mark, {14423, 14425, 15714, 15713});
  Flaeche(s, 15650);
  Flaeche(s, 15654);
  for (int b = 0; b < Baumarten; ++b)
    for (int e = 0; e < Ertragsklassen; ++e) Flaeche(s, BaumartFlaeche(b, e));
  Flaeche(s, 14351, 15710);
  for (UINT id : Tiere()) Ein(s, ItemKind::Amount, id);
  return s;
}

Seite Seite4() {
  Seite s;
  for (UINT id : {15658u, 15723u, 15858u}) Summe(s, id);
  Ein(s, ItemKind::Mark, {15849, 15848});
  Flaeche(s, 15715);
  Flaeche(s, 15719);
  // Printed, these show their split as text in the item itself.
  for (int b = 0; b < Baumarten; ++b)
    for (int a = 1; a <= Altersklassen; ++a)
      for (int e = 0; e < Ertragsklassen; ++e) Ein(s, ItemKind::Amount, BaumartAltersklasse(b, a, e));
  Ein(s, ItemKind::Amount, 15847);
  for (UINT id : {15850u, 15854u, 15862u, 15866u, 15870u}) Flaeche(s, id);
  return s;
}

Seite Seite5() {
  Seite s;
  for (UINT id : {15858u, 15882u, 15908u, 16083u, 15944u, 15980u}) Summe(s, id);
  Ein(s, ItemKind::Mark, {15899, 15898});
  for (UINT id : {15874u, 15878u, 15886u, 15890u, 15894u, 15900u, 15904u}) Flaeche(s, id);
  for (int k = 0; k < GaertnerischeNutzungen; ++k) Flaeche(s, EigentumsflaecheGartenbau(k));
  Flaeche(s, 15936);
  Flaeche(s, 15940);
  for (int k = 0; k < GaertnerischeNutzungen; ++k) Flaeche(s, BesatzkapitalflaecheGartenbau(k));
  for (UINT id : {15972u, 15976u, 15988u, 15984u, 15992u}) Flaeche(s, id);
  return s;
}

Seite Seite6() {
  Seite s;
  Summe(s, 15980);
  Summe(s, 16004);
  for (UINT id : {15996u, 16000u, 16021u, 16017u, 16025u}) Flaeche(s, id);
  for (int k = 0; k < SonstigeNutzungen; ++k) {
    Ein(s, ItemKind::Amount, EigentumsflaecheSonstigeNutzung()[k]);
    Ein(s, ItemKind::Amount, ReingewinnSonstigeNutzung()[k]);
    Ein(s, ItemKind::Amount, BesatzkapitalSonstigeNutzung()[k]);
  }
  for (int k = 0; k < Nebenbetriebe; ++k) Ein(s, ItemKind::Amount, {ReingewinnNebenbetrieb(k), BesatzkapitalNebenbetrieb(k)});
  Flaeche(s, 14355, 16048);
  Flaeche(s, 14353, 16045);
  Flaeche(s, 16051);
  Flaeche(s, 16055);
  Flaeche(s, 16059);
  Flaeche(s, 16063);
  Flaeche(s, 16067);
  Flaeche(s, 18442, 16072);
  Flaeche(s, 16075);
  Flaeche(s, 16079);
  return s;
}

Seite Seite7() {
  Seite s;
  for (UINT id : ErgebnisVieheinheitenSeite7()) Aus(s, ItemKind::Amount, {id});
  Aus(s, ItemKind::Amount, {16135, 15461, 16138, 15464});
  for (UINT id : {16087u, 16091u, 16095u, 16101u, 16109u, 16105u, 16113u, 16118u, 16122u, 16126u}) Flaeche(s, id);
  Ein(s, ItemKind::Amount, {16117, 16133, 16134, 16136, 16137, 16139, 16140, 19715, 19716});
  for (UINT id : EingabeVieheinheitenSeite7()) Ein(s, ItemKind::Amount, id);
  Ein(s, ItemKind::Percent, {19714, 16130, 16131, 16132});
  return s;
}

Seite Seite8() {
  Seite s;
  for (UINT id : ErgebnisSeite8()) Aus(s, ItemKind::Amount, {id});
  for (UINT id : EingabeVieheinheitenSeite8()) Ein(s, ItemKind::Amount, id);
  return s;
}

// "Auswahl des Grundbesitzes", the same items in the layout of the 2009 and of the 2012 edition.
Seite Stamm() {
  Seite s;
  Ein(s, ItemKind::Amount, {21485, 21490, 22235, 16260, 19627});
  Ein(s, ItemKind::Mark, {15390, 15391, 15392, 15393, 20820, 20822});
  Ein(s, ItemKind::Combo, {15394, 15395});
  Ein(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// The links to real-estate returns with the twelve entries of the selected one.
Seite Verbindungen() {
  Seite s;
  Ein(s, ItemKind::List, 20010);
  Ein(s, ItemKind::Amount, {19691, 19692, 22350, 15461, 19703, 19704, 22390, 15464});
  Ein(s, ItemKind::Mark, {17010, 17011});
  Ein(s, ItemKind::Text, {22372, 22392});
  Ein(s, ItemKind::Button, {11201, 11202, IDOK, IDCANCEL});
  return s;
}

Seite Betraege(std::initializer_list<UINT> ids) {
  Seite s;
  Ein(s, ItemKind::Amount, ids);
  Ein(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

[[maybe_unused]] const bool kInstalliert =
    Layoutdatei::Installiere(
        {ORMIKBBW202009FormView::kLayout},
        CNLayoutDecl{{Seite1(), Seite2(), Seite3(), Seite4(), Seite5(), Seite6(), Seite7(), Seite8()}}) &&
    Layoutdatei::InstalliereDialog({ORMIKBBW202009StammDialog::kLayout}, Stamm()) &&
    Layoutdatei::InstalliereDialog({ORMIKBBW202009ZuordnungBBW2Dialog::kLayout}, Verbindungen()) &&
    Layoutdatei::InstalliereDialog({ORMIKBBW202009StammDialog::kLayout12}, Stamm()) &&
    Layoutdatei::InstalliereDialog({ORMIKVerkehrswertGutachtenDialog::kLayout}, Betraege({22980, 15465, 20644})) &&
    Layoutdatei::InstalliereDialog({ORMIKMindestwertVerbindlichkeitenDialog::kLayout},
                                   Betraege({16230, 16231, 16232, 16233, 16234, 16235, 16236, 16237}));

}  // namespace
