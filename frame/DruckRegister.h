// The module's printable pairs of document and view in their fixed places: each family fills its places from its
// own folder when the library starts, and the module object hands them to the host's form handler.
#pragma once
#include <initializer_list>

struct CRuntimeClass;
class SteuerModul;

class DruckRegister {
 public:
  static constexpr int kPlaetze = 24;
  // Fills the place (1 to kPlaetze) with the pair; returns true so that a family can fill it from a static.
  static bool Belege(int platz, CRuntimeClass* dokument, CRuntimeClass* view);
  // Registers the pairs of the places, in the order given; an empty place registers nothing.
  static void Melde(SteuerModul& modul, std::initializer_list<int> plaetze);
  // Registers every filled place in place order.
  static void MeldeAlle(SteuerModul& modul);
};
