// The road from the host's menu to the Land- und forstw. Grundbesitzwert of the law until 2008 (menu id 30256), the
// finder of its open form and its place in the print registry.
#include "frame/grundbesitz/ORMIKBBW20AuswahlDialog.h"
#include "esbbw20/src/ORMIKBBW20Document.h"
#include "esbbw20/src/ORMIKBBW20FormView.h"
#include "frame/DruckRegister.h"
#include "frame/JumpListen.h"
#include "frame/MenueDispatch.h"
#include "frame/grundbesitz/LandUndForstBis2008.h"
#include "frame/ORMIKApp.h"
#include "records/ORMIKBBW20.h"

ORMIKBBW20Document* ORMIKApp::GetOpenBBW20Document(const ORMIKBBW20* record) {
  if (!record) return nullptr;
  CDocument* doc = MenueDispatch::SucheOffen(*this, {"ORMIKBBW20Document"}, [record](CDocument& d) {
    auto* bbw20 = dynamic_cast<ORMIKBBW20Document*>(&d);
    return bbw20 && bbw20->GetORMIKBBW20() == record;
  });
  return static_cast<ORMIKBBW20Document*>(doc);
}

namespace {

const DispatchZeile kLandUndForstBis2008{
    DispatchZeile::Art::Menue,
    30256,
    [](ORMIKApp& app, CWnd* parent) -> INT_PTR {
      if (LandUndForstBis2008::Verweigert(app)) return IDCANCEL;
      ORMIKBBW20AuswahlDialog dlg("*ERB12AW.RRC", parent, app.GetBBW20Set(), true);
      INT_PTR rc = dlg.DoModal();
      if (rc == IDOK) app.m_objAktBBW20 = dlg.GetORMIKBBW20();
      return rc;
    },
    [](ORMIKApp& app) { return app.m_objAktBBW20 != nullptr; },
    [](ORMIKApp& app) -> CDocument* { return app.GetOpenBBW20Document(app.m_objAktBBW20); },
    [](ORMIKApp&) {
      return DispatchZiel{RUNTIME_CLASS(ORMIKBBW20Document), RUNTIME_CLASS(ORMIKBBW20FormView), 55, "*erbtbstd.rrc"};
    },
    JumpListBBW20};

[[maybe_unused]] const bool kRegistriert = MenueDispatch::Registriere(kLandUndForstBis2008);

// Place 21 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(21, RUNTIME_CLASS(ORMIKBBW20Document), RUNTIME_CLASS(ORMIKBBW20FormView));
}  // namespace

void ORMIKApp::DruckSetORMIKBBW20() { DruckRegister::Melde(*this, {21}); }
