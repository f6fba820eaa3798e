// The Sondernutzungen des Betriebsteils at the desk: a case of 2008 with the sample's farm in Musterstadt, Hopfen
// answered Ja with its annex and a Feststellungserklärung, opened from the host's menu as a person opens it.
#pragma once
#include <string>
#include <vector>

#include "esbbw20a/src/ORMIKBBW20aDocument.h"
#include "esbbw20a/src/ORMIKBBW20aFormView.h"
#include "host/MusterFall.h"
#include "kvform32/CNFormBase.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"
#include "records/ORMIKNutzungenPacht.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

class BBW20aFixture : public ModulFixture {
 protected:
  static constexpr PtDate kStichtag2008{2008, 3, 15};
  static constexpr const char* kAuswahl = "Auswahl Anlage Sondernutzungen";

  BBW20aFixture() : ModulFixture(false) {}
  void SetUp() override {
    ModulFixture::SetUp();
    ORMIKStamm& stamm = GetFall().m_Stamm;
    stamm.m_Stichtag = kStichtag2008;
    stamm.m_Finanzamt = "Finanzamt Musterstadt";
    stamm.m_Aktenzeichen = "12/345";
    m_hof = NeuerHof("Musterstadt", true, true);
  }

  // A farm of the sample's as a further return of the case, in `ort`, with its Feststellungserklärung: Hopfen
  // answered Ja or Nein, with an annex or without.
  ORMIKBBW20* NeuerHof(const char* ort, bool hopfen, bool anlage) {
    ORMIKBBW20* hof = MusterFall::LandUndForstBis2008(GetFall());
    hof->m_Ort = ort;
    hof->m_SondernutzungHopfen = hopfen ? 1 : 16;
    if (anlage) {
      auto* a = NeuerDatensatz<ORMIKBBW20a>(GetFall().GetBase());
      a->m_Erlaeuterungen[0] = std::string("Hopfen in ") + ort;
      hof->m_objBBW20a = a;
    }
    auto* fest = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
    fest->m_Aktenzeichen = std::string("LF ") + ort;
    hof->m_objBBW1 = fest;
    EXPECT_EQ(FallModul::StoreDeep(hof), 0);
    GetFall().Speichern();
    return hof;
  }
  ORMIKBBW20& Hof() { return *m_hof; }
  // The farm's use row of that code and Gebiet.
  static ORMIKNutzungenPacht* Nutzung(ORMIKBBW20& hof, int32_t art, int32_t gebiet = 0) {
    for (auto* el : hof.m_setNutzungenPacht.Elements())
      if (auto* n = static_cast<ORMIKNutzungenPacht*>(el); n->m_Nutzungsart == art && n->m_Gebiet == gebiet) return n;
    return nullptr;
  }

  // The person chooses line `zeile` of the selection of menu 30258 (-1: OK without a line); the form that opened or
  // was activated, null when none.
  ORMIKBBW20aFormView* Menue(int zeile = 0) {
    User().ExpectDialog(kAuswahl, [zeile](CDialog& d) {
      if (zeile >= 0) SelectRow(d, 20010, zeile);
      else dynamic_cast<CNFormBase&>(d).GetListBox(20010).SetCurSel(-1);
      PressButton(d, IDOK);
    });
    GetModul().HandleMainMenu(nullptr, nullptr, 30258);
    User().VerifyDone();
    std::vector<CDocument*> docs = GetDesk().OpenDocuments();
    m_doc = docs.empty() ? nullptr : dynamic_cast<ORMIKBBW20aDocument*>(docs.back());
    return m_doc ? dynamic_cast<ORMIKBBW20aFormView*>(Desk::FirstView(m_doc)) : nullptr;
  }
  ORMIKBBW20aDocument& Doc() { return *m_doc; }

  static std::string Text(CNFormBase& form, UINT id) { return form.GetXItemText(id).str(); }

 private:
  ORMIKBBW20* m_hof = nullptr;
  ORMIKBBW20aDocument* m_doc = nullptr;
};
