// The flow from a menu command or work id to a form, one flow for every row the families registered.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "frame/DispatchZeile.h"

class CDocument;
class ORMIKApp;

class MenueDispatch {
 public:
  // Called once per row when the library starts; returns true so that a row can register from a static.
  static bool Registriere(const DispatchZeile& zeile);
  // The registered row of that kind and id, null when no family handles it.
  static const DispatchZeile* Finde(DispatchZeile::Art art, unsigned long id);
  // The ids of every registered row of that kind, in the order registered.
  static std::vector<unsigned long> Ids(DispatchZeile::Art art);
  // Selection, current records, activation of the open document or a new one; the host's answer is always 0.
  static int Ausfuehren(ORMIKApp& app, const DispatchZeile& zeile);
  // Whether the case is of the 2016 edition (its version matches that of 2016 or a later one).
  static bool Ausgabe2016(ORMIKApp& app);
  // The first open document of the class names, in their order, that `passt`; null entries are skipped.
  static CDocument* SucheOffen(ORMIKApp& app, std::initializer_list<const char*> klassen,
                               const std::function<bool(CDocument&)>& passt);
};
