// The road from the host's menu to the Anlage Aufteilung (menu id 30231), the finder of its open form and its place
// in the print registry.
#include "esst13/src/ORMIKSt13AuswahlDialog.h"
#include "esst13/src/ORMIKSt13Document.h"
#include "esst13/src/ORMIKSt13FormView.h"
#include "frame/DruckRegister.h"
#include "frame/JumpListen.h"
#include "frame/MenueDispatch.h"
#include "frame/betrieb/AnlageBis2008.h"
#include "frame/ORMIKApp.h"
#include "records/ORMIKSt12.h"

// Owner and record must both match, so a document still holding another record of the same owner
// is not taken for this one. The static_cast is sound because the predicate accepts nothing but an
// ORMIKSt13Document.
ORMIKSt13Document* ORMIKApp::GetOpenSt13Document(const ORMIKSt12* owner, const ORMIKSt13* record) {
  if (!owner || !record) return nullptr;
  CDocument* doc = MenueDispatch::SucheOffen(*this, {"ORMIKSt13Document"}, [owner, record](CDocument& d) {
    auto* st13 = dynamic_cast<ORMIKSt13Document*>(&d);
    return st13 && st13->GetORMIKSt12() == owner && st13->GetORMIKSt13() == record;
  });
  return static_cast<ORMIKSt13Document*>(doc);
}

namespace {

// The entries share m_objAktSt12 and m_objAktSt13: the dialog sets them, the next entry tests that
// both are there, and the finder looks for a form already showing that pair. A new document takes
// its owner from m_objAktSt12 too.
const DispatchZeile kAnlageAufteilung{
    DispatchZeile::Art::Menue,
    30231,
    [](ORMIKApp& app, CWnd* parent) -> INT_PTR {
      if (AnlageBis2008::Verweigert(app, AnlageBis2008::Anlage::Aufteilung)) return IDCANCEL;
      ORMIKSt13AuswahlDialog dlg("*ERB12AW.RRC", parent, app.GetSt12Set(), false);
      INT_PTR rc = dlg.DoModal();
      // After Cancel the current pair stays as it was. OK without a chosen line sets both to null,
      // and the test below then yields false.
      if (rc == IDOK) {
        app.m_objAktSt12 = dlg.GetORMIKSt12();
        app.m_objAktSt13 = app.m_objAktSt12 ? app.m_objAktSt12->m_objSt13 : nullptr;
      }
      return rc;
    },
    [](ORMIKApp& app) { return app.m_objAktSt12 != nullptr && app.m_objAktSt13 != nullptr; },
    [](ORMIKApp& app) -> CDocument* { return app.GetOpenSt13Document(app.m_objAktSt12, app.m_objAktSt13); },
    [](ORMIKApp&) {
      return DispatchZiel{RUNTIME_CLASS(ORMIKSt13Document), RUNTIME_CLASS(ORMIKSt13FormView), 41, "*erbtb13.rrc"};
    },
    JumpListSt13};

// The bool exists to make the registration run during static initialisation.
[[maybe_unused]] const bool kRegistriert = MenueDispatch::Registriere(kAnlageAufteilung);

// Place 2 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(2, RUNTIME_CLASS(ORMIKSt13Document), RUNTIME_CLASS(ORMIKSt13FormView));

}  // namespace

// The 2 must stay the place that kDruck occupies above.
void ORMIKApp::DruckSetORMIKSt13() { DruckRegister::Melde(*this, {2}); }
