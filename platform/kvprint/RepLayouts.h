// The host's report layouts: a layout is open unless a test or the demo declares its objects.
#pragma once
#include <string>
#include <vector>

struct RepObjDecl {
  std::string name;
  int hoehe = 1;  // lines the object's own texts take on a page
  std::vector<RepObjDecl> kinder;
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

  static void Declare(const std::string& name, RepLayoutDecl layout);
  static void Forget(const std::string& name);
  static void ForgetAll();
  // The declared layout of that name (names compare without case), null for an open layout.
  static const RepLayoutDecl* Find(const std::string& name);
};
