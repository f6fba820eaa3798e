// The road from the host's menu to the Anlage Grundstückswert (menu id 30253) and the finder of its open form.
#include "esbbw2/src/ORMIKBBW22016Document.h"
#include "esbbw2/src/ORMIKBBW22016FormView.h"
#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "frame/DruckRegister.h"
#include "frame/JumpListen.h"
#include "frame/MenueDispatch.h"
#include "frame/ORMIKApp.h"
#include "frame/grundbesitz/ORMIKBBW2AuswahlDialog.h"

// Matches by the address of the record, not by its contents, and searches the class names of both
// editions. A null record gives null at once.
ORMIKBBW2Document* ORMIKApp::GetOpenBBW2Document(const ORMIKBBW2* record) {
  if (!record) return nullptr;
  CDocument* doc = MenueDispatch::SucheOffen(*this, {"ORMIKBBW2Document", "ORMIKBBW22016Document"},
                                             [record](CDocument& d) {
                                               auto* bbw2 = dynamic_cast<ORMIKBBW2Document*>(&d);
                                               return bbw2 && bbw2->GetORMIKBBW2() == record;
                                             });
  // This cast relies on the search condition above, which accepts a document only after a
  // dynamic_cast to the same class succeeded.
  return static_cast<ORMIKBBW2Document*>(doc);
}

namespace {

// The steps share app.m_objAktBBW2: the dialog sets it, the next two read it as condition and as
// search key, and the last picks the classes by edition.
const DispatchZeile kAnlageGrundstueckswert{
    DispatchZeile::Art::Menue,
    30253,
    [](ORMIKApp& app, CWnd* parent) -> INT_PTR {
      ORMIKBBW2AuswahlDialog dlg("*ERB12AW.RRC", parent, app.GetBBW2Set(), 1, RUNTIME_CLASS(ORMIKBBW2Document));
      INT_PTR rc = dlg.DoModal();
      // Only OK replaces the current record; after a cancel the one chosen earlier stays current.
      if (rc == IDOK) app.m_objAktBBW2 = dlg.GetORMIKBBW2();
      return rc;
    },
    [](ORMIKApp& app) { return app.m_objAktBBW2 != nullptr; },
    [](ORMIKApp& app) -> CDocument* { return app.GetOpenBBW2Document(app.m_objAktBBW2); },
    [](ORMIKApp& app) {
      // The editions differ just in the document and view class; the number 45 and the layout are
      // the same.
      if (MenueDispatch::Ausgabe2016(app))
        return DispatchZiel{RUNTIME_CLASS(ORMIKBBW22016Document), RUNTIME_CLASS(ORMIKBBW22016FormView), 45,
                            "*erbtbstd.rrc"};
      return DispatchZiel{RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView), 45, "*erbtbstd.rrc"};
    },
    JumpListBBW2};

[[maybe_unused]] const bool kRegistriert = MenueDispatch::Registriere(kAnlageGrundstueckswert);

}  // namespace

// Places 12 and 13 of the print registry.
namespace {
// Place 13 is filled only if place 12 was, because && stops at the first false.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(12, RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView)) &&
    DruckRegister::Belege(13, RUNTIME_CLASS(ORMIKBBW22016Document), RUNTIME_CLASS(ORMIKBBW22016FormView));
}  // namespace

void ORMIKApp::DruckSetORMIKBBW2() { DruckRegister::Melde(*this, {12, 13}); }
