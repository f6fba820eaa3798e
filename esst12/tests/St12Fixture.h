// The Anlage Betriebsvermögen at the desk: the sample case's records, opened under the law of a Stichtag.
#pragma once
#include "esst12/src/ORMIKSt12Document.h"
#include "esst12/src/ORMIKSt12FormView.h"
#include "kvdoc/CTMDIChildWnd.h"
#include "kvprofile/LocalProfile.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"
#include "testkit/ModulFixture.h"

class St12Fixture : public ModulFixture {
 protected:
  // The annexes of the law until 2008 live in the sample case of that law.
  St12Fixture() : ModulFixture(Muster::Fall2008) {}
  static constexpr PtDate kAlt{2006, 12, 31};
  static constexpr PtDate kNeu{2007, 1, 1};

  void SetUp() override {
    ModulFixture::SetUp();
    LocalProfile::Leeren();
  }
  void TearDown() override {
    User().VerifyDone();
    ModulFixture::TearDown();
  }

  // The sample case's Anlage Betriebsvermögen ("Schreinerei Muster", two acquirers).
  ORMIKSt12& Schreinerei() { return *GetFall().m_setSt12.At(0); }
  // A further record of the case, made by the provider and named.
  ORMIKSt12* Neue(const char* name) {
    ORMIKSt12* rec = nullptr;
    GetModul().NewSt12(rec);
    rec->m_Bezeichnung = name;
    rec->Store(1, 0);
    return rec;
  }
  void SetStichtag(const PtDate& d) { GetFall().m_Stamm.m_Stichtag = d; }

  // Makes the record current and opens its form on the desk as the module does.
  ORMIKSt12FormView& Open(ORMIKSt12* rec) {
    GetModul().m_objAktSt12 = rec;
    m_doc = dynamic_cast<ORMIKSt12Document*>(GetDesk().Open(
        RUNTIME_CLASS(ORMIKSt12Document), RUNTIME_CLASS(ORMIKSt12FormView), RUNTIME_CLASS(CTMDIChildWnd)));
    EXPECT_NE(m_doc, nullptr);
    return *dynamic_cast<ORMIKSt12FormView*>(Desk::FirstView(m_doc));
  }
  ORMIKSt12Document& Doc() { return *m_doc; }

  // The person picks page n of the form, or stores it.
  static void GoTo(ORMIKSt12FormView& view, int page) { PressButton(view, static_cast<UINT>(10901 + page)); }
  static void Store(ORMIKSt12FormView& view) { PressButton(view, 10033); }
  static bool Enabled(ORMIKSt12FormView& view, UINT id) {
    CNItemBase* item = view.FindItem(id);
    return item && item->IsEnabled();
  }

 private:
  ORMIKSt12Document* m_doc = nullptr;
};
