// The host's layout files. The module installs its layouts when the library starts, as the host's layout files
// hold them; from then on a layout that is neither installed nor declared is missing and does not open. Before
// anything is installed (the platform's own tests) a layout of no declaration is open: its items come into being
// on first use. A test may declare a layout of its own over an installed one.
#pragma once
#include <map>
#include <string>
#include <vector>
#include "kvform32/CNItemBase.h"

struct CNItemDecl {
  UINT id;
  ItemKind kind;
  int layer = 0;
  // Drawn read-only: the item shows what the form puts there and takes no typing.
  bool displayOnly = false;
};

struct CNLayoutDecl {
  // Page n (counted from 1) is pages[n - 1].
  std::vector<std::vector<CNItemDecl>> pages;
  // The layout of a form view (pages of a form), not of a dialog.
  bool form = false;
};

class CNLayouts {
 public:
  // A layout file of the module; returns true so that a family can install its layouts from a static.
  static bool Install(const std::string& name, CNLayoutDecl layout);
  // The installed layouts' names, upper case, in order.
  static std::vector<std::string> InstalledNames();
  // Whether a layout of no declaration is open: only while no layout file is installed.
  static bool OpenAllowed();

  // A test's own layout; it goes before an installed one of the same name.
  static void Declare(const std::string& name, CNLayoutDecl layout);
  static void Forget(const std::string& name);
  // Forgets every layout a test declared; the installed ones stay.
  static void ForgetAll();
  // The layout of that name (names compare without case), null for an open or missing layout.
  static const CNLayoutDecl* Find(const std::string& name);
};
