// The host's report layouts: a layout is open unless a test or the demo declares its objects.
#pragma once
#include <string>
#include <vector>

struct RepObjDecl {
  RepObjDecl(std::string n, int h = 1, std::vector<RepObjDecl> k = {}, std::string t = {}, int b = 0, int z = 0)
      : name(std::move(n)), hoehe(h), kinder(std::move(k)), text(std::move(t)), breite(b), zeile(z) {}

  std::string name;
  int hoehe = 1;  // lines the object's own texts take on a page, at least
  std::vector<RepObjDecl> kinder;
  std::string text;  // fixed text of the layout, shown where the printout sets none
  int breite = 0;    // characters before a line wraps; 0 the standard width
  // The line of its object on which a field stands: fields of one object on the same line stand side by side.
  int zeile = 0;
};

struct RepLayoutDecl {
  int seitenhoehe = 60;  // lines of a page between header and footer
  // Open: objects that are not declared still come into being on first use (with height 1).
  bool offen = false;
  std::vector<RepObjDecl> objekte;
};

class RepLayouts {
 public:
  static constexpr int StandardSeitenhoehe = 60;
  // Width of a text field that the layout gives none (every field of an open layout).
  static constexpr int StandardBreite = 80;

  static void Declare(const std::string& name, RepLayoutDecl layout);
  static void Forget(const std::string& name);
  static void ForgetAll();
  // The declared layout of that name (names compare without case), null for an open layout.
  static const RepLayoutDecl* Find(const std::string& name);
};
