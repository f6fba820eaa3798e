// The Anlage Grundstückswert at the desk: the sample property opened under the law of a valuation date.
#pragma once
#include <vector>

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGebaeudeSonderfall.h"
#include "records/ORMIKGrundstueck.h"
#include "records/ORMIKRaum.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

class BBW2FormViewFixture : public ModulFixture {
 protected:
  explicit BBW2FormViewFixture(Muster muster = Muster::Fall2010) : ModulFixture(muster) {}
  // The case versions: the 2012 forms match the sample case's edition, the 2009 forms an older one.
  static std::vector<int> Edition2012() { return {3, 7, 91, 0}; }
  static std::vector<int> Edition2009() { return {3, 1, 0, 0}; }

  void SetUp() override {
    ModulFixture::SetUp();
  }

  ORMIKBBW2& Haus() { return *GetFall().m_setBBW2.At(0); }
  ORMIKGebaeude& Gebaeude() { return *Haus().m_setGebaeude.At(0); }
  ORMIKRaum& Raum(int row) { return *Gebaeude().m_setRaum.At(row - 1); }

  // Opens the sample property under the law of the valuation date.
  ORMIKBBW2FormView& Open(const PtDate& stichtag, std::vector<int> edition = Edition2012()) {
    GetFall().m_Stamm.m_Stichtag = stichtag;
    GetFall().m_Edition = std::move(edition);
    GetModul().m_objAktBBW2 = &Haus();
    m_doc = dynamic_cast<ORMIKBBW2Document*>(
        GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView)));
    EXPECT_NE(m_doc, nullptr);
    return *dynamic_cast<ORMIKBBW2FormView*>(Desk::FirstView(m_doc));
  }
  ORMIKBBW2Document& Doc() { return *m_doc; }

  // The user picks page n of the form.
  static void GoTo(ORMIKBBW2FormView& view, int page) { PressButton(view, static_cast<UINT>(10901 + page)); }
  // The user stores the form.
  static void Store(ORMIKBBW2FormView& view) { PressButton(view, 10033); }

  // Special-case rows on the main building, as the kind-of-property dialog leaves them.
  void SonderfallZeilen(int count) {
    for (int i = 0; i < count; ++i) {
      auto* fall = NeuerDatensatz<ORMIKGebaeudeSonderfall>(GetFall().GetBase());
      fall->Store(1, 0);
      Gebaeude().m_setSonderfall.Append(fall);
    }
  }

  void Parzellen(int count) {
    Haus().m_setGrundstueck.RemoveAll();
    for (int i = 0; i < count; ++i) {
      auto* p = NeuerDatensatz<ORMIKGrundstueck>(GetFall().GetBase());
      p->m_Grundstuecksflaeche = 100 * (i + 1);
      p->m_Bodenrichtwert = 150 + i;
      p->Store(1, 0);
      Haus().m_setGrundstueck.Append(p);
    }
  }

 private:
  ORMIKBBW2Document* m_doc = nullptr;
};
