// Builds persistent objects by their persistent class name, as the case database does when it loads a file.
#pragma once
#include <string>
#include <vector>

class PtBase;
class PtObject;

class PtFactory {
 public:
  using Make = PtObject* (*)(PtBase*);
  // Registers the class under its persistent name; a later registration of the same name replaces it.
  static void Register(const char* className, Make make);
  // A new object of the class on the database, null for a name nobody registered.
  static PtObject* Create(const std::string& className, PtBase* base);
  static bool Knows(const std::string& className);
  // Every registered name, in order.
  static std::vector<std::string> Names();
};

// PT_REGISTER_CLASS(ORMIKBBW2): builds the class by its name once its library is loaded.
#define PT_REGISTER_CLASS(cls)                                                                        \
  [[maybe_unused]] static const bool ptRegistered_##cls =                                                           \
      (PtFactory::Register(#cls, [](PtBase* base) -> PtObject* { return new cls(base); }), true)
