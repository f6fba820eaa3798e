// The link dialogs of the Anlage Betriebsvermögen at the desk: the sample case's Schreinerei as the owner, further
// annexes of the case made as the host's data, and what a person does in the dialogs.
#pragma once
#include <string>
#include <vector>

#include "kvform32/CNFormBase.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

class ZuordnungFixture : public ModulFixture {
 protected:
  // The annexes of the law until 2008 live in the sample case of that law.
  ZuordnungFixture() : ModulFixture(Muster::Fall2008) {}
  static constexpr const char* kFrage = "Wollen sie die Verbindung wirklich trennen?";

  ORMIKSt12* Betrieb() { return GetFall().m_setSt12.At(0); }
  ORMIKBBW2* Haus() { return GetFall().m_setBBW2.At(0); }

  template <class T, class Set>
  T* Neu(Set& set) {
    auto* rec = NeuerDatensatz<T>(GetFall().GetBase());
    set.Append(rec);
    FallModul::StoreDeep(rec);
    return rec;
  }
  ORMIKBBW2* NeuesGrundstueck(const char* ort, const char* strasse, const char* nummer) {
    auto* b = Neu<ORMIKBBW2>(GetFall().m_setBBW2);
    b->m_Ort = ort;
    b->m_Strasse = strasse;
    b->m_Hausnummer = nummer;
    b->Store(1, 0);
    return b;
  }
  ORMIKSt12* NeuerBetrieb(const char* name) {
    auto* s = Neu<ORMIKSt12>(GetFall().m_setSt12);
    s->m_Bezeichnung = name;
    s->Store(1, 0);
    return s;
  }
  ORMIKSt18* NeuerAnteil(const char* name) {
    auto* s = Neu<ORMIKSt18>(GetFall().m_setSt18);
    s->m_Bezeichnung = name;
    s->Store(1, 0);
    return s;
  }

  // Runs a link dialog with the person's script (none: the dialog must end before it shows); returns its result.
  template <class Dialog, class... Args>
  INT_PTR Run(const char* titel, ScriptedUser::DialogScript script, Args... args) {
    if (script) User().ExpectDialog(titel, std::move(script));
    Dialog dlg(args..., &GetDesk().GetMainWnd());
    INT_PTR rc = dlg.DoModal();
    geaendert = dlg.IsGeaendert();
    return rc;
  }

  // Zuordnen: in the selection titled `auswahl` the line `zeile` is chosen with OK (null: Cancel); then the message
  // the link shows, if one, is answered with OK. The lines the selection offered.
  std::vector<std::string> Zuordnen(CDialog& d, const char* auswahl, const char* zeile,
                                    const std::string& meldung = "") {
    std::vector<std::string> angeboten;
    User().ExpectDialog(auswahl, [&angeboten, zeile](CDialog& a) {
      angeboten = Lines(a);
      if (!zeile) return PressButton(a, IDCANCEL);
      for (size_t i = 0; i < angeboten.size(); ++i)
        if (angeboten[i] == zeile) SelectRow(a, 20010, static_cast<int>(i));
      EXPECT_EQ(List(a).GetText(List(a).GetCurSel()).str(), zeile) << "offered";
      PressButton(a, 11200);
    });
    if (!meldung.empty()) User().ExpectMessageBox(meldung, IDOK);
    PressButton(d, 11201);
    return angeboten;
  }

  static CListBox List(CDialog& d) { return dynamic_cast<CNFormBase&>(d).GetListBox(20010); }
  static CNItemBase* Item(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).FindItem(id); }
  static std::vector<std::string> Lines(CDialog& d) {
    std::vector<std::string> lines;
    for (int i = 0; i < List(d).GetCount(); ++i) lines.push_back(List(d).GetText(i).str());
    return lines;
  }
  using ModulFixture::Gespeichert;
  // The record as the case database holds it (what it has unstored is given up).
  template <class T>
  static T& Gespeichert(T* rec) {
    rec->Revert();
    return *rec;
  }

  bool geaendert = false;
};
