// The road from the host's menu to the Feststellungserklärung (menu id 30251), the finder of its open form and its
// places in the print registry.
#include "esbbw1/src/Feststellungseltern.h"
#include "esbbw1/src/ORMIKBBW12016Document.h"
#include "esbbw1/src/ORMIKBBW12016FormView.h"
#include "esbbw1/src/ORMIKBBW1AuswahlDialog.h"
#include "esbbw1/src/ORMIKBBW1Document.h"
#include "esbbw1/src/ORMIKBBW1FormView.h"
#include "frame/DruckRegister.h"
#include "frame/JumpListen.h"
#include "frame/MenueDispatch.h"
#include "frame/ORMIKApp.h"
#include "records/Rechtsstand.h"

namespace {

CDocument* OffeneFeststellung(ORMIKApp& app, const ORMIKBBW1* record) {
  return MenueDispatch::SucheOffen(app, {"ORMIKBBW1Document", "ORMIKBBW12016Document"}, [record](CDocument& d) {
    auto* bbw1 = dynamic_cast<ORMIKBBW1Document*>(&d);
    return bbw1 && bbw1->GetORMIKBBW1() == record;
  });
}

// Whether the last selection named a parent return.
bool ElternGewaehlt(ORMIKApp& app) {
  bool gewaehlt = false;
  Feststellungseltern::FuerJedeArt([&]<class T>() {
    if (Feststellungseltern::Art<T>::Aktuell(app)) gewaehlt = true;
  });
  return gewaehlt;
}

INT_PTR Auswahl(ORMIKApp& app, CWnd* parent) {
  ORMIKStamm stamm;
  // Business, 2009 agricultural and Vermögen und Schulden returns exist from 2007 on; an empty date is the newest law.
  bool ab2007 = app.GetFallDaten(stamm) == 0 && IstRechtAb(stamm.m_Stichtag, DatumAb2007);
  ORMIKBBW1AuswahlDialog dlg("*ERB12AW.RRC", parent, app.GetBBW2Set(), app.GetBBW20Set(),
                             ab2007 ? app.GetSt12Set() : nullptr, ab2007 ? app.GetSt18Set() : nullptr,
                             ab2007 ? app.GetBV2009Set() : nullptr, ab2007 ? app.GetBBW202009Set() : nullptr,
                             ab2007 ? app.GetBBW70Set() : nullptr, true);
  INT_PTR rc = dlg.DoModal();
  if (rc != IDOK) return rc;
  app.m_objAktBBW2 = dlg.GetORMIKBBW2();
  app.m_objAktBBW20 = dlg.GetORMIKBBW20();
  app.m_objAktSt12 = dlg.GetORMIKSt12();
  app.m_objAktSt18 = dlg.GetORMIKSt18();
  app.m_objAktBV2009 = dlg.GetORMIKBV2009();
  app.m_objAktBBW202009 = dlg.GetORMIKBBW202009();
  app.m_objAktBBW70 = dlg.GetORMIKBBW70();
  // Each parent that is set overrides the one before; none set keeps the previous Feststellungserklärung.
  Feststellungseltern::FuerJedeArt([&]<class T>() {
    if (T* eltern = Feststellungseltern::Art<T>::Aktuell(app))
      if (ORMIKBBW1* fest = Feststellungseltern::Feststellung(*eltern)) app.m_objAktBBW1 = fest;
  });
  return rc;
}

const DispatchZeile kFeststellungserklaerung{
    DispatchZeile::Art::Menue,
    30251,
    Auswahl,
    // Without a chosen parent only the still open form of the previous Feststellungserklärung comes to the front:
    // a new form takes its record from the parent and would have none.
    [](ORMIKApp& app) { return ElternGewaehlt(app) || (app.m_objAktBBW1 && OffeneFeststellung(app, app.m_objAktBBW1)); },
    [](ORMIKApp& app) -> CDocument* {
      return app.m_objAktBBW1 ? OffeneFeststellung(app, app.m_objAktBBW1) : nullptr;
    },
    [](ORMIKApp& app) {
      if (MenueDispatch::Ausgabe2016(app))
        return DispatchZiel{RUNTIME_CLASS(ORMIKBBW12016Document), RUNTIME_CLASS(ORMIKBBW12016FormView), 53,
                            "*erbtb13.rrc"};
      return DispatchZiel{RUNTIME_CLASS(ORMIKBBW1Document), RUNTIME_CLASS(ORMIKBBW1FormView), 53, "*erbtb13.rrc"};
    },
    JumpListBBW1};

[[maybe_unused]] const bool kRegistriert = MenueDispatch::Registriere(kFeststellungserklaerung);

// Places 10 and 11 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(10, RUNTIME_CLASS(ORMIKBBW1Document), RUNTIME_CLASS(ORMIKBBW1FormView)) &&
    DruckRegister::Belege(11, RUNTIME_CLASS(ORMIKBBW12016Document), RUNTIME_CLASS(ORMIKBBW12016FormView));

}  // namespace

ORMIKBBW1Document* ORMIKApp::GetOpenBBW1Document(const ORMIKBBW1* record) {
  if (!record) return nullptr;
  return static_cast<ORMIKBBW1Document*>(OffeneFeststellung(*this, record));
}

void ORMIKApp::DruckSetORMIKBBW1() { DruckRegister::Melde(*this, {10, 11}); }
