// The road from the host's menu to the Anlage Betriebsvermögen (menu id 30221), the finder of its open form and
// its place in the print registry.
#include "esst12/src/ORMIKSt12AuswahlDialog.h"
#include "esst12/src/ORMIKSt12Document.h"
#include "esst12/src/ORMIKSt12FormView.h"
#include "frame/DruckRegister.h"
#include "frame/JumpListen.h"
#include "frame/MenueDispatch.h"
#include "frame/betrieb/AnlageBis2008.h"
#include "frame/ORMIKApp.h"

// Finds the open form that shows exactly this record, comparing pointers and not contents. Null is
// turned away first, since a document without a record also holds null and would match.
ORMIKSt12Document* ORMIKApp::GetOpenSt12Document(const ORMIKSt12* record) {
  if (!record) return nullptr;
  CDocument* doc = MenueDispatch::SucheOffen(*this, {"ORMIKSt12Document"}, [record](CDocument& d) {
    auto* st12 = dynamic_cast<ORMIKSt12Document*>(&d);
    return st12 && st12->GetORMIKSt12() == record;
  });
  return static_cast<ORMIKSt12Document*>(doc);
}

namespace {

// The functions are steps of one road: let the person choose, ask whether a record was chosen,
// look for its open form, and name the classes for a new one. m_objAktSt12 carries the choice
// between them, and the new document takes its record from there.
const DispatchZeile kAnlageBetriebsvermoegen{
    DispatchZeile::Art::Menue,
    30221,
    [](ORMIKApp& app, CWnd* parent) -> INT_PTR {
      // A refused case looks like a cancelled dialog to the caller and leaves the current record
      // alone.
      if (AnlageBis2008::Verweigert(app, AnlageBis2008::Anlage::Betriebsvermoegen)) return IDCANCEL;
      ORMIKSt12AuswahlDialog dlg("*ERB12AW.RRC", parent, app.GetSt12Set(), true, nullptr);
      INT_PTR rc = dlg.DoModal();
      // OK without a chosen line stores null here, which the next function reports as no choice.
      if (rc == IDOK) app.m_objAktSt12 = dlg.GetORMIKSt12();
      return rc;
    },
    [](ORMIKApp& app) { return app.m_objAktSt12 != nullptr; },
    [](ORMIKApp& app) -> CDocument* { return app.GetOpenSt12Document(app.m_objAktSt12); },
    [](ORMIKApp&) {
      return DispatchZiel{RUNTIME_CLASS(ORMIKSt12Document), RUNTIME_CLASS(ORMIKSt12FormView), 39, "*erbtb12.rrc"};
    },
    JumpListSt12};

// The registration runs while static objects are initialised. kAnlageBetriebsvermoegen has to
// stand above it, because objects of one source are initialised in their order.
[[maybe_unused]] const bool kRegistriert = MenueDispatch::Registriere(kAnlageBetriebsvermoegen);

// Place 1 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(1, RUNTIME_CLASS(ORMIKSt12Document), RUNTIME_CLASS(ORMIKSt12FormView));

}  // namespace

void ORMIKApp::DruckSetORMIKSt12() { DruckRegister::Melde(*this, {1}); }
