/*
 * Exercises the provider calls with which the forms create, store, link and delete the records of
 * a case. The tests call through the module, then look at the case's sets, at the stored state and
 * at the host log. To tell stored from merely changed, they spoil a field in memory and call
 * Revert, or compare the count of stored records. SetNewAnswer and SetStoreFails force the failing
 * paths; both stay in force until set again, so the order of the steps inside a test matters.
 */
#include <gtest/gtest.h>

#include "frame/ORMIKApp.h"
#include "kvmodule/HostLog.h"
#include "mfc/CWinThread.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKNutzungenPacht.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt13.h"
#include "records/ORMIKVermoegensgegenstand.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

namespace {
// Uses the 2010 sample unless a derived fixture hands over another one.
class FallModulTest : public ModulFixture {
 protected:
  explicit FallModulTest(Muster muster = Muster::Fall2010) : ModulFixture(muster) {}
  // Narrows the module to ORMIKApp, the type through which the provider calls are made. The
  // switches that force failures are called on GetModul() instead.
  ORMIKApp& App() { return GetModul(); }
};
// The Anlagen Betriebsvermögen live in the sample case of the law until 2008.
class FallModulBis2008Test : public FallModulTest {
 protected:
  FallModulBis2008Test() : FallModulTest(Muster::Fall2008) {}
};
class LeererFallTest : public ModulFixture {
 protected:
  // With false the case starts without sample data, so the tests can name positions and counts
  // outright.
  LeererFallTest() : ModulFixture(false) {}
};
}  // namespace

TEST_F(FallModulTest, NewAppendsARecordWithItsAssetItemAndStoresIt) {
  ORMIKBBW2* neu = nullptr;
  long before = App().GetBBW2Set()->GetNum();
  ASSERT_EQ(App().NewBBW2(neu), 0);
  ASSERT_NE(neu, nullptr);
  EXPECT_EQ(App().GetBBW2Set()->GetNum(), before + 1);
  EXPECT_TRUE(neu->IsStored());
  EXPECT_EQ(neu->m_setVermoegensgegenstand.GetNum(), 1);

  // From here on New is answered with -1. The caller gets this number back, its pointer stays null
  // and the set keeps its size.
  GetModul().SetNewAnswer(-1);
  ORMIKBBW2* refused = nullptr;
  EXPECT_EQ(App().NewBBW2(refused), -1);
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(App().GetBBW2Set()->GetNum(), before + 1);
}

TEST_F(FallModulTest, ANewRecordTheCaseCannotStoreLeavesNothingBehind) {
  PtBase& base = *GetFall().GetBase();
  // The count covers the stored records of all classes, so an asset item or row left behind by a
  // failed New would show as well as the record itself.
  size_t stored = base.StoredCount();
  long properties = App().GetBBW2Set()->GetNum();
  GetModul().SetStoreFails(true);
  const char* meldung = "Der neue Datensatz konnte nicht gespeichert werden.";
  User().ExpectMessageBox(meldung, IDOK);
  ORMIKBBW2* neu = nullptr;
  EXPECT_NE(App().NewBBW2(neu), 0);
  EXPECT_EQ(neu, nullptr);
  EXPECT_EQ(App().GetBBW2Set()->GetNum(), properties);
  User().ExpectMessageBox(meldung, IDOK);
  long anteile = App().GetSt18Set()->GetNum();
  // NewSt18 is given a record the caller has made, where NewBBW2 above makes its own and hands it
  // out. A failed store must keep this one out of the set too.
  auto* anteil = NeuerDatensatz<ORMIKSt18>(&base);
  EXPECT_NE(App().NewSt18(anteil), 0);
  EXPECT_EQ(App().GetSt18Set()->GetNum(), anteile);
  EXPECT_EQ(base.StoredCount(), stored);
}

// The provider gives a new agricultural return of the law until 2008 its 17 use rows, stored with it; a case that
// cannot store it keeps none of them.
TEST_F(LeererFallTest, ANewOldLawAgriculturalReturnComesWithItsUseRowsOrNotAtAll) {
  ORMIKBBW20* neu = nullptr;
  ASSERT_EQ(GetModul().NewBBW20(neu), 0);
  ASSERT_NE(neu, nullptr);
  ASSERT_EQ(neu->m_setNutzungenPacht.GetNum(), 17);
  for (long i = 0; i < 17; ++i) EXPECT_TRUE(neu->m_setNutzungenPacht.At(i)->IsStored()) << i;
  // Position and Nutzungsart are different numbers: the last of the 17 rows, at position 16, has
  // 13.
  EXPECT_EQ(neu->m_setNutzungenPacht.At(16)->m_Nutzungsart, 13);
  EXPECT_EQ(neu->m_setVermoegensgegenstand.GetNum(), 1);

  PtBase& base = *GetFall().GetBase();
  // Taken after the first return was stored, so its rows belong to the baseline and only leftovers
  // of the refused one can change the count.
  size_t stored = base.StoredCount();
  GetModul().SetStoreFails(true);
  User().ExpectMessageBox("Der neue Datensatz konnte nicht gespeichert werden.", IDOK);
  ORMIKBBW20* refused = nullptr;
  EXPECT_NE(GetModul().NewBBW20(refused), 0);
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(GetModul().GetBBW20Set()->GetNum(), 1);
  EXPECT_EQ(base.StoredCount(), stored);
}

TEST_F(FallModulTest, DeletingAFurtherBuildingRemovesItWithItsRows) {
  ORMIKBBW2* haus = App().GetBBW2Set()->At(0);
  auto* weiteres = NeuerDatensatz<ORMIKGebaeude>(GetFall().GetBase());
  auto* raum = NeuerDatensatz<ORMIKRaum>(GetFall().GetBase());
  weiteres->m_setRaum.Append(raum);
  haus->m_setGebaeude.Append(weiteres);
  FallModul::StoreDeep(haus);
  // The new building is the last one. With two buildings, index 0 is the main building and index 2
  // lies past the end, both refused, while index 1 is deleted.
  long gebaeude = haus->m_setGebaeude.GetNum();
  EXPECT_NE(App().DeleteBBW2a(haus, 0, nullptr), 0) << "the main building is no Einlageblatt";
  EXPECT_NE(App().DeleteBBW2a(haus, gebaeude, nullptr), 0);
  EXPECT_EQ(App().DeleteBBW2a(haus, gebaeude - 1, nullptr), 0);
  EXPECT_EQ(haus->m_setGebaeude.GetNum(), gebaeude - 1);
  EXPECT_FALSE(weiteres->IsStored());
  EXPECT_FALSE(raum->IsStored());
  // Revert reads the property back from its stored row. Had the set been shortened in memory
  // alone, the building would be listed again now.
  haus->Revert();
  EXPECT_EQ(haus->m_setGebaeude.GetNum(), gebaeude - 1) << "the property was stored without it";
}

TEST_F(FallModulBis2008Test, DeleteRemovesTheRecordAtThePosition) {
  ORMIKSt12* zweiter = nullptr;
  App().NewSt12(zweiter);
  // The sample brings two Anlagen, and the new one is appended at position 2.
  ASSERT_EQ(App().GetSt12Set()->GetNum(), 3);
  ORMIKSt12* erster = App().GetSt12Set()->At(0);
  App().DeleteSt12(0, RUNTIME_CLASS(CObject));
  ASSERT_EQ(App().GetSt12Set()->GetNum(), 2);
  // The later records move up: the new Anlage goes from position 2 to 1. Positions noted before a
  // deletion no longer hold after it.
  EXPECT_EQ(App().GetSt12Set()->At(1), zweiter);
  EXPECT_FALSE(erster->IsStored());
  // The log line carries the position and the name of the class passed as the second argument.
  EXPECT_EQ(HostLog::With("Provider DeleteSt12"), std::vector<std::string>{"Provider DeleteSt12 0 CObject"});
}

TEST_F(FallModulTest, StoreWritesTheRecordAndCanBeMadeToFail) {
  ORMIKBBW2* haus = App().GetBBW2Set()->At(0);
  haus->m_Ort = "Neustadt";
  EXPECT_EQ(App().StoreBBW2(haus), 0);
  // Never stored, so Revert must throw it away. Getting Neustadt back proves that the store above
  // reached the stored row.
  haus->m_Ort = "Altstadt";
  haus->Revert();
  EXPECT_EQ(haus->m_Ort, "Neustadt");

  GetModul().SetStoreFails(true);
  // The same steps with a failing store: the edit reaches memory only, and Revert returns the last
  // value that was stored.
  haus->m_Ort = "Altstadt";
  EXPECT_NE(App().StoreBBW2(haus), 0);
  haus->Revert();
  EXPECT_EQ(haus->m_Ort, "Neustadt");
  EXPECT_NE(App().StoreBBW2(nullptr), 0);
}

TEST_F(FallModulTest, MasterDataVersionMatchAndAcquirers) {
  ORMIKStamm stamm;
  ASSERT_EQ(App().GetFallDaten(stamm), 0);
  EXPECT_EQ(stamm.m_Aktenzeichen, "12/345");
  EXPECT_EQ(stamm.m_Stichtag, PtDate(2010, 3, 15));
  EXPECT_EQ(stamm.GetReportArt(), 19);
  // Set to 2 and not 1, so that a comparison with 1 in GetReportArt would be noticed.
  stamm.m_Schenkung = 2;
  EXPECT_EQ(stamm.GetReportArt(), 24) << "any non-zero value is a gift";

  // The answer is 1 when the edition is at least the version, else -1. The first part that differs
  // decides, as a number: 3.7.91 against 3.11.0 gives -1 because 7 is less than 11, whatever the
  // 91 says, and 4.0.80 against 3.11.0 gives 1.
  struct Case {
    std::vector<int> edition;
    std::vector<int> version;
    int answer;
  } cases[] = {
      {{3, 7, 91, 0}, {3, 7, 91, 0}, 1}, {{3, 7, 91, 0}, {3, 2, 2, 0}, 1}, {{3, 7, 91, 0}, {3, 11, 0, 0}, -1},
      {{3, 11, 0, 0}, {3, 11, 0, 0}, 1}, {{3, 11, 0, 0}, {4, 0, 80, 0}, -1}, {{4, 0, 80, 0}, {3, 11, 0, 0}, 1},
  };
  for (auto& c : cases) {
    // The edition is changed on the running case, so the module has to look it up at each call.
    GetFall().m_Edition = c.edition;
    EXPECT_EQ(App().IsVersionMatch(c.version), c.answer) << c.version[1];
  }

  ORMIKErwerber* copy = nullptr;
  ASSERT_TRUE(App().EnumErwerber(0, copy));
  EXPECT_EQ(copy->m_Name, "Erbe");
  EXPECT_EQ(copy->GetPinCount(), 1) << "handed out pinned";
  // The pin belongs to the caller, who has to give it back with Forget once done with the record.
  copy->Forget();
  ORMIKErwerber* none = nullptr;
  // The sample has one acquirer, so index 1 is past the end: the answer is false and the pointer
  // stays null. A caller can count up from 0 until this happens.
  EXPECT_FALSE(App().EnumErwerber(1, none));
  EXPECT_EQ(none, nullptr);
}

TEST_F(LeererFallTest, EverySetExistsAndIsEmpty) {
  ORMIKApp& app = GetModul();
  for (MapSet* set : std::initializer_list<MapSet*>{app.GetSt12Set(), app.GetSt18Set(), app.GetBBW2Set(),
                                                    app.GetBBW20Set(), app.GetBV2009Set(), app.GetBBW202009Set(),
                                                    app.GetBBW70Set()}) {
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetNum(), 0);
  }
  // Makes the case behave as one without master data. GetFallDaten must then report an error and
  // leave the caller's record untouched.
  GetFall().m_bFallDatenFehlen = true;
  ORMIKStamm stamm;
  EXPECT_NE(app.GetFallDaten(stamm), 0);
  EXPECT_TRUE(stamm.m_Stichtag.IsEmpty()) << "the master data stay empty";
}

TEST(DeskMainWnd, TheThreadKnowsTheDesksMainWindowWhileTheDeskStands) {
  {
    // The thread's main window is the desk's own for as long as the desk lives. The block ends it,
    // and both ways of asking must then give null instead of a pointer to a destroyed window.
    Desk desk;
    EXPECT_EQ(AfxGetThread()->GetMainWnd(), &desk.GetMainWnd());
    EXPECT_EQ(AfxGetMainWnd(), &desk.GetMainWnd());
  }
  EXPECT_EQ(AfxGetThread()->GetMainWnd(), nullptr);
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(LeererFallTest, DeletingAReturnKeepsTheCasesRecordsItOnlyListsAndTakesItsAssetItem) {
  PtBase& base = *GetFall().GetBase();
  ORMIKSt12* betrieb = nullptr;
  ASSERT_EQ(GetModul().NewSt12(betrieb), 0);
  // A property put into the case's list as the host's data, the list not stored since.
  auto* haus = NeuerDatensatz<ORMIKBBW2>(&base);
  GetFall().m_setBBW2.Append(haus);
  ASSERT_EQ(FallModul::StoreDeep(haus), 0);
  // The Anlage now refers to two stored records in different ways: the property is merely listed,
  // while the asset item in m_setVermoegensgegenstand belongs to it. Deleting has to tell the two
  // apart.
  betrieb->m_setInlBetriebsgrundstuecke.Append(haus);
  ASSERT_EQ(FallModul::StoreDeep(betrieb), 0);
  ERBVermoegensgegenstand* item = betrieb->m_setVermoegensgegenstand.At(0);
  ASSERT_TRUE(item->IsStored());

  ASSERT_EQ(GetModul().DeleteSt12(0, nullptr), 0);
  EXPECT_FALSE(betrieb->IsStored());
  EXPECT_FALSE(item->IsStored()) << "its asset item goes with it";
  EXPECT_TRUE(haus->IsStored()) << "a property of the case that it only lists stays";
  EXPECT_FALSE(haus->IsDeleted());
}

// A property linked into an Anlage Betriebsvermögen is a Betriebsgrundstück, stored so; it stays one while a
// further Anlage still holds it, and the link dialog calls Disconnect while its own set still holds it.
TEST_F(LeererFallTest, ConnectingAPropertyMarksItAsBetriebsgrundstueckUntilNoAnnexHoldsIt) {
  PtBase& base = *GetFall().GetBase();
  ORMIKSt12* a = nullptr;
  ORMIKSt12* b = nullptr;
  ASSERT_EQ(GetModul().NewSt12(a), 0);
  ASSERT_EQ(GetModul().NewSt12(b), 0);
  auto* haus = NeuerDatensatz<ORMIKBBW2>(&base);
  GetFall().m_setBBW2.Append(haus);
  ASSERT_EQ(FallModul::StoreDeep(haus), 0);
  // The mark as the case database holds it (the record has nothing else unstored).
  auto stored = [haus] {
    // Neither connecting nor disconnecting writes a 7, so a 7 coming back would mean that Revert
    // had not restored the mark.
    haus->m_Betriebsgrundstueck = 7;
    haus->Revert();
    return haus->m_Betriebsgrundstueck;
  };
  EXPECT_EQ(GetModul().ConnectBBW2(haus), 0);
  // Connecting sets the mark, while putting the property into the set is left to the caller. The
  // two steps are separate throughout this test.
  a->m_setInlBetriebsgrundstuecke.Append(haus);
  EXPECT_EQ(haus->m_Betriebsgrundstueck, 1);
  EXPECT_EQ(stored(), 1) << "stored at once";
  GetModul().ConnectBBW2(haus);
  b->m_setInlBetriebsgrundstuecke.Append(haus);

  // Disconnect runs before the property leaves the set, so the caller's own set still counts. With
  // a and b holding it the mark stays; at the second call just b holds it, which makes that link
  // the last one, and the mark is cleared.
  EXPECT_EQ(GetModul().DisconnectBBW2(haus), 0);
  a->m_setInlBetriebsgrundstuecke.RemoveAt(0);
  EXPECT_EQ(haus->m_Betriebsgrundstueck, 1) << "B still holds it";
  EXPECT_EQ(GetModul().DisconnectBBW2(haus), 0);
  b->m_setInlBetriebsgrundstuecke.RemoveAt(0);
  EXPECT_EQ(haus->m_Betriebsgrundstueck, 0);
  EXPECT_EQ(stored(), 0);

  GetModul().SetStoreFails(true);
  EXPECT_NE(GetModul().ConnectBBW2(haus), 0) << "a store that fails is told to the caller";
  EXPECT_NE(GetModul().ConnectBBW2(nullptr), 0);
  EXPECT_NE(GetModul().DisconnectBBW2(nullptr), 0);
  // Three calls with the property and one with null. The call whose store failed and the one with
  // null are logged as well.
  EXPECT_EQ(HostLog::With("Provider ConnectBBW2").size(), 4u);
}

TEST_F(FallModulBis2008Test, DeletingAnAnlageAufteilungRemovesItWithItsRowsAndStoresTheOwner) {
  PtBase& base = *GetFall().GetBase();
  ORMIKSt12* betrieb = App().GetSt12Set()->At(0);
  auto* aufteilung = NeuerDatensatz<ORMIKSt13>(&base);
  auto* zeile = NeuerDatensatz<ORMIKVermoegensgegenstand>(&base);
  aufteilung->m_setSonderbilanz.Append(zeile);
  betrieb->m_objSt13 = aufteilung;
  ASSERT_EQ(FallModul::StoreDeep(betrieb), 0);
  EXPECT_NE(App().DeleteSt13(nullptr, nullptr), 0);

  // The failing attempt comes first and on the same records, so the deletion that follows also
  // shows that the failure left everything usable.
  GetModul().SetStoreFails(true);
  User().ExpectMessageBox("Der Datensatz konnte nicht gelöscht werden.", IDOK);
  EXPECT_NE(App().DeleteSt13(betrieb, nullptr), 0);
  EXPECT_EQ(betrieb->m_objSt13, aufteilung) << "nothing is gone while the owner cannot be stored";
  EXPECT_TRUE(aufteilung->IsStored());
  EXPECT_TRUE(zeile->IsStored());

  GetModul().SetStoreFails(false);
  EXPECT_EQ(App().DeleteSt13(betrieb, nullptr), 0);
  EXPECT_EQ(betrieb->m_objSt13, nullptr);
  EXPECT_FALSE(aufteilung->IsStored());
  EXPECT_FALSE(zeile->IsStored()) << "its rows go with it";
  // Reads the owner's stored row again; a link cleared just in memory would come back here.
  betrieb->Revert();
  EXPECT_EQ(betrieb->m_objSt13, nullptr) << "the owner was stored without it";
  EXPECT_NE(App().DeleteSt13(betrieb, nullptr), 0) << "an owner without an Anlage Aufteilung";
}

// A deleted record leaves no link behind: the Anlagen that linked it lose it and can be stored, and what only a
// deleted Anlage linked is free again (its flags cleared and stored).
TEST_F(LeererFallTest, DeletingALinkedRecordLeavesNoLinkBehind) {
  PtBase& base = *GetFall().GetBase();
  ORMIKSt12* a = nullptr;
  ORMIKSt12* b = nullptr;
  ORMIKSt12* quelle = nullptr;
  ASSERT_EQ(GetModul().NewSt12(a), 0);
  ASSERT_EQ(GetModul().NewSt12(b), 0);
  // Created in this order, the three Anlagen stand at positions 0, 1 and 2 of the case's list,
  // which the deletions below rely on.
  ASSERT_EQ(GetModul().NewSt12(quelle), 0);
  auto* haus = NeuerDatensatz<ORMIKBBW2>(&base);
  auto* garten = NeuerDatensatz<ORMIKBBW2>(&base);
  auto* anteil = NeuerDatensatz<ORMIKSt18>(&base);
  GetFall().m_setBBW2.Append(haus);
  GetFall().m_setBBW2.Append(garten);
  ASSERT_EQ(GetModul().NewSt18(anteil), 0);
  for (ORMIKBBW2* p : {haus, garten}) {
    GetModul().ConnectBBW2(p);
    a->m_setInlBetriebsgrundstuecke.Append(p);
  }
  a->m_setBeteiligungenPersG.Append(b);
  // Set by hand along with the link, as is the mark on quelle below; the deletions have to clear
  // such marks again.
  b->m_TeilEinerBeteiligung = 1;
  anteil->m_objBetriebsvermoegen.Set(quelle);
  quelle->m_ZugeordnetAnteilsbewertung = 1;
  // The links must be in the stored rows before anything is deleted, otherwise there would be
  // nothing stored to clean up.
  for (FormularDimensionMapBase* r : std::initializer_list<FormularDimensionMapBase*>{a, b, anteil, quelle})
    ASSERT_EQ(FallModul::StoreDeep(r), 0);

  ASSERT_EQ(GetModul().DeleteBBW2(1, nullptr), 0);  // the garden
  EXPECT_EQ(a->m_setInlBetriebsgrundstuecke.IndexOf(garten), -1);
  ASSERT_EQ(GetModul().DeleteSt12(2, nullptr), 0);  // the Anlage the share takes its value from
  EXPECT_FALSE(anteil->m_objBetriebsvermoegen.Holds());
  // Storing a takes along what its sets hold. Had the deleted property still been listed there,
  // this store would meet a deleted record.
  EXPECT_EQ(GetModul().StoreSt12(a), 0) << "nothing deleted is stored with it";
  EXPECT_EQ(GetModul().StoreSt18(anteil), 0);

  // The Anlage deleted before stood last, so a is still at position 0.
  ASSERT_EQ(GetModul().DeleteSt12(0, nullptr), 0);  // A
  // Both are read back from their stored rows, so the marks checked below must have been cleared
  // in storage and not just in memory.
  for (FormularDimensionMapBase* r : std::initializer_list<FormularDimensionMapBase*>{haus, b}) r->Revert();
  EXPECT_EQ(haus->m_Betriebsgrundstueck, 0) << "offered for linking again";
  EXPECT_EQ(b->m_TeilEinerBeteiligung, 0);
}

// A property counted inside an Anlage stays counted there while a further Anlage holds it; once the last one that
// holds it is deleted, it carries its own value into the main return again at once.
TEST_F(FallModulBis2008Test, DeletingTheLastAnlageOfAPropertyGivesItItsOwnValueAgain) {
  ORMIKSt12* betrieb = GetFall().m_setSt12.At(0);
  ORMIKBBW2* haus = GetFall().m_setBBW2.At(0);
  // The sample already links the property into its first Anlage. With the one made below, two hold
  // it.
  ASSERT_GE(betrieb->m_setInlBetriebsgrundstuecke.IndexOf(haus), 0);
  ORMIKSt12* zweiter = nullptr;
  ASSERT_EQ(App().NewSt12(zweiter), 0);
  App().ConnectBBW2(haus);
  zweiter->m_setInlBetriebsgrundstuecke.Append(haus);
  ASSERT_EQ(FallModul::StoreDeep(zweiter), 0);
  const auto& posten = *static_cast<ERBVermoegensgegenstand*>(haus->m_setVermoegensgegenstand.Elements().front());
  // The property's own value must not be 0, or the stored figures before and after the last
  // deletion could not be told apart.
  ASSERT_GT(haus->GetVermoegenswert(), 0);

  // Deleting goes by position, so the position is looked up afresh right before each call.
  ASSERT_EQ(App().DeleteSt12(GetFall().m_setSt12.IndexOf(zweiter), nullptr), 0);
  EXPECT_EQ(Gespeichert(*haus, "m_Betriebsgrundstueck"), PtValue::Of(int64_t{1})) << "the sample's Anlage holds it";
  EXPECT_EQ(Gespeichert(posten, "m_ImBetriebsvermoegen"), PtValue::Of(int64_t{1}));
  // The item stays at 0 because the remaining Anlage still counts the property; carrying its own
  // value as well would count it twice.
  EXPECT_EQ(Gespeichert(posten, "m_Wert"), PtValue::Of(0.0));
  ASSERT_EQ(App().DeleteSt12(GetFall().m_setSt12.IndexOf(betrieb), nullptr), 0);
  EXPECT_EQ(Gespeichert(*haus, "m_Betriebsgrundstueck"), PtValue::Of(int64_t{0}));
  EXPECT_EQ(Gespeichert(posten, "m_ImBetriebsvermoegen"), PtValue::Of(int64_t{0}));
  EXPECT_EQ(Gespeichert(posten, "m_Wert"), PtValue::Of(haus->GetVermoegenswert()));
}
