// The host's layout files: a layout is open unless a test or the demo declares its pages and items.
#pragma once
#include <map>
#include <string>
#include <vector>
#include "kvform32/CNItemBase.h"

struct CNItemDecl {
  UINT id;
  ItemKind kind;
  int layer = 0;
};

struct CNLayoutDecl {
  // Page n (counted from 1) is pages[n - 1].
  std::vector<std::vector<CNItemDecl>> pages;
};

class CNLayouts {
 public:
  static void Declare(const std::string& name, CNLayoutDecl layout);
  static void Forget(const std::string& name);
  static void ForgetAll();
  // The declared layout of that name (names compare without case), null for an open layout.
  static const CNLayoutDecl* Find(const std::string& name);
};
