// The Anlage Aufteilung at the desk: the sample case, whose first Anlage Betriebsvermögen owns one, and the two
// layouts of its form as the host draws them.
#pragma once
#include <string>
#include <vector>

#include "esst13/src/ORMIKSt13Document.h"
#include "esst13/src/ORMIKSt13FormView.h"
#include "host/MusterFall.h"
#include "kvdoc/TDX.h"
#include "kvform32/CNLayouts.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"
#include "records/ORMIKSt13.h"
#include "testkit/Hands.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

class St13Fixture : public ModulFixture {
 protected:
  // The annexes of the law until 2008 live in the sample case of that law.
  St13Fixture() : ModulFixture(Muster::Fall2008) {}
  void SetUp() override {
    ModulFixture::SetUp();
    MusterFall::Berechnen(GetFall());
  }
  void TearDown() override {
    User().VerifyDone();
    ModulFixture::TearDown();
  }


  ORMIKSt12& Schreinerei() { return *GetFall().m_setSt12.At(0); }
  ORMIKSt13& Aufteilung() { return *Schreinerei().m_objSt13; }

  // An Anlage Betriebsvermögen of the case, with an Anlage Aufteilung when asked.
  ORMIKSt12& NeueSt12(const char* name, bool mitAufteilung) {
    ORMIKSt12* rec = nullptr;
    EXPECT_EQ(GetModul().NewSt12(rec), 0);
    rec->m_Bezeichnung = name;
    if (mitAufteilung) rec->m_objSt13 = NeuerDatensatz<ORMIKSt13>(GetFall().GetBase());
    FallModul::StoreDeep(rec);
    return *rec;
  }

  // Opens the form of the owner's Anlage Aufteilung as the host does after the selection.
  ORMIKSt13FormView& Oeffne(ORMIKSt12* owner) {
    GetModul().m_objAktSt12 = owner;
    GetModul().m_objAktSt13 = owner ? owner->m_objSt13 : nullptr;
    m_doc = dynamic_cast<ORMIKSt13Document*>(
        GetDesk().Open(RUNTIME_CLASS(ORMIKSt13Document), RUNTIME_CLASS(ORMIKSt13FormView)));
    EXPECT_NE(m_doc, nullptr);
    return *dynamic_cast<ORMIKSt13FormView*>(Desk::FirstView(m_doc));
  }
  ORMIKSt13Document& Doc() { return *m_doc; }
  static void GoTo(CWnd& view, int page) { PressButton(view, static_cast<UINT>(10901 + page)); }
  static void Store(CWnd& view) { PressButton(view, 10033); }
  static std::string Text(CNFormBase& f, UINT id) { return f.GetXItemText(id).str(); }
  static double Wert(CNFormBase& f, UINT id) {
    double v = -1;
    EXPECT_TRUE(ParseBetrag(f.GetXItemText(id), v)) << id << ": " << f.GetXItemText(id).str();
    return v;
  }
  static bool Aktiv(CNFormBase& f, UINT id) { return f.FindItem(id) && f.FindItem(id)->IsEnabled(); }

  ORMIKSt13Document* m_doc = nullptr;
};
