// The Anlage Anteilsbewertung at the desk: the sample case's Muster Holz GmbH and further records, opened as the
// host opens them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "esst18/src/ORMIKSt18Document.h"
#include "esst18/src/ORMIKSt18FormView.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKSt18Set.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

class St18Fixture : public ModulFixture {
 protected:
  // The annexes of the law until 2008 live in the sample case of that law.
  St18Fixture() : ModulFixture(Muster::Fall2008) {}
  static constexpr const char* kUebernahme =
      "Möchten Sie die Erwerber aus dem Mantelbogen übernehmen?\nDen Anteil am Erwerb können Sie gegebenenfalls "
      "abändern.";

  void SetUp() override {
    ModulFixture::SetUp();
    // The sample company's results as its form leaves them.
    Holz().Berechnen();
  }

  ORMIKSt18& Holz() { return *GetFall().m_setSt18.At(0); }
  std::vector<std::string> Namen() {
    std::vector<std::string> out;
    for (auto* rec : GetFall().m_setSt18.Elements()) out.push_back(static_cast<ORMIKSt18*>(rec)->m_Bezeichnung.str());
    return out;
  }

  // A further record of the case, stored.
  ORMIKSt18* AddSt18(const char* name) {
    auto* rec = NeuerDatensatz<ORMIKSt18>(GetFall().GetBase());
    rec->m_Bezeichnung = name;
    rec->Store(1, 0);
    GetFall().m_setSt18.Append(rec);
    GetFall().Speichern();
    return rec;
  }

  // Opens the record's form for a case of that Stichtag, as the module does after the selection.
  ORMIKSt18FormView& Open(ORMIKSt18* rec, const PtDate& stichtag = PtDate(2010, 3, 15)) {
    GetFall().m_Stamm.m_Stichtag = stichtag;
    GetModul().m_objAktSt18 = rec;
    m_doc = dynamic_cast<ORMIKSt18Document*>(
        GetDesk().Open(RUNTIME_CLASS(ORMIKSt18Document), RUNTIME_CLASS(ORMIKSt18FormView)));
    EXPECT_NE(m_doc, nullptr);
    return *dynamic_cast<ORMIKSt18FormView*>(Desk::FirstView(m_doc));
  }
  ORMIKSt18Document& Doc() { return *m_doc; }

  static void GoTo(ORMIKSt18FormView& view, int page) { PressButton(view, static_cast<UINT>(10901 + page)); }
  static std::string Text(CNFormBase& form, UINT id) { return form.GetXItemText(id).str(); }
  static bool Enabled(CNFormBase& form, UINT id) { return form.FindItem(id) && form.FindItem(id)->IsEnabled(); }

  // The person picks menu 30241 and ends the selection with the button on the line (-1: none chosen), after `vorher`
  // acted in it.
  int Menue(UINT button, int line, std::function<void(CDialog&)> vorher = {}) {
    User().ExpectDialog("Auswahl Anlage Anteilsbewertung", [=](CDialog& d) {
      if (vorher) vorher(d);
      if (line >= 0) SelectRow(d, 20010, line);
      if (line < 0) dynamic_cast<CNFormBase&>(d).GetListBox(20010).SetCurSel(-1);
      if (button) PressButton(d, button);
    });
    return GetModul().HandleMainMenu(nullptr, nullptr, 30241);
  }
  std::vector<std::string> Zeilen(CDialog& d) {
    std::vector<std::string> out;
    CListBox list = dynamic_cast<CNFormBase&>(d).GetListBox(20010);
    for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetText(i).str());
    return out;
  }

 private:
  ORMIKSt18Document* m_doc = nullptr;
};
