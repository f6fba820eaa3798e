// The selection of Anlagen Anteilsbewertung in link mode, registered for the link dialogs of the Anlage
// Betriebsvermögen.
#include "esst18/src/ORMIKSt18AuswahlDialog.h"
#include "frame/Zuordnungsauswahl.h"

namespace {
INT_PTR Zuordnen(CWnd* parent, ORMIKSt18Set* set, ORMIKSt12* zuordnung, ORMIKSt18*& gewaehlt) {
  ORMIKSt18AuswahlDialog auswahl("*ERB12AW.RRC", parent, set, false, zuordnung);
  INT_PTR rc = auswahl.DoModal();
  gewaehlt = rc == IDOK ? auswahl.GetORMIKSt18() : nullptr;
  return rc;
}
[[maybe_unused]] const bool kRegistriert = Zuordnungsauswahl::Registriere(&Zuordnen);
}  // namespace
