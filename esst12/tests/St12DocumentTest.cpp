// The document of the Anlage Betriebsvermögen: the acquirer takeover, storing and closing, the header texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esst12/tests/St12Fixture.h"
#include "kvmodule/HostLog.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKErwerber.h"
#include "testkit/NeuerDatensatz.h"

namespace {

// The tests open a record through the fixture, act on its form and compare the record, the
// modified flag and the provider log. Opening a record with an empty acquirer set raises the
// takeover question, so that answer must be queued before `Open`. Storing reads the page,
// recalculates the asset item and calls the provider; a failure there shows a message and leaves
// the document open and modified.
constexpr const char* kUebernahme =
    "Möchten Sie die Erwerber aus dem Mantelbogen übernehmen?\nDen Anteil am Erwerb können Sie gegebenenfalls "
    "abändern.";
constexpr const char* kNichtGespeichert = "Die Anlage Betriebsvermögen konnte nicht gespeichert werden.";

class St12DocumentTest : public St12Fixture {
 protected:
  // The main return's acquirers: the sample's Eva Erbe and a second one.
  void ZweiterErwerber() {
    auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
    e->m_Name = "Muster";
    e->m_Vorname = "Moritz";
    e->m_AnteilProzent = 40;
    e->Store(1, 0);
    // The order in this list is the order of the copies, so this person is expected at index 1 of
    // the record's set.
    GetFall().m_Erwerber.push_back(e);
  }
  static std::vector<std::string> Namen(ORMIKSt12& rec) {
    std::vector<std::string> out;
    for (long i = 0; i < rec.m_setErwerber.GetNum(); ++i) out.push_back(rec.m_setErwerber.At(i)->m_Name.str());
    return out;
  }
};

}  // namespace

TEST_F(St12DocumentTest, ARecordWithoutAcquirersTakesThoseOfTheMainReturnOnYes) {
  ZweiterErwerber();
  ORMIKSt12* neu = Neue("Bäckerei");
  User().ExpectMessageBox(kUebernahme, IDYES);
  HostLog::Clear();
  Open(neu);
  EXPECT_EQ(Namen(*neu), (std::vector<std::string>{"Erbe", "Muster"}));
  EXPECT_EQ(neu->m_setErwerber.At(1)->m_AnteilProzent, 40);
  EXPECT_NE(neu->m_setErwerber.At(0), GetFall().m_Erwerber[0]) << "copies, not the main return's acquirers";
  for (long i = 0; i < 2; ++i) {
    ORMIKErwerber* e = neu->m_setErwerber.At(i);
    EXPECT_TRUE(e->IsStored());
    // The copy's only holder is the new record, so it is neither shared with the main return nor
    // left without an owner.
    EXPECT_EQ(GetFall().GetBase()->Holders(e->GetObjectId()), std::vector<uint32_t>{neu->GetObjectId()})
        << "the changed set is stored with its owner at once";
  }
  // The document counts as modified although the takeover has already stored the set.
  EXPECT_TRUE(Doc().IsModified());
  GetDesk().CloseAll();
  ExpectBalanced();
}

TEST_F(St12DocumentTest, TheTakeoverIsAskedOnlyForAnEmptySetAndAgainAfterNo) {
  // The sample's record has acquirers: no question (the script would fail on one).
  Open(&Schreinerei());
  GetDesk().CloseAll();

  ORMIKSt12* neu = Neue("Bäckerei");
  // The answer No is not remembered: the set stays empty, and an empty set is what triggers the
  // question at the next opening.
  User().ExpectMessageBox(kUebernahme, IDNO);
  Open(neu);
  EXPECT_EQ(neu->m_setErwerber.GetNum(), 0);
  EXPECT_FALSE(Doc().IsModified());
  GetDesk().CloseAll();

  // Yes, but the main return has no acquirers: nothing changes, and the next opening asks again.
  GetFall().m_Erwerber.clear();
  // Yes with nothing to copy must leave the flag clear, just as No does.
  User().ExpectMessageBox(kUebernahme, IDYES);
  Open(neu);
  EXPECT_EQ(neu->m_setErwerber.GetNum(), 0);
  EXPECT_FALSE(Doc().IsModified());
  GetDesk().CloseAll();
  User().ExpectMessageBox(kUebernahme, IDNO);
  Open(neu);
}

TEST_F(St12DocumentTest, AStoreClearsTheFlagAndAFailedOneKeepsTheFormOpenAndModified) {
  ORMIKSt12FormView& view = Open(&Schreinerei());
  TypeInto(view, 10093, "Tischlerei");
  EXPECT_TRUE(Doc().IsModified());
  HostLog::Clear();
  Store(view);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(HostLog::With("Provider StoreSt12"), std::vector<std::string>{"Provider StoreSt12"});
  ERBVermoegensgegenstand& posten = *Schreinerei().m_setVermoegensgegenstand.At(0);
  EXPECT_EQ(posten.m_Wert, Schreinerei().GetVermoegenswert()) << "the asset item is recalculated";

  TypeInto(view, 10093, "Zimmerei");
  GetModul().SetStoreFails(true);
  // This marker shows how far a failing store gets: the page is read and the item's name rebuilt
  // before the provider refuses, so the marker is overwritten.
  posten.m_Bezeichnung = "unverändert";
  User().ExpectMessageBox(kNichtGespeichert, IDOK);
  Store(view);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(posten.m_Bezeichnung, "Betriebsvermögen - Zimmerei") << "the page was read";
  // Closing tries to store again and fails again, so the message has to be expected a second time.
  User().ExpectMessageBox(kNichtGespeichert, IDOK);
  EXPECT_FALSE(GetDesk().Close(&Doc())) << "closing after a failed store keeps the form";
  ASSERT_EQ(GetDesk().OpenDocuments().size(), 1u);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(view.GetXItemText(10093), "Zimmerei") << "what was typed is still there";

  GetModul().SetStoreFails(false);
  // With storing possible again, closing saves "Zimmerei", which the two failed attempts had kept
  // in the form.
  EXPECT_TRUE(GetDesk().Close(&Doc()));
  EXPECT_EQ(Schreinerei().m_Bezeichnung, "Zimmerei");
}

TEST_F(St12DocumentTest, ARecordWithoutAssetItemIsStoredAllTheSame) {
  // With the set empty there is no item at index 0 to recalculate, and storing must still go
  // through.
  Schreinerei().m_setVermoegensgegenstand.RemoveAll();
  ORMIKSt12FormView& view = Open(&Schreinerei());
  TypeInto(view, 10096, "Werkstraße 5");
  Store(view);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(Doc().OnStoreObject(), 1);
  EXPECT_EQ(Schreinerei().m_Strasse, "Werkstraße 5");
}

TEST_F(St12DocumentTest, TheHeaderTextsComeFromTheFeststellungserklaerungOrTheCase) {
  // `festFinanzamt` counts only where `fest` is true. `finanzamt` is what the form shows and
  // `festNachher` what the record holds after opening, which tells a mere display from a value
  // written back.
  struct Fall {
    const char* was;
    PtDate stichtag;
    bool fest;
    const char* festFinanzamt;  // before opening
    const char* finanzamt;      // shown in 10091
    const char* festNachher;
  } faelle[] = {
      {"from 2007, empty office filled from the case", kNeu, true, "", "Finanzamt Musterstadt", "Finanzamt Musterstadt"},
      {"from 2007, its own office", kNeu, true, "Finanzamt Nord", "Finanzamt Nord", "Finanzamt Nord"},
      {"from 2007, none", kNeu, false, "", "", ""},
      {"before 2007, its office overrides the case", kAlt, true, "Finanzamt Nord", "Finanzamt Nord", "Finanzamt Nord"},
      {"before 2007, its empty office too", kAlt, true, "", "", ""},
      {"before 2007, none", kAlt, false, "", "Finanzamt Musterstadt", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // The date is set before opening because it decides where the header texts come from.
    SetStichtag(f.stichtag);
    ORMIKBBW1* fest = nullptr;
    if (f.fest) {
      fest = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
      fest->m_Finanzamt = f.festFinanzamt;
      // The reference number is given only together with an office. From 2007 a record without
      // both therefore takes "12/345", while one with its own keeps "99/1".
      fest->m_Aktenzeichen = *f.festFinanzamt ? "99/1" : "";
    }
    // Assigning null in the rounds without such a record also removes the one linked in the round
    // before.
    Schreinerei().m_objBBW1 = fest;
    ORMIKSt12FormView& view = Open(&Schreinerei());
    EXPECT_EQ(view.GetXItemText(10091).str(), f.finanzamt);
    if (fest) {
      EXPECT_EQ(fest->m_Finanzamt.str(), f.festNachher);
    }
    if (fest && f.stichtag == kNeu) {
      EXPECT_EQ(view.GetXItemText(16210).str(), *f.festFinanzamt ? "99/1" : "12/345");
    }
    // The form is closed in every round so that the next `Open` fills the header again under the
    // new date.
    GetDesk().CloseAll();
  }
}
