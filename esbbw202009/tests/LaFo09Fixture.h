// The agricultural return from 2009 at the desk: the sample case's farm and further records, opened as the host
// opens them after its selection.
#pragma once
#include <string>

#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "esbbw202009/src/ORMIKBBW202009FormView.h"
#include "kvform32/CNFormBase.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW202009Set.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

class LaFo09Fixture : public ModulFixture {
 protected:
  ORMIKBBW202009& Hof() { return *GetFall().m_setBBW202009.At(0); }

  // A further record of the case, stored.
  ORMIKBBW202009* AddHof(const char* ort, const char* strasse = "", const char* nummer = "") {
    auto* rec = NeuerDatensatz<ORMIKBBW202009>(GetFall().GetBase());
    rec->m_Ort = ort;
    rec->m_Strasse = strasse;
    rec->m_Hausnummer = nummer;
    rec->Store(1, 0);
    GetFall().m_setBBW202009.Append(rec);
    GetFall().Speichern();
    return rec;
  }

  // Opens the record's form for a case of that Stichtag, as the module does after the selection.
  ORMIKBBW202009FormView& Open(ORMIKBBW202009* rec, const PtDate& stichtag = PtDate(2010, 3, 15)) {
    GetFall().m_Stamm.m_Stichtag = stichtag;
    GetModul().m_objAktBBW202009 = rec;
    m_doc = dynamic_cast<ORMIKBBW202009Document*>(
        GetDesk().Open(RUNTIME_CLASS(ORMIKBBW202009Document), RUNTIME_CLASS(ORMIKBBW202009FormView)));
    EXPECT_NE(m_doc, nullptr);
    return *dynamic_cast<ORMIKBBW202009FormView*>(Desk::FirstView(m_doc));
  }
  ORMIKBBW202009Document& Doc() { return *m_doc; }

  static void GoTo(CWnd& view, int page) { PressButton(view, static_cast<UINT>(10901 + page)); }
  static std::string Text(CNFormBase& form, UINT id) { return form.GetXItemText(id).str(); }
  static bool Enabled(CNFormBase& form, UINT id) { return form.FindItem(id) && form.FindItem(id)->IsEnabled(); }
  static bool Mark(CNFormBase& form, UINT id) { return form.GetXItemMark(id) != FALSE; }

 private:
  ORMIKBBW202009Document* m_doc = nullptr;
};
