/*
 * Follows one new property from its creation to the second opening of its form and checks the
 * record after each stage. The selection dialog creates the record, the module's current-record
 * pointer hands it to the document, and the view writes the typed page into it on storing. Each
 * stage builds on the one before. The answer to a modal dialog is registered before the step that
 * opens it, because that step returns only once the dialog is closed.
 */
#include <gtest/gtest.h>

#include "frame/grundbesitz/ORMIKBBW2AuswahlDialog.h"
#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "kvmodule/HostLog.h"
#include "records/ERBVermoegensgegenstand.h"

namespace {
class BBW2JourneyTest : public BBW2FormViewFixture {};
}  // namespace

// A user creates a property, opens its form, sets its kind, fills page 1, stores, closes and opens it again.
TEST_F(BBW2JourneyTest, NewPropertyFromSelectionToStoredForm) {
  GetFall().m_Stamm.m_Stichtag = PtDate(2010, 3, 15);
  ORMIKBBW2* neu = nullptr;
  User().ExpectDialog("Auswahl des Grundstücks", [](CDialog& d) { PressButton(d, 11201); });
  {
    ORMIKBBW2AuswahlDialog auswahl("*ERB12AW.RRC", &GetDesk().GetMainWnd(), GetModul().GetBBW2Set(), 1);
    ASSERT_EQ(auswahl.DoModal(), IDOK);
    // The dialog object ends with this block; the record it created is used by the rest of the
    // test.
    neu = auswahl.GetORMIKBBW2();
  }
  ASSERT_NE(neu, nullptr);
  GetModul().m_objAktBBW2 = neu;
  auto* doc = dynamic_cast<ORMIKBBW2Document*>(
      GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView)));
  ASSERT_NE(doc, nullptr);
  auto& view = *dynamic_cast<ORMIKBBW2FormView*>(Desk::FirstView(doc));
  EXPECT_EQ(doc->GetORMIKBBW2(), neu);

  User().ExpectDialog("Auswahl der Grundstücksart", [](CDialog& d) {
    ClickOn(d, 22185);  // unbebaut
    PressButton(d, IDOK);
  });
  PressButton(view, 10441);
  EXPECT_EQ(neu->m_Bebauung, 1u);
  EXPECT_EQ(doc->GetTitle(), "Anlage Grundstückswert - Unbebautes Grundstück");

  TypeInto(view, 10097, "12345");
  TypeInto(view, 10100, "Neustadt");
  TypeInto(view, 10098, "Am Markt");
  TypeInto(view, 10099, "7");
  EXPECT_TRUE(doc->IsModified());
  PressButton(view, 10033);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_TRUE(neu->IsStored());
  ERBVermoegensgegenstand* item = neu->m_setVermoegensgegenstand.At(0);
  ASSERT_NE(item, nullptr);
  // The name is built from town, street and house number, with two spaces after the comma; the
  // typed postcode is not part of it.
  EXPECT_EQ(item->m_Bezeichnung, "Grundvermögen - Neustadt,  Am Markt 7");
  EXPECT_TRUE(item->IsStored());

  GetDesk().Close(doc);
  EXPECT_EQ(HostLog::With("DoProjektSpeichern").size(), 1u);
  // The town is overwritten in memory only. Without this the next check would pass even if Revert
  // fetched nothing.
  neu->m_Ort = "verändert, nicht gespeichert";
  neu->Revert();
  EXPECT_EQ(neu->m_Ort, "Neustadt") << "what the form stored is in the case database";

  GetModul().m_objAktBBW2 = neu;
  doc = dynamic_cast<ORMIKBBW2Document*>(
      GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView)));
  auto& again = *dynamic_cast<ORMIKBBW2FormView*>(Desk::FirstView(doc));
  EXPECT_EQ(again.GetXItemText(10100), "Neustadt");
  EXPECT_EQ(again.GetXItemText(10099), "7");
}
