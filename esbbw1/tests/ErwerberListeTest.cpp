/*
 * Runs the dialogs for the acquirers of a Feststellungserklärung: the list with its new, edit,
 * delete and takeover buttons, the detail form for one person, and the dialog that picks one
 * acquirer. The document is opened with a view that exchanges nothing, so changes to the record
 * come from the dialogs alone. Each dialog is modal and is worked by a script queued beforehand;
 * dialogs and message boxes raised from inside it are queued within that script, just before the
 * button that opens them. To tell stored data from data in memory, tests spoil a record and call
 * Revert, which brings back what was stored.
 */
#include <gtest/gtest.h>

#include "esbbw1/src/ESErwerberAuswahlDialog.h"
#include "esbbw1/src/ORMIKErwerberAuswahlDialog.h"
#include "esbbw1/tests/BBW1Fixture.h"
#include "frame/betrieb/ORMIKBBW1ErwerberData.h"
#include "frame/betrieb/ORMIKBBW1ErwerberDialog.h"
#include "frame/betrieb/ORMIKBBW1ErwerberGrid.h"
#include "kvdoc/TDX.h"
#include "kvmodule/HostLog.h"
#include "testkit/NeuerDatensatz.h"

namespace {

// ExpectDialog is given these titles to say which dialog a script is meant for.
constexpr const char* kListe = "Auswahl Erwerber";
constexpr const char* kDetail = "Allgemeine Angaben zur Person";


class ErwerberListeTest : public BBW1Fixture {
 protected:
  void SetUp() override {
    BBW1Fixture::SetUp();
  }
  // The Feststellung of the sample property with its acquirers, and its document open at the desk.
  ORMIKBBW1& Oeffne(std::initializer_list<const char*> namen) {
    // The acquirers must be in the set before the document opens: with at least one of them no
    // takeover question comes. For an empty list the question is answered No, so that the set
    // stays empty.
    ORMIKBBW1& fest = GibFeststellung(Haus());
    for (const char* n : namen) GibErwerber(fest, n);
    Waehle(&Haus());
    // The qualification is needed because this class's own Oeffne hides the one of the base class.
    m_doc = BBW1Fixture::Oeffne(RUNTIME_CLASS(LeereBBW1View), namen.size() == 0 ? IDNO : 0);
    return fest;
  }
  // Runs the acquirer list with the person's script.
  void Liste(ScriptedUser::DialogScript script) {
    // The script is queued before DoModal, which does not return until the dialog has been closed
    // by it.
    User().ExpectDialog(kListe, std::move(script));
    ORMIKErwerberAuswahlDialog dlg(m_doc, &GetDesk().GetMainWnd());
    dlg.DoModal();
  }
  static ORMIKBBW1ErwerberGrid& Grid(CDialog& d) { return *dynamic_cast<ORMIKErwerberAuswahlDialog&>(d).GetGrid(); }
  // Returns row numbers of the grid, where row 0 is the header; acquirer i of the set therefore
  // stands in row i + 1.
  static std::vector<unsigned long> Auswahl(CDialog& d) {
    CRowColArray rows;
    Grid(d).GetSelectedRows(rows, FALSE, TRUE);
    std::vector<unsigned long> out;
    for (int i = 0; i < rows.GetSize(); ++i) out.push_back(rows.GetAt(i));
    return out;
  }
  static bool Enabled(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).FindItem(id)->IsEnabled(); }
  ORMIKBBW1Document* m_doc = nullptr;
};

}  // namespace

TEST_F(ErwerberListeTest, CellsShowNameAndShareByTheShareRule) {
  ORMIKBBW1& fest = Oeffne({"Erste", "Zweite", "Dritte", "Vierte"});
  auto erw = [&](int i) { return fest.m_setErwerber.At(i); };
  erw(0)->m_AnteilProzent = 12.5;
  erw(1)->m_AnteilProzent = 0;
  erw(1)->m_AnteilZaehler = 1;
  erw(1)->m_AnteilNenner = 3;
  // A percentage is shown only if two decimals can hold it. 12.5 qualifies, but 33.333 has three,
  // so the cell falls back to the fraction, which is 0 / 0 here. A percentage of 0 leads to the
  // fraction as well, giving 1 / 3 for the second acquirer.
  erw(2)->m_AnteilProzent = 33.333;
  erw(3)->m_AnteilProzent = 0;
  erw(3)->m_Vorname = "";
  Liste([](CDialog& d) {
    ORMIKBBW1ErwerberGrid& g = Grid(d);
    EXPECT_EQ(g.GetRowCount(), 4u);
    EXPECT_EQ(g.GetValueRowCol(0, 1), "Name");
    EXPECT_EQ(g.GetValueRowCol(0, 2), "Anteil");
    // 280 is 70 percent of a grid 400 wide.
    EXPECT_EQ(g.GetColWidth(1), 280) << "70 percent of the grid's width";
    EXPECT_TRUE(g.IsColHidden(0));
    struct Case {
      unsigned long row;
      const char* name;
      const char* anteil;
      UINT control;
    } cases[] = {{1, "Erste, Vorname", "12.5", GX_IDS_CTRL_CURRENCY},
                 {2, "Zweite, Vorname", "1 / 3", 0},
                 {3, "Dritte, Vorname", "0 / 0", 0},
                 {4, "Vierte", "0 / 0", 0}};
    // Column 1 joins name and first name with a comma, which is dropped when the first name is
    // empty, as for "Vierte". Only the percentage cell gets the currency control and its
    // attributes.
    for (const Case& c : cases) {
      EXPECT_EQ(g.GetValueRowCol(c.row, 1), c.name);
      CGXStyle style;
      g.ComposeStyleRowCol(c.row, 2, style);
      EXPECT_EQ(style.GetValue(), c.anteil) << c.row;
      EXPECT_EQ(style.GetControl(), c.control) << c.row;
      if (c.control) {
        EXPECT_EQ(style.GetUserAttribute(51054), "%");
        EXPECT_EQ(style.GetUserAttribute(51045), ".,");
      }
    }
    // The header row starts no selection, so a double click there opens nothing.
    EXPECT_EQ(Auswahl(d), (std::vector<unsigned long>{1}));
    // The last argument makes it a double click. No detail dialog is queued for it, and the
    // selection has to stay on row 1, which was selected when the list opened.
    SelectGridRow(d, 20010, 0, true);
    EXPECT_EQ(Auswahl(d), (std::vector<unsigned long>{1}));
    PressButton(d, IDOK);
  });
}

TEST_F(ErwerberListeTest, NeuWithOKAddsAndStoresItAndWithCancelLeavesNothingBehind) {
  ORMIKBBW1& fest = Oeffne({});
  // Taken before the list opens, so that a record left in the database by the cancelled entry
  // would show up as a higher count.
  size_t stored = GetFall().GetBase()->StoredCount();
  Liste([&](CDialog& d) {
    EXPECT_FALSE(Enabled(d, 11200)) << "an empty list has nothing to edit";
    EXPECT_FALSE(Enabled(d, 11202));
    // Queued inside the list's script, because the detail dialog opens while the list is still
    // running.
    User().ExpectDialog(kDetail, [](CDialog& detail) {
      TypeInto(detail, 10093, "Neumann");
      PressButton(detail, IDCANCEL);
    });
    PressButton(d, 11201);
    EXPECT_EQ(fest.m_setErwerber.GetNum(), 0);
    EXPECT_EQ(GetFall().GetBase()->StoredCount(), stored) << "a cancelled Neu leaves no acquirer behind";

    User().ExpectDialog(kDetail, [](CDialog& detail) {
      EXPECT_EQ(dynamic_cast<CNFormBase&>(detail).GetLayoutName(), "*bbw1_1A09.RRC");
      TypeInto(detail, 10093, "Neumann");
      TypeInto(detail, 19690, "50");
      PressButton(detail, IDOK);
    });
    PressButton(d, 11201);
    ASSERT_EQ(fest.m_setErwerber.GetNum(), 1);
    EXPECT_EQ(Grid(d).GetValueRowCol(1, 1), "Neumann");
    EXPECT_TRUE(Enabled(d, 11200));
    EXPECT_TRUE(Enabled(d, 11202));
    PressButton(d, IDOK);
  });
  ORMIKErwerber* neu = fest.m_setErwerber.At(0);
  EXPECT_TRUE(neu->IsStored());
  EXPECT_DOUBLE_EQ(neu->m_AnteilProzent, 50);
  EXPECT_EQ(neu->GetPinCount(), 0) << "released after it joined the set";
  // Empties the set in memory only. That Revert brings the acquirer back shows that the set was
  // stored, and not just the acquirer itself.
  fest.m_setErwerber.RemoveAll();
  fest.Revert();
  EXPECT_EQ(fest.m_setErwerber.GetNum(), 1) << "the Feststellung was stored with it";
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(ErwerberListeTest, LoeschenStoresTheSetAndTheSelectionFollows) {
  ORMIKBBW1& fest = Oeffne({"Erste", "Zweite", "Dritte"});
  // Kept as pointers, since the deleted state is still asked of the records after they have left
  // the set.
  ORMIKErwerber* zweite = fest.m_setErwerber.At(1);
  ORMIKErwerber* dritte = fest.m_setErwerber.At(2);
  Liste([&](CDialog& d) {
    User().ExpectMessageBox("Soll der Erwerber wirklich gelöscht werden?", IDNO);
    PressButton(d, 11202);
    EXPECT_EQ(fest.m_setErwerber.GetNum(), 3) << "No deletes nothing";

    User().ExpectMessageBox("Soll der Erwerber wirklich gelöscht werden?", IDYES);
    // Deleting the last of three rows moves the selection up to row 2. Deleting row 1 afterwards
    // leaves it on row 1, where the next acquirer has moved up.
    SelectGridRow(d, 20010, 3);
    PressButton(d, 11202);
    EXPECT_EQ(fest.m_setErwerber.GetNum(), 2);
    EXPECT_TRUE(dritte->IsDeleted());
    EXPECT_EQ(Auswahl(d), (std::vector<unsigned long>{2})) << "the new last row";

    User().ExpectMessageBox("Soll der Erwerber wirklich gelöscht werden?", IDYES);
    SelectGridRow(d, 20010, 1);
    PressButton(d, 11202);
    EXPECT_EQ(Auswahl(d), (std::vector<unsigned long>{1}));
    EXPECT_EQ(Grid(d).GetValueRowCol(1, 1), "Zweite, Vorname") << "row 1 shows the former second";

    // With storing switched off, the question is followed by the failure message, and the acquirer
    // must remain in the set and in the list. Storing is switched on again before the next
    // attempt, which removes the last one and locks both buttons.
    GetModul().SetStoreFails(true);
    User().ExpectMessageBox("Soll der Erwerber wirklich gelöscht werden?", IDYES);
    User().ExpectMessageBox("Der Erwerber konnte nicht gelöscht werden.", IDOK);
    PressButton(d, 11202);
    GetModul().SetStoreFails(false);
    EXPECT_EQ(fest.m_setErwerber.GetNum(), 1) << "what the database keeps stays listed";
    User().ExpectMessageBox("Soll der Erwerber wirklich gelöscht werden?", IDYES);
    PressButton(d, 11202);
    EXPECT_FALSE(Enabled(d, 11200));
    EXPECT_FALSE(Enabled(d, 11202));
    PressButton(d, IDOK);
  });
  EXPECT_TRUE(zweite->IsDeleted());
  EXPECT_TRUE(m_doc->IsModified());
  // Reads the set back from what was stored; had only the acquirers been deleted, the old entries
  // would return here.
  fest.Revert();
  EXPECT_EQ(fest.m_setErwerber.GetNum(), 0) << "the stored Feststellung points at no deleted acquirer";
}

TEST_F(ErwerberListeTest, UebernahmeTwiceAddsEachAcquirerOnce) {
  // Added to the case's own acquirers, from which the takeover button draws.
  auto* zweiter = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
  zweiter->m_Name = "Zweiter";
  GetFall().m_Erwerber.push_back(zweiter);
  ORMIKBBW1& fest = Oeffne({});
  // Joins the set after the document is open, so the question has already been answered for an
  // empty list. The first name is changed to "Eva" so that this entry matches the acquirer of the
  // case; the takeover then adds just "Zweiter", which makes two.
  GibErwerber(fest, "Erbe").m_Vorname = "Eva";
  Liste([&](CDialog& d) {
    PressButton(d, 11205);
    EXPECT_EQ(fest.m_setErwerber.GetNum(), 2) << "Erbe, Eva is listed already";
    EXPECT_EQ(Grid(d).GetValueRowCol(2, 1), "Zweiter");
    EXPECT_EQ(Auswahl(d), (std::vector<unsigned long>{2}));
    // The second press finds both acquirers listed and adds nothing.
    PressButton(d, 11205);
    EXPECT_EQ(fest.m_setErwerber.GetNum(), 2);
    PressButton(d, IDOK);
  });
  EXPECT_TRUE(fest.m_setErwerber.At(1)->IsStored());
}

TEST_F(ErwerberListeTest, BearbeitenByDoubleClickEditsInPlaceAndCancelRevertsIt) {
  // The date selects the layout of the detail dialog: *bbw1_1AN.RRC for 2008, where the sample's
  // own date gives *bbw1_1A09.RRC.
  SetStichtag(PtDate(2008, 3, 15));
  ORMIKBBW1& fest = Oeffne({"Erste", "Zweite"});
  ORMIKErwerber& zweite = *fest.m_setErwerber.At(1);
  // Percentage and fraction are both filled, so that opening the dialog has a fraction to clear.
  // They are stored because Cancel goes back to the stored state, in which the denominator is 4.
  zweite.m_AnteilProzent = 25;
  zweite.m_AnteilZaehler = 1;
  zweite.m_AnteilNenner = 4;
  zweite.Store(1, 0);
  Liste([&](CDialog& d) {
    User().ExpectDialog(kDetail, [&](CDialog& detail) {
      auto& f = dynamic_cast<CNFormBase&>(detail);
      EXPECT_EQ(f.GetLayoutName(), "*bbw1_1AN.RRC");
      EXPECT_EQ(zweite.m_AnteilZaehler, 0) << "opening keeps the percentage of two decimals and clears the fraction";
      EXPECT_FALSE(f.FindItem(21485)->IsEnabled()) << "only one form of the share can be typed";
      TypeInto(detail, 10093, "Geändert");
      PressButton(detail, IDCANCEL);
    });
    // Opens the detail dialog by double click; further down the same row is selected and opened
    // with button 11200.
    SelectGridRow(d, 20010, 2, true);
    EXPECT_EQ(zweite.m_Name, "Zweite") << "Cancel keeps nothing";
    EXPECT_EQ(zweite.m_AnteilNenner, 4);

    User().ExpectDialog(kDetail, [&](CDialog& detail) {
      TypeInto(detail, 10093, "Geändert");
      PressButton(detail, IDOK);
    });
    SelectGridRow(d, 20010, 2);
    PressButton(d, 11200);
    EXPECT_EQ(Grid(d).GetValueRowCol(2, 1), "Geändert, Vorname");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(zweite.m_Name, "Geändert");
  // Blanked in memory only, so the name after Revert can come from nowhere but the store made by
  // OK.
  zweite.m_Name = "";
  zweite.Revert();
  EXPECT_EQ(zweite.m_Name, "Geändert") << "OK stored it";
}

TEST_F(ErwerberListeTest, TheDetailTakesTaxpayerSpouseOrCompanyFromAClient) {
  Mandant& m = *GetFall().GetStammBase()->FindMandant(4711);
  // The spouse has a first name and a tax ID but no surname, which makes it visible which fields
  // an empty value leaves alone.
  m.m_Ehegatte.m_Name = "";
  m.m_Ehegatte.m_Vorname = "Maria";
  m.m_Ehegatte.m_SteuerID = "98765432109";
  auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
  // Values that the client's data must replace. The later "Muster" and "Hauptstraße 1" therefore
  // come from the first person taken, not from the acquirer as it was.
  e->m_Name = "Alt";
  e->m_Strasse = "Altweg 1";
  e->m_Ort = "Altdorf";
  User().ExpectDialog(kDetail, [&](CDialog& d) {
    auto& f = dynamic_cast<CNFormBase&>(d);
    TypeInto(d, 10180, "4711");
    EXPECT_EQ(f.GetComboBox(10185).GetCount(), 2) << "Steuerpflichtiger and Ehegatte";
    EXPECT_EQ(e->m_Name, "Muster") << "the first person is taken";
    EXPECT_EQ(e->m_Finanzamt, "Finanzamt Musterstadt") << "the client's main office";
    EXPECT_EQ(f.FindItem(10092)->GetMaske(), "999/999/99999");
    EXPECT_FALSE(f.FindItem(10093)->IsEnabled()) << "the data come from the client";
    // The entries of the combo box count from 0, so 1 is the spouse.
    SelectRow(d, 10185, 1);
    EXPECT_EQ(e->m_Vorname, "Maria");
    EXPECT_EQ(e->m_Name, "Muster") << "a spouse without a name keeps the name";
    EXPECT_EQ(e->m_Strasse, "Hauptstraße 1") << "a spouse without an address keeps the acquirer's";
    EXPECT_EQ(e->m_SteuerID, "98765432109");
    SelectRow(d, 10185, 1);
    EXPECT_EQ(e->m_Vorname, "Maria") << "the same choice twice gives the same acquirer";
    // Removing the client frees the items but keeps the data taken from it; OK then stores them,
    // which is why "Muster" is the name Cancel returns to at the end.
    TypeInto(d, 10180, "0");
    EXPECT_TRUE(f.FindItem(10093)->IsEnabled()) << "no client: the items are free again";
    PressButton(d, IDOK);
  });
  ORMIKBBW1ErwerberDialog dlg(e, "*bbw1_1A09.RRC", &GetDesk().GetMainWnd());
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(e->IsStored());

  // From here on the same client is a company. The date of birth set below and the tax ID kept
  // from the spouse must both be cleared when it is taken.
  m.m_Art = 1;
  m.m_Firma.m_Name = "Muster Holz";
  m.m_Firma.m_Vorname = "GmbH";
  e->m_Geburtsdatum = PtDate(1970, 1, 1);
  User().ExpectDialog(kDetail, [&](CDialog& d) {
    TypeInto(d, 10180, "4711");
    EXPECT_EQ(dynamic_cast<CNFormBase&>(d).GetComboBox(10185).GetText(0), "Firma") << "a company offers itself";
    EXPECT_EQ(e->m_Name, "Muster Holz");
    EXPECT_EQ(e->m_Vorname, "GmbH");
    EXPECT_TRUE(e->m_Geburtsdatum.IsEmpty()) << "a company has no date of birth";
    EXPECT_TRUE(e->m_SteuerID.IsEmpty());
    PressButton(d, IDCANCEL);
  });
  ORMIKBBW1ErwerberDialog dlg2(e, "*bbw1_1A09.RRC", &GetDesk().GetMainWnd());
  dlg2.DoModal();
  EXPECT_EQ(e->m_Name, "Muster") << "Cancel goes back to what was stored";
}

TEST_F(ErwerberListeTest, TheChoiceYieldsThePositionOfExactlyOneRow) {
  ORMIKBBW1& fest = Oeffne({"Erste", "Zweite", "Dritte"});
  // Builds a new dialog for each script, so no selection carries over from one run to the next.
  auto run = [&](ScriptedUser::DialogScript script) {
    User().ExpectDialog("Erwerber des Betriebsvermögens", std::move(script));
    ESErwerberAuswahlDialog dlg(&GetDesk().GetMainWnd(), &fest.m_setErwerber);
    dlg.DoModal();
    return dlg.m_nAuswahl;
  };
  // The result is a position in the set counted from 0, so grid row 2 gives 1. It is -1 when no
  // row is chosen; unlike the acquirer list, this dialog does not start with a usable selection.
  EXPECT_EQ(run([](CDialog& d) {
              SelectGridRow(d, 20010, 2);
              PressButton(d, IDOK);
            }),
            1);
  EXPECT_EQ(run([](CDialog& d) { PressButton(d, IDOK); }), -1) << "no choice is not the first acquirer";
  EXPECT_EQ(run([](CDialog& d) {
              // Rows 1 and 3 would each be valid alone. Selected together they must give -1, and
              // not the first or the last of them.
              auto& g = *dynamic_cast<ESErwerberAuswahlDialog&>(d).GetGrid();
              g.SelectRange(CGXRange().SetRows(1, 1));
              g.SelectRange(CGXRange().SetRows(3, 3));
              PressButton(d, IDOK);
            }),
            -1)
      << "two ranges are no choice";
}
