// The Ausstattungsbogen forms at the desk: their layouts, a property with buildings of given types, the selection.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "esbbw2b2009/src/Ausstattungszeile.h"
#include "esbbw2b2009/src/ORMIKBBW2b2009Document.h"
#include "esbbw2b2009/src/ORMIKBBW2b2009FormView.h"
#include "kvform32/CNLayouts.h"
#include "mfc/CListBox.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"
#include "testkit/Hands.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

// Shared ground for the form tests: Grundstueck builds the data, Open shows a form on it and
// remembers the document in m_doc, and Auswahl runs a selection dialog.
class AusstattungsbogenFixture : public ModulFixture {
 protected:
  void SetUp() override {
    ModulFixture::SetUp();
  }

  // A further property of the case with buildings of the types given, stored.
  ORMIKBBW2* Grundstueck(uint32_t verfahren, std::vector<uint32_t> arten, const char* strasse = "Gartenweg") {
    ORMIKBBW2* rec = nullptr;
    GetModul().NewBBW2(rec);
    rec->m_Ort = "Musterstadt";
    rec->m_Strasse = strasse;
    rec->m_Hausnummer = "3";
    rec->m_Bewertungsverfahren = verfahren;
    for (uint32_t art : arten) {
      auto* haus = NeuerDatensatz<ORMIKGebaeude>(GetFall().GetBase());
      haus->m_Gebaeudeart = art;
      rec->m_setGebaeude.Append(haus);
    }
    // Stored after the last building is appended, so that the property and its buildings are saved
    // together.
    FallModul::StoreDeep(rec);
    return rec;
  }
  template <class Doc = ORMIKBBW2b2009Document, class View = ORMIKBBW2b2009FormView>
  View& Open(ORMIKBBW2* rec, int gebaeude) {
    // Any document class other than the 2009 one counts as 2016. For the 2009 class only the date
    // is set; the edition keeps its earlier value.
    bool ab2016 = !std::is_same_v<Doc, ORMIKBBW2b2009Document>;
    GetFall().m_Stamm.m_Stichtag = ab2016 ? PtDate(2017, 6, 1) : PtDate(2010, 6, 1);
    if (ab2016) GetFall().m_Edition = {3, 11, 0, 0};
    // Open on the desk receives no building, so the record and the position have to stand in the
    // module beforehand.
    GetModul().m_objAktBBW2 = rec;
    GetModul().m_AktGebaeudeIndex = gebaeude;
    m_doc = dynamic_cast<ORMIKBBW2b2009Document*>(GetDesk().Open(RUNTIME_CLASS(Doc), RUNTIME_CLASS(View)));
    EXPECT_NE(m_doc, nullptr);
    return *dynamic_cast<View*>(Desk::FirstView(m_doc));
  }
  static void Store(CWnd& view) { PressButton(view, 10033); }
  // Page 1 gives command 10902 and page 4 gives 10905.
  static void GoTo(CWnd& view, int page) { PressButton(view, static_cast<UINT>(10901 + page)); }

  // Returns the lines the dialog listed and hands back the choice through rec and gebaeude, which
  // must not be null.
  template <class Dialog>
  std::vector<std::string> Auswahl(int zeile, ORMIKBBW2** rec, int* gebaeude) {
    std::vector<std::string> zeilen;
    // The answer captures local variables by reference; that holds because it runs during DoModal,
    // before this method returns.
    User().ExpectDialog("Auswahl Ausstattungsbogen", [&](CDialog& d) {
      CListBox list = dynamic_cast<CNFormBase&>(d).GetListBox(20010);
      for (int i = 0; i < list.GetCount(); ++i) zeilen.push_back(list.GetText(i).str());
      // A line from 0 on is picked, a negative one cancels; the lines are collected in both cases.
      if (zeile >= 0) SelectRow(d, 20010, zeile, true);
      else PressButton(d, IDCANCEL);
    });
    Dialog dlg("*ERB12AW.RRC", &GetDesk().GetMainWnd(), GetModul().GetBBW2Set());
    dlg.DoModal();
    *rec = dlg.m_objBBW2;
    *gebaeude = dlg.m_nGebaeudeIndex;
    return zeilen;
  }

  // The document opened last; each call of Open replaces it.
  ORMIKBBW2b2009Document* m_doc = nullptr;
};

using AusstattungsbogenTest = AusstattungsbogenFixture;
