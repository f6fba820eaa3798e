// The road from the host's menu to the three Ausstattungsbogen forms (menu ids 30262, 30263, 30264), the finders of
// their open forms and their places in the print registry.
#include "esbbw2b2009/src/ORMIKBBW2b2009AuswahlDialog.h"
#include "esbbw2b2009/src/ORMIKBBW2b2009Document.h"
#include "esbbw2b2009/src/ORMIKBBW2b2009FormView.h"
#include "esbbw2b2009/src/ORMIKBBW2b2016AuswahlDialog.h"
#include "esbbw2b2009/src/ORMIKBBW2b2016Document.h"
#include "esbbw2b2009/src/ORMIKBBW2b2016FormView.h"
#include "esbbw2b2009/src/ORMIKBBW2c2016AuswahlDialog.h"
#include "esbbw2b2009/src/ORMIKBBW2c2016Document.h"
#include "esbbw2b2009/src/ORMIKBBW2c2016FormView.h"
#include "esbbw2b2009/src/ORMIKBBW2d2016AuswahlDialog.h"
#include "esbbw2b2009/src/ORMIKBBW2d2016Document.h"
#include "esbbw2b2009/src/ORMIKBBW2d2016FormView.h"
#include "frame/DruckRegister.h"
#include "frame/grundbesitz/Gebaeudewahl.h"
#include "frame/JumpListen.h"
#include "frame/MenueDispatch.h"
#include "frame/ORMIKApp.h"

namespace {

// The open form of the class that shows the building at that position of the property.
CDocument* OffenerBogen(ORMIKApp& app, const char* klasse, const ORMIKBBW2* record, int position) {
  return MenueDispatch::SucheOffen(app, {klasse}, [klasse, record, position](CDocument& d) {
    auto* bogen = dynamic_cast<ORMIKBBW2b2009Document*>(&d);
    if (!bogen || bogen->GetORMIKBBW2() != record || bogen->m_nGebaeudeIndex != position) return false;
    // Nichtwohnen and Sonstige derive from the 2009 form; the residential form is the 2009 or the 2016 class.
    if (CString(klasse) != "ORMIKBBW2b2009Document") return true;
    CRuntimeClass* art = d.GetRuntimeClass();
    return art == RUNTIME_CLASS(ORMIKBBW2b2009Document) || art == RUNTIME_CLASS(ORMIKBBW2b2016Document);
  });
}

// Position 0 is the first building.
bool GebaeudeGewaehlt(ORMIKApp& app) { return app.m_objAktBBW2 != nullptr && app.m_AktGebaeudeIndex >= 0; }

// The edition the residential form asked for when its selection ran, for the document it opens.
bool g_bAusstattung2016 = false;

const DispatchZeile kAusstattungsbogen{
    DispatchZeile::Art::Menue,
    30262,
    [](ORMIKApp& app, CWnd* parent) -> INT_PTR {
      // The form needs the case's master data; without them it does not open.
      ORMIKStamm stamm;
      if (app.GetFallDaten(stamm) != 0) return IDCANCEL;
      g_bAusstattung2016 = MenueDispatch::Ausgabe2016(app);
      return g_bAusstattung2016 ? Gebaeudewahl<ORMIKBBW2b2016AuswahlDialog>(app, parent)
                                : Gebaeudewahl<ORMIKBBW2b2009AuswahlDialog>(app, parent);
    },
    GebaeudeGewaehlt,
    [](ORMIKApp& app) {
      return OffenerBogen(app, "ORMIKBBW2b2009Document", app.m_objAktBBW2, app.m_AktGebaeudeIndex);
    },
    [](ORMIKApp&) {
      if (g_bAusstattung2016)
        return DispatchZiel{RUNTIME_CLASS(ORMIKBBW2b2016Document), RUNTIME_CLASS(ORMIKBBW2b2016FormView), 52,
                            "*erbtb13.rrc"};
      return DispatchZiel{RUNTIME_CLASS(ORMIKBBW2b2009Document), RUNTIME_CLASS(ORMIKBBW2b2009FormView), 52,
                          "*erbtb13.rrc"};
    },
    JumpListGebaeude};

const DispatchZeile kNichtwohnen{
    DispatchZeile::Art::Menue,
    30263,
    Gebaeudewahl<ORMIKBBW2c2016AuswahlDialog>,
    GebaeudeGewaehlt,
    [](ORMIKApp& app) {
      return OffenerBogen(app, "ORMIKBBW2c2016Document", app.m_objAktBBW2, app.m_AktGebaeudeIndex);
    },
    [](ORMIKApp&) {
      return DispatchZiel{RUNTIME_CLASS(ORMIKBBW2c2016Document), RUNTIME_CLASS(ORMIKBBW2c2016FormView), 61,
                          "*erbtb12.rrc"};
    },
    JumpListGebaeude};

const DispatchZeile kSonstige{
    DispatchZeile::Art::Menue,
    30264,
    Gebaeudewahl<ORMIKBBW2d2016AuswahlDialog>,
    GebaeudeGewaehlt,
    [](ORMIKApp& app) {
      return OffenerBogen(app, "ORMIKBBW2d2016Document", app.m_objAktBBW2, app.m_AktGebaeudeIndex);
    },
    [](ORMIKApp&) {
      return DispatchZiel{RUNTIME_CLASS(ORMIKBBW2d2016Document), RUNTIME_CLASS(ORMIKBBW2d2016FormView), 62,
                          "*erbtb13.rrc"};
    },
    JumpListGebaeude};

[[maybe_unused]] const bool kRegistriert = MenueDispatch::Registriere(kAusstattungsbogen) &&
                                           MenueDispatch::Registriere(kNichtwohnen) &&
                                           MenueDispatch::Registriere(kSonstige);

// Places 16 to 19 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(16, RUNTIME_CLASS(ORMIKBBW2b2009Document), RUNTIME_CLASS(ORMIKBBW2b2009FormView)) &&
    DruckRegister::Belege(17, RUNTIME_CLASS(ORMIKBBW2b2016Document), RUNTIME_CLASS(ORMIKBBW2b2016FormView)) &&
    DruckRegister::Belege(18, RUNTIME_CLASS(ORMIKBBW2c2016Document), RUNTIME_CLASS(ORMIKBBW2c2016FormView)) &&
    DruckRegister::Belege(19, RUNTIME_CLASS(ORMIKBBW2d2016Document), RUNTIME_CLASS(ORMIKBBW2d2016FormView));

// The finders treat the building 0 as none, unlike the menu rows.
template <class Doc>
Doc* Finde(ORMIKApp& app, const char* klasse, const ORMIKBBW2* record, int building) {
  if (!record || building == 0) return nullptr;
  return static_cast<Doc*>(OffenerBogen(app, klasse, record, building));
}

}  // namespace

ORMIKBBW2b2009Document* ORMIKApp::GetOpenBBW2b2009Document(const ORMIKBBW2* record, int building) {
  return Finde<ORMIKBBW2b2009Document>(*this, "ORMIKBBW2b2009Document", record, building);
}

ORMIKBBW2c2016Document* ORMIKApp::GetOpenBBW2c2016Document(const ORMIKBBW2* record, int building) {
  return Finde<ORMIKBBW2c2016Document>(*this, "ORMIKBBW2c2016Document", record, building);
}

ORMIKBBW2d2016Document* ORMIKApp::GetOpenBBW2d2016Document(const ORMIKBBW2* record, int building) {
  return Finde<ORMIKBBW2d2016Document>(*this, "ORMIKBBW2d2016Document", record, building);
}

void ORMIKApp::DruckSetORMIKBBW2b() { DruckRegister::Melde(*this, {16, 17}); }
void ORMIKApp::DruckSetORMIKBBW2c2016() { DruckRegister::Melde(*this, {18}); }
void ORMIKApp::DruckSetORMIKBBW2d2016() { DruckRegister::Melde(*this, {19}); }
