/*
 * Builds pages from lists of item ids and installs the finished layouts under one or more names.
 * Add and Anzeige differ only in the display flag they pass to Hinzu.
 */
#include "frame/Layoutdatei.h"

#include <algorithm>

namespace {
void Hinzu(Layoutdatei::Seite& seite, ItemKind kind, std::initializer_list<UINT> ids, int layer, bool anzeige) {
  // The page is searched again for each id, so repeats within one list are dropped too: {0, 5, 5}
  // adds a single 5.
  for (UINT id : ids)
    if (id && std::none_of(seite.begin(), seite.end(), [id](const CNItemDecl& d) { return d.id == id; }))
      seite.push_back({id, kind, layer, anzeige});
}
}  // namespace

void Layoutdatei::Add(Seite& seite, ItemKind kind, std::initializer_list<UINT> ids, int layer) {
  Hinzu(seite, kind, ids, layer, false);
}

void Layoutdatei::Anzeige(Seite& seite, ItemKind kind, std::initializer_list<UINT> ids, int layer) {
  Hinzu(seite, kind, ids, layer, true);
}

bool Layoutdatei::Installiere(std::initializer_list<const char*> namen, const CNLayoutDecl& layout) {
  // The form flag is set on a copy, whatever the caller's layout says.
  CNLayoutDecl formular = layout;
  formular.form = true;
  for (const char* name : namen) CNLayouts::Install(name, formular);
  return true;
}

bool Layoutdatei::InstalliereDialog(std::initializer_list<const char*> namen, const Seite& seite) {
  for (const char* name : namen) CNLayouts::Install(name, CNLayoutDecl{{seite}});
  return true;
}
