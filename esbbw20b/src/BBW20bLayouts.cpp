// The layouts of the Grundstück Einlageblatt of the agricultural return until 2008 as the host's layout files hold
// them: the two pages until 2006 and from 2007. What the form computes or takes from the return is shown only.
#include "frame/Layoutdatei.h"
#include "frame/grundbesitz/BBW20Mietzeilenlayout.h"

using namespace BBW20Mietzeilen;

namespace {

using Seite = Layoutdatei::Seite;

void Ein(Seite& s, ItemKind kind, std::initializer_list<UINT> ids) { Layoutdatei::Add(s, kind, ids); }
void Aus(Seite& s, ItemKind kind, std::initializer_list<UINT> ids) { Layoutdatei::Anzeige(s, kind, ids); }

// The answers of the Betriebswohnungen: on page 1 from 2007, on page 2 before.
void AntwortenBetriebswohnungen(Seite& s) {
  Ein(s, ItemKind::Mark, {17011, 17013, 17015, 17017, 18302, 18312, 18322, 18331});
}

Seite Seite1(bool neu) {
  Seite s;
  // The tax office, file number and tax number are the case's, the sheet's number the selection's.
  Aus(s, ItemKind::Text, {16210, 10091, 10092});
  Aus(s, ItemKind::Integer, {19762});
  Aus(s, ItemKind::Mark, {18470, 18474, 18220, 18478});
  Aus(s, ItemKind::Date, {22340, 17022});
  Aus(s, ItemKind::Amount, {22370, 18180, 14500, 22646, 22789, 22923});
  Ein(s, ItemKind::Mark, {17010, 17012, 17014, 17016, 18300, 18310, 18320, 18330, 22982, 22984});
  if (neu) AntwortenBetriebswohnungen(s);
  Ein(s, ItemKind::Integer, {17002, 17004, 17003, 17005});
  Ein(s, ItemKind::Date, {22260, 22345, 22262, 17024});
  Ein(s, ItemKind::Text, {17006, 17008, 17018, 17007});
  if (neu) Ein(s, ItemKind::Text, {17019});
  Mietzeilenlayout(s, neu, 0, neu ? kSeite1Einlageblatt2007 : kSeite1BisAlt, Einlageblatt2007,
                   kSeite1Einlageblatt2007);
  Ein(s, ItemKind::Button, {11170, 11172, 11165});
  return s;
}

Seite Seite2(bool neu) {
  Seite s;
  Ein(s, ItemKind::Static, {10433});
  Aus(s, ItemKind::Amount, {22390, 18210, 14501, 22644, 22787, 22921});
  Aus(s, ItemKind::Percent, {22255, 22257});
  Aus(s, ItemKind::Mark, {18424, 18426});
  Ein(s, ItemKind::Mark, {22205, 22210, 22215, 22220, 18422, 18423, 22982, 22984, 22270, 22275, 10012, 10013, 22945,
                          22950, 22955, 22960, 22965, 22970, 22975});
  if (!neu) {
    AntwortenBetriebswohnungen(s);
    Ein(s, ItemKind::Text, {17019});
  }
  Ein(s, ItemKind::Date, {20572});
  Ein(s, ItemKind::Integer, {21485, 21490, 22260, 22262});
  Ein(s, ItemKind::Percent, {10015});
  Ein(s, ItemKind::Amount, {22980, 22240, 22242, 22245, 22247, 22250, 22252, 22265});
  Ein(s, ItemKind::Button, {11167});
  Mietzeilenlayout(s, neu, neu ? kSeite1Einlageblatt2007 : kSeite1BisAlt, neu ? kZeilenEinlageblatt2007 : kZeilenAlt,
                   Einlageblatt2007, kSeite1Einlageblatt2007);
  return s;
}

CNLayoutDecl Formular(bool neu) { return CNLayoutDecl{{Seite1(neu), Seite2(neu)}}; }

[[maybe_unused]] const bool kInstalliert = Layoutdatei::Installiere({"*BBW20b_1.RRC"}, Formular(false)) &&
                                           Layoutdatei::Installiere({"*BBW20bN_1.RRC"}, Formular(true));

}  // namespace
