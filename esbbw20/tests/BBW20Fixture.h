// The Land- und forstw. Grundbesitzwert of the law until 2008 at the desk: a case of 2008 that holds the sample's
// farm in Musterstadt, in the 5-row layout of its rent rows and with a Feststellungserklärung, opened as the host
// opens it.
#pragma once
#include <string>
#include <vector>

#include "esbbw20/src/ORMIKBBW20Document.h"
#include "esbbw20/src/ORMIKBBW20FormView.h"
#include "host/MusterFall.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"
#include "records/ORMIKRaum.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

class BBW20Fixture : public ModulFixture {
 protected:
  static constexpr PtDate kStichtag2008{2008, 3, 15};

  BBW20Fixture() : ModulFixture(false) {}
  void SetUp() override {
    ModulFixture::SetUp();
    ORMIKStamm& stamm = GetFall().m_Stamm;
    stamm.m_Stichtag = kStichtag2008;
    stamm.m_Finanzamt = "Finanzamt Musterstadt";
    stamm.m_Aktenzeichen = "12/345";
    m_hof = NeuerHof();
  }

  // The sample's farm as a further return of the case, with the five rent rows of the layout until 2006 named W0 to
  // W2 (Wohnteil) and B3, B4 (Betriebswohnungen), and a Feststellungserklärung that names its own file number and
  // leaves the tax office to the case.
  ORMIKBBW20* NeuerHof() {
    ORMIKBBW20* hof = MusterFall::LandUndForstBis2008(GetFall());
    for (const char* name : {"W0", "W1", "W2", "B3", "B4"}) {
      auto* raum = NeuerDatensatz<ORMIKRaum>(GetFall().GetBase());
      raum->m_Angabe1Text = name;
      hof->m_objWohnteil.m_setRaum.Append(raum);
    }
    auto* fest = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
    fest->m_Aktenzeichen = "LF 7/08";
    hof->m_objBBW1 = fest;
    EXPECT_EQ(FallModul::StoreDeep(hof), 0);
    GetFall().Speichern();
    return hof;
  }

  ORMIKBBW20& Hof() { return *m_hof; }

  // Opens the record's form for a case of that Stichtag, as the module does after the selection; null when the
  // document refused to open.
  ORMIKBBW20FormView* Open(ORMIKBBW20* rec, const PtDate& stichtag = kStichtag2008) {
    GetFall().m_Stamm.m_Stichtag = stichtag;
    GetModul().m_objAktBBW20 = rec;
    m_doc = dynamic_cast<ORMIKBBW20Document*>(
        GetDesk().Open(RUNTIME_CLASS(ORMIKBBW20Document), RUNTIME_CLASS(ORMIKBBW20FormView)));
    return m_doc ? dynamic_cast<ORMIKBBW20FormView*>(Desk::FirstView(m_doc)) : nullptr;
  }
  ORMIKBBW20Document& Doc() { return *m_doc; }

  // The rent rows of the Wohnteil by their first text ("" for a row that opening added).
  static std::vector<std::string> Zeilen(const ORMIKBBW20& hof) {
    std::vector<std::string> out;
    for (auto* e : hof.m_objWohnteil.m_setRaum.Elements()) out.push_back(static_cast<ORMIKRaum*>(e)->m_Angabe1Text.str());
    return out;
  }

  // A column of the record as the case database holds it (Null when the record was never stored).
  PtValue Gespeichert(const FormularDimensionMapBase& rec, const std::string& column) {
    if (const PtRow* row = GetFall().GetBase()->Get(rec.GetObjectId()))
      for (const PtColumn& c : row->columns)
        if (c.name == column) return c.value;
    return PtValue::Null();
  }
  // The members of the set field as the case database holds them.
  std::vector<uint32_t> GespeicherteMitglieder(const FormularDimensionMapBase& rec, const std::string& set) {
    if (const PtRow* row = GetFall().GetBase()->Get(rec.GetObjectId()))
      for (const PtMembers& m : row->sets)
        if (m.field == set) return m.members;
    return {};
  }

  // The person opens "Auswahl des Grundbesitzes" from the form and acts in it; the message box that follows it,
  // when one is expected, is answered with OK.
  void Grundbesitz(ORMIKBBW20FormView& view, ScriptedUser::DialogScript script, const char* meldung = nullptr) {
    User().ExpectDialog("Auswahl des Grundbesitzes", std::move(script));
    if (meldung) User().ExpectMessageBox(meldung, IDOK);
    PressButton(view, 10441);
  }

  static std::string Text(CNFormBase& form, UINT id) { return form.GetXItemText(id).str(); }

 private:
  ORMIKBBW20* m_hof = nullptr;
  ORMIKBBW20Document* m_doc = nullptr;
};
