// The road from the host's menu to the Grundstück Einlageblatt (menu id 30255), the finder of its open form and its
// places in the print registry.
#include "esbbw2a/src/ORMIKBBW2a2016Document.h"
#include "esbbw2a/src/ORMIKBBW2a2016FormView.h"
#include "esbbw2a/src/ORMIKBBW2aAuswahlDialog.h"
#include "esbbw2a/src/ORMIKBBW2aDocument.h"
#include "esbbw2a/src/ORMIKBBW2aFormView.h"
#include "frame/DruckRegister.h"
#include "frame/grundbesitz/Gebaeudewahl.h"
#include "frame/JumpListen.h"
#include "frame/MenueDispatch.h"
#include "frame/ORMIKApp.h"

namespace {

// The sheet of the building in either edition: the 2016 document derives from the older one.
CDocument* OffenesEinlageblatt(ORMIKApp& app, const ORMIKBBW2* record, int building) {
  return MenueDispatch::SucheOffen(app, {"ORMIKBBW2aDocument"}, [record, building](CDocument& d) {
    auto* bbw2a = dynamic_cast<ORMIKBBW2aDocument*>(&d);
    return bbw2a && bbw2a->GetORMIKBBW2() == record && bbw2a->m_nGebaeudeIndex == building;
  });
}

const DispatchZeile kEinlageblatt{
    DispatchZeile::Art::Menue,
    30255,
    Gebaeudewahl<ORMIKBBW2aAuswahlDialog>,
    // The further buildings are numbered from 1: the building 0 is no choice.
    [](ORMIKApp& app) { return app.m_objAktBBW2 != nullptr && app.m_AktGebaeudeIndex != 0; },
    [](ORMIKApp& app) { return OffenesEinlageblatt(app, app.m_objAktBBW2, app.m_AktGebaeudeIndex); },
    [](ORMIKApp& app) {
      if (MenueDispatch::Ausgabe2016(app))
        return DispatchZiel{RUNTIME_CLASS(ORMIKBBW2a2016Document), RUNTIME_CLASS(ORMIKBBW2a2016FormView), 51,
                            "*erbtb13.rrc"};
      return DispatchZiel{RUNTIME_CLASS(ORMIKBBW2aDocument), RUNTIME_CLASS(ORMIKBBW2aFormView), 51, "*erbtb13.rrc"};
    },
    JumpListGebaeude};

[[maybe_unused]] const bool kRegistriert = MenueDispatch::Registriere(kEinlageblatt);

// Places 14 and 15 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(14, RUNTIME_CLASS(ORMIKBBW2aDocument), RUNTIME_CLASS(ORMIKBBW2aFormView)) &&
    DruckRegister::Belege(15, RUNTIME_CLASS(ORMIKBBW2a2016Document), RUNTIME_CLASS(ORMIKBBW2a2016FormView));

}  // namespace

ORMIKBBW2aDocument* ORMIKApp::GetOpenBBW2aDocument(const ORMIKBBW2* record, int building) {
  if (!record || building == 0) return nullptr;
  return static_cast<ORMIKBBW2aDocument*>(OffenesEinlageblatt(*this, record, building));
}

void ORMIKApp::DruckSetORMIKBBW2a() { DruckRegister::Melde(*this, {14, 15}); }
