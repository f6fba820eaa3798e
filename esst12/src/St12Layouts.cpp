// The layouts of the Anlage Betriebsvermögen as the host's layout files hold them: the four pages of the form
// until 2006 and from 2007.
#include <initializer_list>

#include "frame/Layoutdatei.h"
#include "frame/betrieb/St12Bilanzzeilen.h"

namespace {

using Seite = Layoutdatei::Seite;

void Add(Seite& s, ItemKind kind, std::initializer_list<UINT> ids, int layer = 0) { Layoutdatei::Add(s, kind, ids, layer); }
void Anzeige(Seite& s, ItemKind kind, std::initializer_list<UINT> ids) { Layoutdatei::Anzeige(s, kind, ids); }

// The balance lines from item `ab` up to `bis`, both columns.
void Bilanz(Seite& s, UINT ab, UINT bis) {
  for (const St12Bilanzzeilen::Zeile& z : St12Bilanzzeilen::Bilanz()) {
    UINT erstes = z.itemStB ? z.itemStB : z.itemBewG;
    if (erstes < ab || erstes > bis) continue;
    if (z.itemStB) s.push_back({z.itemStB, ItemKind::Amount});
    s.push_back({z.itemBewG, ItemKind::Amount});
  }
}

CNLayoutDecl Formular() {
  Seite s1;
  // The header comes from the case, whether there is an Anlage Aufteilung from the record.
  Anzeige(s1, ItemKind::Text, {16210, 10091, 19210});
  Anzeige(s1, ItemKind::Date, {20948});
  Anzeige(s1, ItemKind::Mark, {13205, 13210, 16015, 16016});
  // The acquirer rows and the Aufteilung count of the old form, shown from the acquirer list; the new form draws
  // them too, left empty.
  Anzeige(s1, ItemKind::Text, {20920, 20922, 20923, 20950, 20925, 20927, 20928, 20955, 20930, 20932, 20933, 20960});
  Anzeige(s1, ItemKind::Amount, {20935});
  Anzeige(s1, ItemKind::Integer, {20980});
  Add(s1, ItemKind::Text, {10093, 20915, 10094, 10096, 10097, 10100, 10092, 10165, 20995});
  Add(s1, ItemKind::Date, {20963});
  Add(s1, ItemKind::Mark, {20985, 20990});
  Add(s1, ItemKind::Button, {11125});

  Seite s2;
  // Results, and the counts of the linked properties, participations and shares with their marks.
  Anzeige(s2, ItemKind::Amount, {21037, 21038, 21067, 21157, 21158, 21182, 21183});
  Anzeige(s2, ItemKind::Integer, {16415, 16451, 16452, 16453, 16454});
  Anzeige(s2, ItemKind::Mark, {16400, 16401, 16402, 16403, 16404, 16410, 16411, 16412, 16413, 16414});
  // The participation and share counts of the new form; the old form draws them too, left empty.
  Anzeige(s2, ItemKind::Integer, {16475, 16516});
  Anzeige(s2, ItemKind::Mark, {16460, 16470, 16512, 16514});
  Add(s2, ItemKind::Mark, {16270, 16275});
  Add(s2, ItemKind::Button, {10253, 10261, 10263});
  Bilanz(s2, 0, 21184);

  Seite s3;
  Add(s3, ItemKind::Static, {10433});
  Anzeige(s3, ItemKind::Amount, {21212, 21213, 21275, 21280, 21300, 21410, 21415});
  Bilanz(s3, 21185, 21499);

  Seite s4;
  Anzeige(s4, ItemKind::Amount, {21417, 21470, 21475});
  Add(s4, ItemKind::Amount, {21418, 21419, 21420, 21425, 21430, 21435, 21440, 21445, 21450, 21455, 21460,
                             21465, 21470, 21475});
  return CNLayoutDecl{{s1, s2, s3, s4}};
}

[[maybe_unused]] const bool kInstalliert = Layoutdatei::Installiere({"*erb12_1.RRC", "*erb12n_1.RRC"}, Formular());

}  // namespace
