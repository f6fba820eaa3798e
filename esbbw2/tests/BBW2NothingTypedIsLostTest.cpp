/*
 * Types, clicks, changes pages, stores and closes in the property form, then checks what reached
 * the records. Tests open the form through OpenNew and Reopen, which keep the document in m_doc,
 * or through the inherited Open, whose document is Doc(). Revert takes a record back to its stored
 * state, so a check after it tells stored values from those held only in memory.
 */
#include <gtest/gtest.h>

#include "esbbw2/tests/BBW2FormViewFixture.h"

using namespace BBW2ItemIds;

namespace {
class BBW2NothingTypedIsLostTest : public BBW2FormViewFixture {
 protected:
  // A property made with Neu, without a building, opened under the law of the valuation date.
  ORMIKBBW2FormView& OpenNew(const PtDate& stichtag, ORMIKBBW2*& neu) {
    GetFall().m_Stamm.m_Stichtag = stichtag;
    EXPECT_EQ(GetModul().NewBBW2(neu), 0);
    neu->m_Bewertungsverfahren = 1;
    // Stored before the form opens, so that a later Revert has this state to go back to.
    FallModul::StoreDeep(neu);
    return Reopen(neu);
  }
  // The record is handed over through m_objAktBBW2, so that must be set before Open. A view of
  // another class makes the reference cast throw instead of giving null.
  ORMIKBBW2FormView& Reopen(ORMIKBBW2* rec) {
    GetModul().m_objAktBBW2 = rec;
    m_doc = dynamic_cast<ORMIKBBW2Document*>(
        GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView)));
    return *dynamic_cast<ORMIKBBW2FormView*>(Desk::FirstView(m_doc));
  }
  // Closing does not reset it: use it only between a Reopen and the close that follows.
  ORMIKBBW2Document* m_doc = nullptr;
};
}  // namespace

TEST_F(BBW2NothingTypedIsLostTest, ANewPropertyGetsItsBuildingAndRentRowsWhenTypedInto) {
  ORMIKBBW2* neu = nullptr;
  ORMIKBBW2FormView& view = OpenNew(PtDate(2010, 3, 15), neu);
  TypeInto(view, 22260, "");
  EXPECT_EQ(neu->m_setGebaeude.GetNum(), 0) << "clearing an item creates nothing";
  TypeInto(view, 22260, "2001");
  ASSERT_EQ(neu->m_setGebaeude.GetNum(), 1) << "the main building comes into being as the year is typed";
  ORMIKGebaeude* haus = neu->m_setGebaeude.At(0);
  EXPECT_TRUE(haus->IsStored());
  EXPECT_TRUE(m_doc->IsModified());

  GoTo(view, 2);
  // Row 3 is typed into while the building has no rows, so rows 1 and 2 must be made as well for
  // it to keep its place.
  TypeInto(view, MietzeileIds(3)[kAngabe1Text], "Laden");
  TypeInto(view, MietzeileIds(6)[kAngabe1Text], "");
  EXPECT_EQ(haus->m_setRaum.GetNum(), 3) << "rows 1 to 3, in order; the cleared row 6 is not made";
  TypeInto(view, MietzeileIds(3)[kVereinbarteMiete], "600");
  Store(view);
  GetDesk().Close(m_doc);

  // The property and its building are separate records, and each is reverted on its own before the
  // form reads them again.
  neu->Revert();
  haus->Revert();
  ORMIKBBW2FormView& wieder = Reopen(neu);
  EXPECT_EQ(wieder.GetXItemText(22260), "2001");
  GoTo(wieder, 2);
  EXPECT_EQ(wieder.GetXItemText(MietzeileIds(3)[kAngabe1Text]), "Laden");
  EXPECT_EQ(wieder.GetXItemText(MietzeileIds(3)[kVereinbarteMiete]), "600,00");
  EXPECT_EQ(wieder.GetXItemText(22646), "600,00") << "the agreed rents of the new rows are summed";
}

TEST_F(BBW2NothingTypedIsLostTest, ANewBuildingFrom2007KeepsItsGaragesAndSpecialCases) {
  ORMIKBBW2* neu = nullptr;
  ORMIKBBW2FormView& view = OpenNew(PtDate(2008, 3, 15), neu);
  GoTo(view, 2);
  TypeInto(view, 22521, "3");
  GoTo(view, 3);
  // Typing in row 2 makes row 1 too, hence two special cases below; both pages must write to the
  // same single building.
  TypeInto(view, SonderfallzeileIds(2)[kBezeichnung], "Nießbrauch");
  ASSERT_EQ(neu->m_setGebaeude.GetNum(), 1);
  EXPECT_EQ(neu->m_setGebaeude.At(0)->m_setSonderfall.GetNum(), 2);
  Store(view);
  GetDesk().Close(m_doc);

  // No Revert here: the same records are shown again, so a conversion on opening would show up as
  // a changed count.
  ORMIKBBW2FormView& wieder = Reopen(neu);
  GoTo(wieder, 2);
  EXPECT_EQ(wieder.GetXItemText(22521), "3") << "a new building has the layout from 2007: nothing converts it";
  GoTo(wieder, 3);
  EXPECT_EQ(wieder.GetXItemText(SonderfallzeileIds(2)[kBezeichnung]), "Nießbrauch");
}

TEST_F(BBW2NothingTypedIsLostTest, NothingTypedLeavesTheNewPropertyWithoutABuilding) {
  ORMIKBBW2* neu = nullptr;
  ORMIKBBW2FormView& view = OpenNew(PtDate(2010, 3, 15), neu);
  for (int seite = 1; seite <= 4; ++seite) {
    GoTo(view, seite);
    Store(view);
  }
  TypeInto(view, 22945, "");
  GetDesk().Close(m_doc);
  EXPECT_EQ(neu->m_setGebaeude.GetNum(), 0);
}

TEST_F(BBW2NothingTypedIsLostTest, AFailedStoreKeepsTheFormOpenModifiedAndAsTyped) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  TypeInto(view, 10100, "Neustadt");
  GetModul().SetStoreFails(true);
  const char* meldung = "Das Grundstück konnte nicht gespeichert werden.";
  // Each refused close brings up its own message, so one must be expected before every attempt.
  User().ExpectMessageBox(meldung, IDOK);
  EXPECT_FALSE(GetDesk().Close(&Doc()));
  ASSERT_EQ(GetDesk().OpenDocuments().size(), 1u);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(view.GetXItemText(10100), "Neustadt");

  User().ExpectMessageBox(meldung, IDOK);
  GetDesk().CloseAll();
  EXPECT_EQ(GetDesk().OpenDocuments().size(), 1u) << "closing all windows asks each document the same";

  GetModul().SetStoreFails(false);
  GetDesk().CloseAll();
  EXPECT_TRUE(GetDesk().OpenDocuments().empty());
  Haus().Revert();
  EXPECT_EQ(Haus().m_Ort, "Neustadt");
}

TEST_F(BBW2NothingTypedIsLostTest, AClickThenClosingStoresTheTick) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  // The click toggles the bit, so it has to start cleared for the tick to mean 1.
  ASSERT_EQ(Gebaeude().m_Modernisierungen & 1u, 0u);
  ClickOn(view, 23320);
  EXPECT_TRUE(Doc().IsModified()) << "a click is a change";
  // There is no Store before this: closing alone has to save the click.
  GetDesk().CloseAll();
  EXPECT_TRUE(GetDesk().OpenDocuments().empty());
  Gebaeude().Revert();
  EXPECT_EQ(Gebaeude().m_Modernisierungen & 1u, 1u);

  ORMIKBBW2FormView& verworfen = Open(PtDate(2010, 3, 15));
  // The stored bit is 1 by now, so this click clears it in the form; after DiscardAll and Revert
  // it must be 1 again.
  ClickOn(verworfen, 23320);
  GetDesk().DiscardAll();
  Gebaeude().Revert();
  EXPECT_EQ(Gebaeude().m_Modernisierungen & 1u, 1u) << "thrown away on purpose";
}

TEST_F(BBW2NothingTypedIsLostTest, TheFormHeaderShowsOnPageThreeInTheModeThatShowsIt) {
  GetModul().SetDocumentMode(1);
  ORMIKBBW2FormView& view = Reopen(&Haus());
  EXPECT_EQ(m_doc->GetORMIKBBW2(), nullptr) << "in this mode the document takes no record";
  GoTo(view, 3);
  EXPECT_EQ(view.GetXItemText(10433), "  Muster Max / Erbe Eva");
  GetDesk().CloseAll();

  GetModul().SetDocumentMode(0);
  ORMIKBBW2FormView& normal = Open(PtDate(2008, 3, 15));
  GoTo(normal, 3);
  EXPECT_EQ(normal.GetXItemText(10433), "");
}
