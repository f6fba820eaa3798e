// The Grundstück Einlageblatt of the agricultural return until 2008 at the desk: a case of 2008 with a built farm in
// Musterhausen, Hauptweg 3, whose sheets a test gives rent rows named by their first text.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "esbbw20b/src/ORMIKBBW20bAuswahlDialog.h"
#include "esbbw20b/src/ORMIKBBW20bDocument.h"
#include "esbbw20b/src/ORMIKBBW20bFormView.h"
#include "host/MusterFall.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"
#include "records/ORMIKRaum.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

class BBW20bFixture : public ModulFixture {
 protected:
  static constexpr PtDate kStichtag2008{2008, 3, 15};
  static constexpr const char* kAuswahl = "Auswahl Anlage Grundbesitzwert";

  BBW20bFixture() : ModulFixture(false) {}
  void SetUp() override {
    ModulFixture::SetUp();
    GetFall().m_Stamm.m_Stichtag = kStichtag2008;
    m_hof = NeuerHof("Musterhausen");
  }

  // A built farm of the case at `ort`, Hauptweg 3, stored with the case.
  ORMIKBBW20* NeuerHof(const char* ort) {
    ORMIKBBW20* hof = MusterFall::LandUndForstBis2008(GetFall());
    hof->m_Ort = ort;
    hof->m_Strasse = "Hauptweg";
    hof->m_Hausnummer = "3";
    hof->m_Bebauung = Bebauung::Bebaut;
    Speichere(*hof);
    return hof;
  }
  // A sheet appended to the farm with a rent row per name, stored.
  ORMIKBBW20b* NeuesBlatt(ORMIKBBW20& hof, std::initializer_list<const char*> zeilen = {}) {
    auto* blatt = NeuerDatensatz<ORMIKBBW20b>(GetFall().GetBase());
    for (const char* name : zeilen) {
      auto* raum = NeuerDatensatz<ORMIKRaum>(GetFall().GetBase());
      raum->m_Angabe1Text = name;
      blatt->m_setRaum.Append(raum);
    }
    hof.m_setEinlageblaetter.Append(blatt);
    Speichere(hof);
    return blatt;
  }
  void Speichere(ORMIKBBW20& hof) {
    EXPECT_EQ(FallModul::StoreDeep(&hof), 0);
    GetFall().Speichern();
  }

  ORMIKBBW20& Hof() { return *m_hof; }
  static ORMIKBBW20b* Blatt(ORMIKBBW20& hof, long k) { return hof.m_setEinlageblaetter.At(k - 1); }

  // Opens sheet `nummer` of the farm for a case of that Stichtag, as the module does after the selection.
  ORMIKBBW20bFormView* Open(ORMIKBBW20* hof, int nummer, const PtDate& stichtag = kStichtag2008) {
    GetFall().m_Stamm.m_Stichtag = stichtag;
    GetModul().m_objAktBBW20 = hof;
    GetModul().m_AktBBW20bIndex = nummer;
    m_doc = dynamic_cast<ORMIKBBW20bDocument*>(
        GetDesk().Open(RUNTIME_CLASS(ORMIKBBW20bDocument), RUNTIME_CLASS(ORMIKBBW20bFormView)));
    return m_doc ? dynamic_cast<ORMIKBBW20bFormView*>(Desk::FirstView(m_doc)) : nullptr;
  }
  ORMIKBBW20bDocument& Doc() { return *m_doc; }

  // The rent rows of a sheet by their first text ("" for a row that opening added).
  static std::vector<std::string> Zeilen(const ORMIKBBW20b& blatt) {
    std::vector<std::string> out;
    for (auto* e : blatt.m_setRaum.Elements()) out.push_back(static_cast<ORMIKRaum*>(e)->m_Angabe1Text.str());
    return out;
  }
  static std::string Text(CNFormBase& form, UINT id) { return form.GetXItemText(id).str(); }
  static void Seite(CWnd& view, int seite) { PressButton(view, 10901 + static_cast<UINT>(seite)); }

 private:
  ORMIKBBW20* m_hof = nullptr;
  ORMIKBBW20bDocument* m_doc = nullptr;
};
