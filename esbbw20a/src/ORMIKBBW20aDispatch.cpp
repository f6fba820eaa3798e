// The road from the host's menu to the Sondernutzungen des Betriebsteils (menu id 30258), the finder of its open form
// and its place in the print registry.
#include "esbbw20a/src/ORMIKBBW20aAuswahlDialog.h"
#include "esbbw20a/src/ORMIKBBW20aDocument.h"
#include "esbbw20a/src/ORMIKBBW20aFormView.h"
#include "frame/DruckRegister.h"
#include "frame/JumpListen.h"
#include "frame/MenueDispatch.h"
#include "frame/ORMIKApp.h"
#include "frame/grundbesitz/LandUndForstBis2008.h"
#include "records/ORMIKBBW20.h"

ORMIKBBW20aDocument* ORMIKApp::GetOpenBBW20aDocument(const ORMIKBBW20* record, const ORMIKBBW20a* anlage) {
  // A return without an annex finds no open form, even if one shows that return.
  if (!record || !anlage) return nullptr;
  CDocument* doc = MenueDispatch::SucheOffen(*this, {"ORMIKBBW20aDocument"}, [record, anlage](CDocument& d) {
    auto* bbw20a = dynamic_cast<ORMIKBBW20aDocument*>(&d);
    // Both pointers are compared by identity, so a form still holding a replaced annex does not
    // match.
    return bbw20a && bbw20a->m_objBBW20 == record && bbw20a->m_objBBW20a == anlage;
  });
  return static_cast<ORMIKBBW20aDocument*>(doc);
}

namespace {

const DispatchZeile kSondernutzungen{
    DispatchZeile::Art::Menue,
    30258,
    [](ORMIKApp& app, CWnd* parent) -> INT_PTR {
      // A refusal counts as Cancel and comes before the dialog, so the current return and annex
      // stay as they were.
      if (LandUndForstBis2008::Verweigert(app)) return IDCANCEL;
      ORMIKBBW20aAuswahlDialog dlg("*ERB12AW.RRC", parent, app.GetBBW20Set());
      INT_PTR rc = dlg.DoModal();
      // Only OK moves the two current pointers, and always together: the annex comes from the
      // chosen return itself. OK without a choice sets both to null, and the condition below then
      // yields false. The new document copies this pair in SetORMIKBBW20, and
      // GetOpenBBW20aDocument searches by it.
      if (rc == IDOK) {
        app.m_objAktBBW20 = dlg.m_objBBW20;
        app.m_objAktBBW20a = dlg.m_objBBW20 ? dlg.m_objBBW20->m_objBBW20a : nullptr;
      }
      return rc;
    },
    [](ORMIKApp& app) { return app.m_objAktBBW20 != nullptr; },
    [](ORMIKApp& app) -> CDocument* { return app.GetOpenBBW20aDocument(app.m_objAktBBW20, app.m_objAktBBW20a); },
    [](ORMIKApp&) {
      return DispatchZiel{RUNTIME_CLASS(ORMIKBBW20aDocument), RUNTIME_CLASS(ORMIKBBW20aFormView), 57, "*erbtb13.rrc"};
    },
    JumpListBBW20a};

[[maybe_unused]] const bool kRegistriert = MenueDispatch::Registriere(kSondernutzungen);

// Place 22 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(22, RUNTIME_CLASS(ORMIKBBW20aDocument), RUNTIME_CLASS(ORMIKBBW20aFormView));

}  // namespace

// The 22 has to stay the place that kDruck occupies above.
void ORMIKApp::DruckSetORMIKBBW20a() { DruckRegister::Melde(*this, {22}); }
