// The Feststellungserklärung at the desk: the sample case, its parents of every kind and the declared layouts.
#pragma once
#include <string>
#include <vector>

#include "esbbw1/src/ORMIKBBW12016Document.h"
#include "esbbw1/src/ORMIKBBW12016FormView.h"
#include "esbbw1/src/ORMIKBBW1Document.h"
#include "esbbw1/src/ORMIKBBW1FormView.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW70.h"
#include "records/ORMIKBV2009.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

inline constexpr const char* kUebernahmeFrage =
    "Möchten Sie die Erwerber aus dem Mantelbogen übernehmen?\nDen Anteil am Erwerb können Sie gegebenenfalls abändern.";

class BBW1Fixture : public ModulFixture {
 protected:
  // The selection lists the parent returns of every kind: a case with the records of both laws.
  BBW1Fixture() : ModulFixture(Muster::BeideRechte) {}
  static std::vector<int> Edition2012() { return {3, 7, 91, 0}; }
  static std::vector<int> Edition2009() { return {3, 1, 0, 0}; }
  static std::vector<int> Edition2016() { return {3, 11, 0, 0}; }

  void SetUp() override {
    ModulFixture::SetUp();
  }

  ORMIKBBW2& Haus() { return *GetFall().m_setBBW2.At(0); }
  ORMIKBBW20& Hof() { return *GetFall().m_setBBW20.At(0); }
  ORMIKSt12& St12() { return *GetFall().m_setSt12.At(0); }
  ORMIKSt18& St18() { return *GetFall().m_setSt18.At(0); }
  ORMIKBV2009& BV() { return *GetFall().m_setBV2009.At(0); }
  ORMIKBBW202009& Wald() { return *GetFall().m_setBBW202009.At(0); }
  ORMIKBBW70& Vermoegen() { return *GetFall().m_setBBW70.At(0); }

  void SetStichtag(const PtDate& d) { GetFall().m_Stamm.m_Stichtag = d; }

  // Gives a parent kept by pointer a stored Feststellungserklärung.
  template <class T>
  ORMIKBBW1& GibFeststellung(T& parent) {
    auto* fest = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
    parent.m_objBBW1 = fest;
    FallModul::StoreDeep(&parent);
    return *fest;
  }

  // A stored acquirer appended to the Feststellungserklärung.
  ORMIKErwerber& GibErwerber(ORMIKBBW1& fest, const char* name, const char* finanzamt = "") {
    auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
    e->m_Name = name;
    e->m_Vorname = "Vorname";
    e->m_FinanzamtsNummer = finanzamt;
    e->m_Steuernummer = "11/222/33333";
    e->m_AnteilProzent = 50;
    e->Store(1, 0);
    fest.m_setErwerber.Append(e);
    return *e;
  }

  // The parent whose Feststellungserklärung the next document opens: the module's current records.
  template <class T>
  void Waehle(T* parent) {
    ORMIKApp& a = GetModul();
    a.m_objAktBBW2 = nullptr;
    a.m_objAktBBW20 = nullptr;
    a.m_objAktSt12 = nullptr;
    a.m_objAktSt18 = nullptr;
    a.m_objAktBV2009 = nullptr;
    a.m_objAktBBW202009 = nullptr;
    a.m_objAktBBW70 = nullptr;
    if constexpr (std::is_same_v<T, ORMIKBBW2>) a.m_objAktBBW2 = parent;
    else if constexpr (std::is_same_v<T, ORMIKBBW20>) a.m_objAktBBW20 = parent;
    else if constexpr (std::is_same_v<T, ORMIKSt12>) a.m_objAktSt12 = parent;
    else if constexpr (std::is_same_v<T, ORMIKSt18>) a.m_objAktSt18 = parent;
    else if constexpr (std::is_same_v<T, ORMIKBV2009>) a.m_objAktBV2009 = parent;
    else if constexpr (std::is_same_v<T, ORMIKBBW202009>) a.m_objAktBBW202009 = parent;
    else if constexpr (std::is_same_v<T, ORMIKBBW70>) a.m_objAktBBW70 = parent;
  }

  // Opens the document of class D with view V on the parent chosen; `antwort` answers the takeover question
  // when the script expects it (0: no question expected).
  template <class D = ORMIKBBW1Document>
  D* Oeffne(CRuntimeClass* view, int antwort = 0) {
    if (antwort) User().ExpectMessageBox(kUebernahmeFrage, antwort);
    auto* doc = dynamic_cast<D*>(GetDesk().Open(RUNTIME_CLASS(D), view));
    EXPECT_NE(doc, nullptr);
    return doc;
  }

  template <class V = ORMIKBBW1FormView>
  static V& View(CDocument* doc) {
    return *dynamic_cast<V*>(Desk::FirstView(doc));
  }
  static CString Text(CNFormBase& f, UINT id) { return f.GetXItemText(id); }
  static bool Mark(CNFormBase& f, UINT id) { return f.GetXItemMark(id) != 0; }
  static bool Enabled(CNFormBase& f, UINT id) {
    CNItemBase* item = f.FindItem(id);
    return item && item->IsEnabled();
  }
  static void GoTo(CWnd& view, int page) { PressButton(view, static_cast<UINT>(10901 + page)); }
};

// A form view that exchanges nothing, for tests of the document alone.
class LeereBBW1View : public ORMIKFormView {
  DECLARE_DYNCREATE(LeereBBW1View)
};
