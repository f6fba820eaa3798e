// The road from work id 1047 to the agricultural returns of both laws, the finder of the open form of a return
// from 2009 and its place in the print registry.
#include "esbbw202009/src/ORMIKBBW202009AuswahlDialog.h"
#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "esbbw202009/src/ORMIKBBW202009FormView.h"
#include "frame/DruckRegister.h"
#include "frame/JumpListen.h"
#include "frame/MenueDispatch.h"
#include "frame/ORMIKApp.h"
#include "mfc/CRuntimeClass.h"

ORMIKBBW202009Document* ORMIKApp::GetOpenBBW202009Document(const ORMIKBBW202009* record) {
  if (!record) return nullptr;
  CDocument* doc = MenueDispatch::SucheOffen(*this, {"ORMIKBBW202009Document"}, [record](CDocument& d) {
    auto* lafo = dynamic_cast<ORMIKBBW202009Document*>(&d);
    return lafo && lafo->GetORMIKBBW202009() == record;
  });
  return static_cast<ORMIKBBW202009Document*>(doc);
}

namespace {

constexpr unsigned long kMenueBis2008 = 30256;

// A return of the law until 2008 is opened as its menu row opens it; its classes are reached by name, and its
// document refuses a Stichtag from 2009 itself.
const DispatchZeile kLandUndForst{
    DispatchZeile::Art::WorkId,
    1047,
    [](ORMIKApp& app, CWnd* parent) -> INT_PTR {
      ORMIKBBW202009AuswahlDialog dlg("*ERB12AW.RRC", parent, app.GetBBW20Set(), app.GetBBW202009Set(), true);
      INT_PTR rc = dlg.DoModal();
      if (rc == IDOK) {
        app.m_objAktBBW20 = dlg.GetORMIKBBW20();
        app.m_objAktBBW202009 = dlg.GetORMIKBBW202009();
      }
      return rc;
    },
    [](ORMIKApp& app) { return app.m_objAktBBW20 != nullptr || app.m_objAktBBW202009 != nullptr; },
    [](ORMIKApp& app) -> CDocument* {
      // The menu row's own finder: ORMIKApp::GetOpenBBW20Document over the record.
      if (app.m_objAktBBW20) {
        const DispatchZeile* bis2008 = MenueDispatch::Finde(DispatchZeile::Art::Menue, kMenueBis2008);
        return bis2008 ? bis2008->m_pOffen(app) : nullptr;
      }
      return app.GetOpenBBW202009Document(app.m_objAktBBW202009);
    },
    [](ORMIKApp& app) {
      if (app.m_objAktBBW20)
        return DispatchZiel{CRuntimeClass::FromName("ORMIKBBW20Document"), CRuntimeClass::FromName("ORMIKBBW20FormView"),
                            55, "*erbtbstd.rrc"};
      return DispatchZiel{RUNTIME_CLASS(ORMIKBBW202009Document), RUNTIME_CLASS(ORMIKBBW202009FormView), 56,
                          "*erbtblafo.rrc"};
    },
    JumpListBBW20};

[[maybe_unused]] const bool kRegistriert = MenueDispatch::Registriere(kLandUndForst);

// Place 20 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(20, RUNTIME_CLASS(ORMIKBBW202009Document), RUNTIME_CLASS(ORMIKBBW202009FormView));
}  // namespace

void ORMIKApp::DruckSetORMIKBBW202009() { DruckRegister::Melde(*this, {20}); }
