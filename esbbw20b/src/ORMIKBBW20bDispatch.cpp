// The road from the host's menu to the Grundstück Einlageblatt of the agricultural return until 2008 (menu id 30260),
// the finder of its open form and its place in the print registry.
#include "esbbw20b/src/ORMIKBBW20bAuswahlDialog.h"
#include "esbbw20b/src/ORMIKBBW20bDocument.h"
#include "esbbw20b/src/ORMIKBBW20bFormView.h"
#include "frame/DruckRegister.h"
#include "frame/JumpListen.h"
#include "frame/MenueDispatch.h"
#include "frame/ORMIKApp.h"
#include "frame/grundbesitz/LandUndForstBis2008.h"

ORMIKBBW20bDocument* ORMIKApp::GetOpenBBW20bDocument(const ORMIKBBW20* record, int number) {
  // Number 0 is no sheet.
  if (!record || number == 0) return nullptr;
  CDocument* doc = MenueDispatch::SucheOffen(*this, {"ORMIKBBW20bDocument"}, [record, number](CDocument& d) {
    auto* blatt = dynamic_cast<ORMIKBBW20bDocument*>(&d);
    return blatt && blatt->GetORMIKBBW20() == record && blatt->m_EinlageblattNr == number;
  });
  return static_cast<ORMIKBBW20bDocument*>(doc);
}

namespace {

const DispatchZeile kEinlageblattBis2008{
    DispatchZeile::Art::Menue,
    30260,
    [](ORMIKApp& app, CWnd* parent) -> INT_PTR {
      if (LandUndForstBis2008::Verweigert(app)) return IDCANCEL;
      ORMIKBBW20bAuswahlDialog dlg("*ERB12AW.RRC", parent, app.GetBBW20Set());
      INT_PTR rc = dlg.DoModal();
      if (rc == IDOK) {
        app.m_objAktBBW20 = dlg.m_objBBW20;
        app.m_AktBBW20bIndex = dlg.m_EinlageblattNr;
      }
      return rc;
    },
    [](ORMIKApp& app) { return app.m_objAktBBW20 != nullptr && app.m_AktBBW20bIndex != 0; },
    [](ORMIKApp& app) -> CDocument* { return app.GetOpenBBW20bDocument(app.m_objAktBBW20, app.m_AktBBW20bIndex); },
    [](ORMIKApp&) {
      return DispatchZiel{RUNTIME_CLASS(ORMIKBBW20bDocument), RUNTIME_CLASS(ORMIKBBW20bFormView), 59, "*erbtb13.rrc"};
    },
    JumpListBBW20b};

[[maybe_unused]] const bool kRegistriert = MenueDispatch::Registriere(kEinlageblattBis2008);

// Place 23 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(23, RUNTIME_CLASS(ORMIKBBW20bDocument), RUNTIME_CLASS(ORMIKBBW20bFormView));

}  // namespace

void ORMIKApp::DruckSetORMIKBBW20b() { DruckRegister::Melde(*this, {23}); }
