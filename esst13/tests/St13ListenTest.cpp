// The two grids of the Anlage Aufteilung as a person works them from the form: rows typed, added and removed, OK
// writing every row into its own record with the total in the Anlage, Cancel leaving both as they were, the cells
// as the grid shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "esst13/src/ORMIKSt13ListenDialog.h"
#include "esst13/src/St13Liste.h"
#include "esst13/src/St13ListenData.h"
#include "esst13/src/St13ListenGrid.h"
#include "esst13/tests/St13Fixture.h"
#include "kvutil/StrmFmt.h"
#include "kvgrid/CGXStyle.h"
#include "mfc/CDialog.h"
#include "records/ORMIKVermoegensgegenstand.h"
#include "records/ORMIKVermoegensgegenstandSet.h"
#include "testkit/Eingaben.h"

namespace {

constexpr UINT kGrid = 16100;

class St13ListenTest : public St13Fixture {
 protected:
  void SetUp() override {
    St13Fixture::SetUp();
  }

  // The sample's Anlage with the balance date on the Stichtag, so that page 1 carries the grids' buttons; each list
  // holds three stored rows.
  ORMIKSt13FormView& OeffneMitZeilen() {
    Schreinerei().m_Abschlusszeitpunkt = GetFall().m_Stamm.m_Stichtag;
    for (const St13Liste* art : {&SonderbilanzListe, &VorabSchuldenListe}) {
      ORMIKVermoegensgegenstandSet& set = Aufteilung().*art->m_Satz;
      set.RemoveAll();
      for (auto [name, wert] : {std::pair{"A", 100.0}, std::pair{"B", 200.0}, std::pair{"C", 300.0}}) {
        auto* z = NeuerDatensatz<ORMIKVermoegensgegenstand>(GetFall().GetBase());
        z->m_Bezeichnung = name;
        z->m_Wert = wert;
        z->Store(1, 0);
        set.Append(z);
      }
      Aufteilung().*art->m_Summe = 600;
    }
    Aufteilung().m_VorabzurechnungSchulden = 600;
    Aufteilung().Store(1, 0);
    ORMIKSt13FormView& view = Oeffne(&Schreinerei());
    Doc().SetModifiedFlag(FALSE);
    return view;
  }

  static St13ListenGrid& Grid(CDialog& d) { return *dynamic_cast<ORMIKSt13ListenDialog&>(d).GetGrid(); }

  // The form shows the record's result: its amount, or "nicht bekannt" where the calculation could not find it.
  void ExpectGezeigt(CNFormBase& view, UINT id, const double& feld, const std::string& name) {
    if (Aufteilung().IsNichtBekannt(&feld)) {
      EXPECT_EQ(Text(view, id), "nicht bekannt") << name;
      return;
    }
    EXPECT_DOUBLE_EQ(Wert(view, id), feld) << name;
  }

  // The rows of the list as "designation=amount".
  std::vector<std::string> Zeilen(const St13Liste& art) {
    std::vector<std::string> z;
    ORMIKVermoegensgegenstandSet& set = Aufteilung().*art.m_Satz;
    for (long i = 0; i < set.GetNum(); ++i)
      z.push_back(set.At(i)->m_Bezeichnung.str() + "=" + StrmFmt(set.At(i)->m_Wert, 1, 2).str());
    return z;
  }
};

// A text a person types into a cell.
struct Zelleneingabe {
  ROWCOL row, col;
  const char* text;
};

}  // namespace

TEST_F(St13ListenTest, OKWritesEveryRowIntoItsOwnRecordAndTheTotalIntoTheAnlage) {
  struct Fall {
    const char* name;
    const char* schritte;  // one step a character: a digit deletes that row (selected by its header), '+' is Neu
    std::vector<Zelleneingabe> eingaben;
    std::vector<std::string> danach;
    double summe;
    std::vector<int> geloescht;  // the stored rows (0 A, 1 B, 2 C) deleted from the database
  } faelle[] = {
      {"unchanged", "", {}, {"A=100,00", "B=200,00", "C=300,00"}, 600, {}},
      {"every row removed", "111", {}, {}, 0, {0, 1, 2}},
      {"Neu left empty", "+", {}, {"A=100,00", "B=200,00", "C=300,00", "=0,00"}, 600, {}},
      {"Neu typed", "+", {{4, 1, "D"}, {4, 2, "1234,5"}}, {"A=100,00", "B=200,00", "C=300,00", "D=1.234,50"}, 1834.5,
       {}},
      {"a negative amount", "", {{2, 2, "-150"}}, {"A=100,00", "B=-150,00", "C=300,00"}, 250, {}},
      {"the first of three deleted", "1", {}, {"B=200,00", "C=300,00"}, 500, {0}},
      {"German and C amounts alike", "", {{1, 2, "1.234,5"}, {2, 2, "1234.5"}, {3, 1, "Halle"}},
       {"A=1.234,50", "B=1.234,50", "Halle=300,00"}, 2769, {}},
  };
  for (const St13Liste* art : {&SonderbilanzListe, &VorabSchuldenListe}) {
    for (const Fall& f : faelle) {
      ORMIKSt13FormView& view = OeffneMitZeilen();
      ORMIKVermoegensgegenstandSet& set = Aufteilung().*art->m_Satz;
      std::vector<ORMIKVermoegensgegenstand*> vorher{set.At(0), set.At(1), set.At(2)};
      std::string name = std::string(art->m_Fenstertitel) + ": " + f.name;
      User().ExpectDialog(art->m_Fenstertitel, [&](CDialog& d) {
        for (const char* s = f.schritte; *s; ++s) {
          if (*s == '+') {
            PressButton(d, 11201);
            continue;
          }
          SelectGridRow(d, kGrid, static_cast<ROWCOL>(*s - '0'));
          PressButton(d, 11202);
        }
        for (const Zelleneingabe& e : f.eingaben) TypeIntoCell(d, kGrid, e.row, e.col, e.text);
        PressButton(d, IDOK);
      });
      PressButton(view, art->m_Befehle[0]);
      EXPECT_EQ(Zeilen(*art), f.danach) << name;
      EXPECT_DOUBLE_EQ(Aufteilung().*art->m_Summe, f.summe) << name;
      for (int i = 0; i < 3; ++i) {
        bool geloescht = std::find(f.geloescht.begin(), f.geloescht.end(), i) != f.geloescht.end();
        EXPECT_EQ(vorher[static_cast<size_t>(i)]->IsDeleted(), geloescht) << name << " row " << i;
      }
      // The rows that stay keep their own records: B stays B when A goes.
      if (std::string(f.name) == "the first of three deleted") {
        EXPECT_EQ(set.At(0), vorher[1]) << name;
        EXPECT_EQ(set.At(1), vorher[2]) << name;
      }
      // The debts' total is also their Vorabzurechnung; the form shows the recalculated results.
      if (art->m_SchuldenFolgen) {
        EXPECT_DOUBLE_EQ(Aufteilung().m_VorabzurechnungSchulden, f.summe) << name;
      }
      const ORMIKSt13& r = Aufteilung();
      ExpectGezeigt(view, 21515, r.m_VerbleibenderWert, name);
      ExpectGezeigt(view, 21540, r.m_WertAnteil, name);
      if (!r.IsNichtBekannt(&r.m_VerbleibenderWert)) {
        EXPECT_DOUBLE_EQ(r.m_VerbleibenderWert, r.m_BetriebsvermoegenPersG - r.m_VorabSonderbilanzen +
                                                    r.m_SchuldenGesellschafter - r.m_SummeKapitalkonten)
            << name;
      }
      // The Anlage is stored with its rows and totals, and the document marked.
      EXPECT_TRUE(Doc().IsModified()) << name;
      const double summe = Aufteilung().*art->m_Summe;
      Aufteilung().Revert();
      EXPECT_DOUBLE_EQ(Aufteilung().*art->m_Summe, summe) << name;
      EXPECT_EQ(Zeilen(*art), f.danach) << name << ": as stored";
      GetDesk().DiscardAll();
    }
  }
}

TEST_F(St13ListenTest, AnAmountThatIsNoneIsRefusedAndTheCellShowsItsValueAgain) {
  ORMIKSt13FormView& view = OeffneMitZeilen();
  User().ExpectDialog(SonderbilanzListe.m_Fenstertitel, [&](CDialog& d) {
    St13ListenGrid& g = Grid(d);
    for (const char* text : {"12abc", "1e5", "1.2.3", "1.000.000.000.000"}) {
      User().ExpectMessageBox(kErwartetBetrag, IDOK);
      TypeIntoCell(d, kGrid, 2, 2, text);
      EXPECT_EQ(g.GetValueRowCol(2, 2), "200") << text;
    }
    // What was accepted last is what the cell shows again.
    TypeIntoCell(d, kGrid, 2, 2, "250,5");
    User().ExpectMessageBox(kErwartetBetrag, IDOK);
    TypeIntoCell(d, kGrid, 2, 2, "x");
    EXPECT_EQ(g.GetValueRowCol(2, 2), "250,5");
    PressButton(d, IDOK);
  });
  PressButton(view, 11130);
  EXPECT_EQ(Zeilen(SonderbilanzListe), (std::vector<std::string>{"A=100,00", "B=250,50", "C=300,00"}));
  EXPECT_DOUBLE_EQ(Aufteilung().m_VorabSonderbilanzen, 650.5);
}

TEST_F(St13ListenTest, CancelLeavesTheRowsAndTotalsButTheDebtsVorabzurechnungFollows) {
  for (const St13Liste* art : {&SonderbilanzListe, &VorabSchuldenListe}) {
    ORMIKSt13FormView& view = OeffneMitZeilen();
    // The Vorabzurechnung differs from the debts' total before: the debts dialog makes it follow, also on Cancel.
    Aufteilung().m_VorabzurechnungSchulden = 999;
    User().ExpectDialog(art->m_Fenstertitel, [&](CDialog& d) {
      SelectGridRow(d, kGrid, 1);
      PressButton(d, 11202);
      PressButton(d, 11201);
      TypeIntoCell(d, kGrid, 1, 2, "5");
      PressButton(d, IDCANCEL);
    });
    PressButton(view, art->m_Befehle[0]);
    EXPECT_EQ(Zeilen(*art), (std::vector<std::string>{"A=100,00", "B=200,00", "C=300,00"})) << art->m_Fenstertitel;
    EXPECT_DOUBLE_EQ(Aufteilung().m_VorabSonderbilanzen, 600);
    EXPECT_DOUBLE_EQ(Aufteilung().m_SchuldenGesellschafter, 600);
    EXPECT_DOUBLE_EQ(Aufteilung().m_VorabzurechnungSchulden, art->m_SchuldenFolgen ? 600 : 999) << art->m_Fenstertitel;
    EXPECT_EQ(Doc().IsModified(), art->m_SchuldenFolgen) << art->m_Fenstertitel;
    // The form recalculated after the dialog.
    ExpectGezeigt(view, 21540, Aufteilung().m_WertAnteil, art->m_Fenstertitel);
    EXPECT_EQ(Text(view, 21525), art->m_SchuldenFolgen ? "600,00" : "999,00") << art->m_Fenstertitel;
    GetDesk().DiscardAll();
  }
}

TEST_F(St13ListenTest, CellsShowTitlesAmountsAndTheirStyleByRow) {
  ORMIKSt13FormView& view = OeffneMitZeilen();
  User().ExpectDialog(VorabSchuldenListe.m_Fenstertitel, [&](CDialog& d) {
    EXPECT_EQ(d.GetDefID(), static_cast<UINT>(IDOK));
    St13ListenGrid& g = Grid(d);
    EXPECT_EQ(g.GetValueRowCol(0, 1), "Bezeichnung");
    EXPECT_EQ(g.GetValueRowCol(0, 2), "Wert");
    // 3, 70 and 27 % of the grid's width.
    EXPECT_EQ(g.GetColWidth(0), 3 * g.GetClientWidth() / 100);
    EXPECT_EQ(g.GetColWidth(1), 70 * g.GetClientWidth() / 100);
    EXPECT_EQ(g.GetColWidth(2), 27 * g.GetClientWidth() / 100);
    EXPECT_EQ(g.GetValueRowCol(1, 1), "A");
    PressButton(d, 11201);
    struct Zelle {
      ROWCOL row;
      const char* wert;
      COLORREF schattierung;
    } zellen[] = {{1, "100", RGB(255, 255, 192)}, {2, "200", RGB(255, 255, 128)}, {4, "", RGB(255, 255, 128)}};
    for (const Zelle& z : zellen) {
      CGXStyle s;
      ASSERT_TRUE(g.ComposeStyleRowCol(z.row, 2, s));
      EXPECT_EQ(s.GetValue(), z.wert) << z.row;
      EXPECT_EQ(s.GetControl(), 52545u);
      EXPECT_EQ(s.GetHorizontalAlignment(), 2);
      EXPECT_EQ(s.GetInterior(), z.schattierung) << z.row;
      std::vector<std::pair<UINT, std::string>> attribute;
      for (UINT id : s.GetUserAttributeOrder()) attribute.emplace_back(id, s.GetUserAttribute(id).str());
      EXPECT_EQ(attribute, (std::vector<std::pair<UINT, std::string>>{
                               {51049, "9"}, {51050, "0"}, {51045, ".,"}, {51047, "1"}, {51048, "5"}}));
    }
    EXPECT_EQ(g.GetValueRowCol(4, 1), "") << "a new row's designation is empty";
    // Single cells selected are no rows: Löschen does nothing.
    g.GetParam()->GetRangeList()->DeleteAll();
    g.GetParam()->GetRangeList()->AddTail(CGXRange(1, 1, 2, 2));
    PressButton(d, 11202);
    EXPECT_EQ(g.GetRowCount(), 4u);
    PressButton(d, IDCANCEL);
  });
  PressButton(view, 11135);
}

// The page that carries the inputs carries the buttons: with the balance date before the Stichtag they are those of
// page 2; without an Anlage Aufteilung the buttons open nothing.
TEST_F(St13ListenTest, TheButtonsOfPage2AndAFormWithoutAnAnlage) {
  ORMIKSt13FormView& view = Oeffne(&Schreinerei());
  GoTo(view, 2);
  User().ExpectDialog(SonderbilanzListe.m_Fenstertitel, [&](CDialog& d) {
    EXPECT_EQ(Grid(d).GetValueRowCol(1, 1), "Lagerhalle");
    TypeIntoCell(d, kGrid, 1, 2, "6000");
    PressButton(d, IDOK);
  });
  PressButton(view, 11140);
  EXPECT_DOUBLE_EQ(Aufteilung().m_VorabSonderbilanzen, 6000);
  User().ExpectDialog(VorabSchuldenListe.m_Fenstertitel, [&](CDialog& d) { PressButton(d, IDOK); });
  PressButton(view, 11145);
  EXPECT_DOUBLE_EQ(Aufteilung().m_SchuldenGesellschafter, 4000);
  GetDesk().DiscardAll();

  ORMIKSt12& ohne = NeueSt12("Ohne Aufteilung", false);
  ORMIKSt13FormView& leer = Oeffne(&ohne);
  for (UINT id : {11130u, 11135u}) PressButton(leer, id);
  EXPECT_EQ(ohne.m_objSt13, nullptr);
}

// The view's operations over any set: the total goes into the double handed in on OK only.
TEST_F(St13ListenTest, TheViewsOperationsOverAnySetHandInTheTotalOnOK) {
  ORMIKSt13FormView& view = OeffneMitZeilen();
  ORMIKVermoegensgegenstandSet fremd;
  double summe = -1;
  User().ExpectDialog(SonderbilanzListe.m_Fenstertitel, [&](CDialog& d) {
    PressButton(d, 11201);
    TypeIntoCell(d, kGrid, 1, 2, "70");
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(view.OnSonderbilanz(summe, &fremd), IDCANCEL);
  EXPECT_DOUBLE_EQ(summe, -1);
  EXPECT_EQ(fremd.GetNum(), 0);
  User().ExpectDialog(VorabSchuldenListe.m_Fenstertitel, [&](CDialog& d) {
    PressButton(d, 11201);
    TypeIntoCell(d, kGrid, 1, 2, "70");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(view.OnVorabSchulden(summe, &fremd), IDOK);
  EXPECT_DOUBLE_EQ(summe, 70);
  ASSERT_EQ(fremd.GetNum(), 1);
  EXPECT_DOUBLE_EQ(fremd.At(0)->m_Wert, 70);
  EXPECT_DOUBLE_EQ(Aufteilung().m_SchuldenGesellschafter, 600) << "the Anlage keeps its own total";
  fremd.At(0)->Delete();
  fremd.RemoveAll();
}

// Every text of the table in the amount cell of each list; a refusal after a taken text keeps what the cell took.
TEST_F(St13ListenTest, TheAmountCellTakesItsTextsExactlyAndARefusalKeepsWhatTheCellTook) {
  ORMIKSt13FormView& view = OeffneMitZeilen();
  for (const St13Liste* art : {&SonderbilanzListe, &VorabSchuldenListe}) {
    ORMIKVermoegensgegenstandSet& set = Aufteilung().*art->m_Satz;
    const Zellenfeld wert{art->m_Fenstertitel,
                          kErwartetBetrag,
                          [](const Eingabe& e) { return ZellenZahl(e, ZellenBetrag, -kBetragMax, kBetragMax); },
                          [&set] { set.At(1)->m_Wert = 200; },
                          [&set] { return Zahltext(set.At(1)->m_Wert); },
                          kGrid,
                          2,
                          2,
                          [&view, art, this](ScriptedUser::DialogScript s) {
                            User().ExpectDialog(art->m_Fenstertitel, std::move(s));
                            PressButton(view, art->m_Befehle[0]);
                          }};
    JedeEingabe(User(), wert);
    AngenommenDannAbgelehnt(User(), wert, "1.234,56", "1.2.3");
  }
}
