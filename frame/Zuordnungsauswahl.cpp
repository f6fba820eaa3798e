/*
 * Keeps one function pointer for each of three selections and forwards each call to the one
 * registered. The pointers live in function-local statics, so a registration that runs during
 * static initialization already finds them. A second registration of the same type replaces the
 * first.
 */
#include "frame/Zuordnungsauswahl.h"

#include "mfc/Messages.h"

namespace {
Zuordnungsauswahl::St12Lauf& St12Eintrag() {
  static Zuordnungsauswahl::St12Lauf lauf = nullptr;
  return lauf;
}
Zuordnungsauswahl::St18Lauf& St18Eintrag() {
  static Zuordnungsauswahl::St18Lauf lauf = nullptr;
  return lauf;
}
Zuordnungsauswahl::BBW2Lauf& BBW2Eintrag() {
  static Zuordnungsauswahl::BBW2Lauf lauf = nullptr;
  return lauf;
}
}  // namespace

bool Zuordnungsauswahl::Registriere(St12Lauf lauf) {
  St12Eintrag() = lauf;
  return true;
}

bool Zuordnungsauswahl::Registriere(St18Lauf lauf) {
  St18Eintrag() = lauf;
  return true;
}

bool Zuordnungsauswahl::Registriere(BBW2Lauf lauf) {
  BBW2Eintrag() = lauf;
  return true;
}

INT_PTR Zuordnungsauswahl::BBW2(const char* layout, CWnd* parent, ORMIKBBW2Set* set, ORMIKBBW2*& gewaehlt) {
  // Cleared before the call, so the caller never reads a stale pointer when nothing is registered
  // and IDCANCEL comes back.
  gewaehlt = nullptr;
  return BBW2Eintrag() ? BBW2Eintrag()(layout, parent, set, gewaehlt) : IDCANCEL;
}

INT_PTR Zuordnungsauswahl::St12(CWnd* parent, ORMIKSt12Set* set, ORMIKSt12* zuordnung, ORMIKSt12*& gewaehlt) {
  gewaehlt = nullptr;
  return St12Eintrag() ? St12Eintrag()(parent, set, zuordnung, gewaehlt) : IDCANCEL;
}

INT_PTR Zuordnungsauswahl::St18(CWnd* parent, ORMIKSt18Set* set, ORMIKSt12* zuordnung, ORMIKSt18*& gewaehlt) {
  gewaehlt = nullptr;
  return St18Eintrag() ? St18Eintrag()(parent, set, zuordnung, gewaehlt) : IDCANCEL;
}
