// The layouts of the Land- und forstw. Grundbesitzwert of the law until 2008 as the host's layout files hold them:
// the four pages of the form until 2006 and from 2007, and "Auswahl des Grundbesitzes". What the form computes or
// takes from elsewhere is shown only.
#include "frame/grundbesitz/BBW20Mietzeilenlayout.h"
#include "frame/Layoutdatei.h"
#include "mfc/Messages.h"

using namespace BBW20Mietzeilen;

namespace {

using Seite = Layoutdatei::Seite;

void Ein(Seite& s, ItemKind kind, std::initializer_list<UINT> ids) { Layoutdatei::Add(s, kind, ids); }
void Aus(Seite& s, ItemKind kind, std::initializer_list<UINT> ids) { Layoutdatei::Anzeige(s, kind, ids); }

void Mietzeilen(Seite& s, bool neu, int von, int bis) { Mietzeilenlayout(s, neu, von, bis, Wohnung2007, kSeite1Bis2007); }

// The Wohnteil's land data, entered in "Angaben zum Grund und Boden".
void Bodenwert(Seite& s) {
  Aus(s, ItemKind::Mark, {18470, 18474});
  Aus(s, ItemKind::Amount, {22370, 18180, 14500});
  Ein(s, ItemKind::Button, {11165});
}

Seite Seite1(bool neu) {
  Seite s;
  Aus(s, ItemKind::Text, {16210, 10091});
  Aus(s, ItemKind::Date, {22340, 20948});
  Ein(s, ItemKind::Date, {22260, 22345});
  if (neu) Ein(s, ItemKind::Date, {22262});
  Ein(s, ItemKind::Text,
      {10097, 10100, 10098, 10099, 18100, 18115, 18110, 18120, 19628, 17006, 17008, 17018});
  Mietzeilen(s, neu, 0, neu ? kSeite1Bis2007 : kSeite1BisAlt);
  Aus(s, ItemKind::Amount, {22646, 22789, 22923});
  Ein(s, ItemKind::Mark, {17000, 17010, 17012, 17014, 17016, 18300, 18310, 18320, 18330});
  Ein(s, ItemKind::Integer, {17002, 17004});
  Ein(s, ItemKind::Button, {11170, 23264, 23266});
  if (neu) Bodenwert(s);
  return s;
}

Seite Seite2(bool neu) {
  Seite s;
  Aus(s, ItemKind::Mark, {18220, 18478, 18424, 18426});
  Aus(s, ItemKind::Date, {17022});
  Aus(s, ItemKind::Amount, {22390, 18210, 14501});
  if (!neu) Ein(s, ItemKind::Date, {22262});
  Ein(s, ItemKind::Date, {17024});
  Ein(s, ItemKind::Text, {17007, 17009, 17019});
  Mietzeilen(s, neu, neu ? kSeite1Bis2007 : kSeite1BisAlt, neu ? kZeilen2007 : kZeilenAlt);
  Aus(s, ItemKind::Amount, {22644, 22787, 22921});
  Ein(s, ItemKind::Amount, {22240, 22245, 22242, 22247});
  Aus(s, ItemKind::Percent, {22255, 22257});
  if (neu) {
    Ein(s, ItemKind::Amount, {22250, 22252});
    Ein(s, ItemKind::Integer, {22260, 22262});
  }
  Ein(s, ItemKind::Mark, {17011, 17013, 17015, 17017, 18302, 18312, 18322, 18331, 18422, 18423});
  Ein(s, ItemKind::Integer, {17003, 17005});
  Ein(s, ItemKind::Button, {11172, 11167});
  if (!neu) Bodenwert(s);
  return s;
}

Seite Seite3(bool neu) {
  Seite s;
  Ein(s, ItemKind::Mark, {22205, 22210, 22215, 22220, 18422, 18423, 22270, 22275, 10012, 10013, 22945, 22950,
                          22955, 22960, 22965, 22970, 22975, 22982, 22984, 14315, 14317, 14319, 14321, 18332, 18334,
                          18336, 18338, 18352, 18354, 18356, 18358});
  Ein(s, ItemKind::Date, {20572});
  Ein(s, ItemKind::Integer, {21485, 21490});
  Ein(s, ItemKind::Percent, {10015});
  Ein(s, ItemKind::Amount, {22980, 14323, 14325, 14327, 14329, 14331, 14333, 14335, 14337, 14339, 14341, 14343,
                            14345, 14347, 14349, 14351, 22265});
  if (!neu) {
    Ein(s, ItemKind::Amount, {22250, 22252});
    Ein(s, ItemKind::Integer, {22260, 22262});
  }
  return s;
}

Seite Seite4() {
  Seite s;
  Aus(s, ItemKind::Text, {14794});
  Ein(s, ItemKind::Amount, {14353, 14355, 14357, 14359, 14361, 14427});
  for (UINT id = 14365; id <= 14417; id += 4) {
    Ein(s, ItemKind::Amount, {id});
    Aus(s, ItemKind::Mark, {id - 2});
  }
  Ein(s, ItemKind::Mark, {14419, 14421, 14423, 14425, 14429, 14431, 14433, 14435});
  Ein(s, ItemKind::Button, {14437});
  return s;
}

CNLayoutDecl Formular(bool neu) { return CNLayoutDecl{{Seite1(neu), Seite2(neu), Seite3(neu), Seite4()}}; }

Seite Grundbesitz() {
  Seite s;
  // Marks, not radios: the layout lets several be ticked, and saving takes the last.
  Layoutdatei::Add(s, ItemKind::Mark, {22190, 22195, 22200});
  Layoutdatei::Add(s, ItemKind::Combo, {22205});
  Layoutdatei::Add(s, ItemKind::Amount, {21485, 21490, 22235, 16260});
  Layoutdatei::Add(s, ItemKind::Button, {IDOK, IDCANCEL});
  return s;
}

// "Angaben zur Zu- und Verpachtung": per Wirtschaftsgut the marks and shares leased in, then leased out.
Seite ZuVerpachtung() {
  Seite s;
  Layoutdatei::Add(s, ItemKind::Combo, {10009});
  Layoutdatei::Add(s, ItemKind::Button, {11202, IDOK, IDCANCEL});
  for (UINT erstes : {14760u, 14767u, 14776u, 14785u}) {
    // The leased-out block follows three ids on, or five from the second Wirtschaftsgut on.
    const UINT aus = erstes == 14760 ? erstes + 3 : erstes + 5;
    Layoutdatei::Add(s, ItemKind::Mark, {erstes, aus});
    Layoutdatei::Add(s, ItemKind::Percent, {erstes + 1, erstes + 2, aus + 1, aus + 2});
  }
  return s;
}

[[maybe_unused]] const bool kInstalliert = Layoutdatei::Installiere({"*BBW20_1.RRC"}, Formular(false)) &&
                                           Layoutdatei::Installiere({"*LAND_1.RRC"}, Formular(true)) &&
                                           Layoutdatei::InstalliereDialog({"*BBWALA.RRC"}, Grundbesitz()) &&
                                           Layoutdatei::InstalliereDialog({"*BBW20_h.RRC"}, ZuVerpachtung());

}  // namespace
