// The selection of Anlagen Betriebsvermögen in link mode, registered for the link dialogs of the other family.
#include "esst12/src/ORMIKSt12AuswahlDialog.h"
#include "frame/Zuordnungsauswahl.h"

namespace {
INT_PTR Zuordnen(CWnd* parent, ORMIKSt12Set* set, ORMIKSt12* zuordnung, ORMIKSt12*& gewaehlt) {
  ORMIKSt12AuswahlDialog auswahl("*ERB12AW.RRC", parent, set, false, zuordnung);
  INT_PTR rc = auswahl.DoModal();
  gewaehlt = rc == IDOK ? auswahl.GetORMIKSt12() : nullptr;
  return rc;
}
[[maybe_unused]] const bool kRegistriert = Zuordnungsauswahl::Registriere(&Zuordnen);
}  // namespace
