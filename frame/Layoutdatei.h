// The module's layout files as the host keeps them: each family declares the pages and items of the forms and
// dialogs it opens once, in its own folder, and installs them when the library starts; the desk and the tests open
// the same layouts.
#pragma once
#include <initializer_list>
#include <vector>

#include "kvform32/CNLayouts.h"

class Layoutdatei {
 public:
  using Seite = std::vector<CNItemDecl>;

  // Adds the items of one kind to the page; an id the page already has keeps its first kind.
  static void Add(Seite& seite, ItemKind kind, std::initializer_list<UINT> ids, int layer = 0);
  // Adds items that only show what the form computes or takes from elsewhere: they are drawn disabled.
  static void Anzeige(Seite& seite, ItemKind kind, std::initializer_list<UINT> ids, int layer = 0);
  // Installs the form layout under each of the names; returns true so that a family can install from a static.
  static bool Installiere(std::initializer_list<const char*> namen, const CNLayoutDecl& layout);
  // A dialog of one page.
  static bool InstalliereDialog(std::initializer_list<const char*> namen, const Seite& seite);
};
