// The property selection in mode 0, registered for the link dialogs of the business annexes.
#include "frame/Zuordnungsauswahl.h"
#include "frame/grundbesitz/ORMIKBBW2AuswahlDialog.h"

namespace {
INT_PTR Zuordnen(const char* layout, CWnd* parent, ORMIKBBW2Set* set, ORMIKBBW2*& gewaehlt) {
  ORMIKBBW2AuswahlDialog auswahl(layout, parent, set, 0);
  INT_PTR rc = auswahl.DoModal();
  gewaehlt = rc == IDOK ? auswahl.GetORMIKBBW2() : nullptr;
  return rc;
}
[[maybe_unused]] const bool kRegistriert = Zuordnungsauswahl::Registriere(&Zuordnen);
}  // namespace
