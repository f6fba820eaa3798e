// The layouts of the Ausstattungsbogen forms as the host's layout files hold them: the marks of each row of the
// form's table on its page (a row of page 0 on every page), beside the header and the page buttons.
#include <vector>

#include "esbbw2b2009/src/Ausstattungszeile.h"
#include "frame/Layoutdatei.h"

namespace {

CNLayoutDecl Formular(const std::vector<Ausstattungszeile>& zeilen, int seiten) {
  CNLayoutDecl layout;
  layout.pages.resize(static_cast<size_t>(seiten));
  for (auto& seite : layout.pages) {
    // The property's address and the building's position are shown, not typed.
    Layoutdatei::Anzeige(seite, ItemKind::Text, {10150});
    Layoutdatei::Anzeige(seite, ItemKind::Integer, {19762});
    Layoutdatei::Add(seite, ItemKind::Button, {22336, 22337, 22338, 22339, 22341});
  }
  for (const Ausstattungszeile& z : zeilen)
    for (UINT id : z.m_Marken)
      for (int p = 1; p <= seiten; ++p)
        if (z.m_Seite == p || z.m_Seite == 0) Layoutdatei::Add(layout.pages[static_cast<size_t>(p - 1)], ItemKind::Mark, {id});
  return layout;
}

[[maybe_unused]] const bool kInstalliert =
    Layoutdatei::Installiere({"*AUSSTATTUNG_1.RRC"}, Formular(Ausstattungszeilen2009(), 2)) &&
    Layoutdatei::Installiere({"*AUSSTATTUNG_2B_16_1.RRC"}, Formular(Ausstattungszeilen2016(), 2)) &&
    Layoutdatei::Installiere({"*AUSSTATTUNG_2C_16_1.RRC"}, Formular(AusstattungszeilenNichtwohnen(), 4)) &&
    Layoutdatei::Installiere({"*AUSSTATTUNG_2D_16_1.RRC"}, Formular(AusstattungszeilenSonstige(), 2));

}  // namespace
