// The road from the host's menu to the Anlage Anteilsbewertung (menu id 30241), the finder of its open form and its
// place in the print registry.
#include "esst18/src/ORMIKSt18AuswahlDialog.h"
#include "esst18/src/ORMIKSt18Document.h"
#include "esst18/src/ORMIKSt18FormView.h"
#include "frame/DruckRegister.h"
#include "frame/JumpListen.h"
#include "frame/MenueDispatch.h"
#include "frame/betrieb/AnlageBis2008.h"
#include "frame/ORMIKApp.h"

ORMIKSt18Document* ORMIKApp::GetOpenSt18Document(const ORMIKSt18* record) {
  if (!record) return nullptr;
  CDocument* doc = MenueDispatch::SucheOffen(*this, {"ORMIKSt18Document"}, [record](CDocument& d) {
    auto* st18 = dynamic_cast<ORMIKSt18Document*>(&d);
    return st18 && st18->GetORMIKSt18() == record;
  });
  // The plain cast suffices: the search accepts only documents that passed the dynamic_cast, and
  // null stays null.
  return static_cast<ORMIKSt18Document*>(doc);
}

namespace {

// The entries work through m_objAktSt18: the first sets it from the selection, the next ask
// whether it is set and whether a form already shows it, and a new document reads it when it
// opens.
const DispatchZeile kAnlageAnteilsbewertung{
    DispatchZeile::Art::Menue,
    30241,
    [](ORMIKApp& app, CWnd* parent) -> INT_PTR {
      // A refused form looks to the caller like a cancelled dialog, and the current record stays
      // as it was.
      if (AnlageBis2008::Verweigert(app, AnlageBis2008::Anlage::Anteilsbewertung)) return IDCANCEL;
      ORMIKSt18AuswahlDialog dlg("*ERB12AW.RRC", parent, app.GetSt18Set(), true, nullptr);
      INT_PTR rc = dlg.DoModal();
      // OK without a chosen line stores null here, so the check for a current record then fails.
      if (rc == IDOK) app.m_objAktSt18 = dlg.GetORMIKSt18();
      return rc;
    },
    [](ORMIKApp& app) { return app.m_objAktSt18 != nullptr; },
    [](ORMIKApp& app) -> CDocument* { return app.GetOpenSt18Document(app.m_objAktSt18); },
    [](ORMIKApp&) {
      return DispatchZiel{RUNTIME_CLASS(ORMIKSt18Document), RUNTIME_CLASS(ORMIKSt18FormView), 43, "*erbtbstd.rrc"};
    },
    JumpListSt18};

// Only the initialiser matters: it registers the entry while static objects are being set up.
[[maybe_unused]] const bool kRegistriert = MenueDispatch::Registriere(kAnlageAnteilsbewertung);

// Place 3 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(3, RUNTIME_CLASS(ORMIKSt18Document), RUNTIME_CLASS(ORMIKSt18FormView));

}  // namespace

void ORMIKApp::DruckSetORMIKSt18() { DruckRegister::Melde(*this, {3}); }
