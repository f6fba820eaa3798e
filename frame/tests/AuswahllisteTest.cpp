// What every selection dialog does alike, over the families: filling, OK on each line and on none, Löschen answered
// No, Yes and refused by the case, and the choosing mode without Neu and Löschen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/grundbesitz/ORMIKBBW20AuswahlDialog.h"
#include "esst12/src/ORMIKSt12AuswahlDialog.h"
#include "esst13/src/ORMIKSt13AuswahlDialog.h"
#include "esst18/src/ORMIKSt18AuswahlDialog.h"
#include "frame/Loeschfrage.h"
#include "frame/grundbesitz/ORMIKBBW2AuswahlDialog.h"
#include "kvform32/CNFormBase.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"
#include "records/ORMIKSt13.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKSt18Set.h"
#include "testkit/ModulFixture.h"

namespace {

// One family's selection: how to make it in either mode, what it hands back, and the records it lists in order.
struct Familie {
  const char* name;
  const char* titel;
  // Number handed to Loeschfrage together with the text of a line; the result must match the box
  // the dialog raises.
  UINT loeschfrage;
  std::function<std::unique_ptr<CDialog>(FallModul&, bool verwalten)> dialog;
  std::function<void*(CDialog&)> gewaehlt;
  std::function<std::vector<void*>(FallModul&)> gelistet;
  std::function<void(FallModul&)> nochEiner;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; otherwise it would dump
// the bytes of the struct.
void PrintTo(const Familie& f, std::ostream* os) { *os << f.name; }

// Erases the record type, so that one test body can compare records of different families by
// address. A null set yields an empty vector.
template <class Set>
std::vector<void*> Alle(Set* set) {
  std::vector<void*> out;
  for (long i = 0; set && i < set->GetNum(); ++i) out.push_back(set->At(i));
  return out;
}

const std::vector<Familie>& Familien() {
  static const std::vector<Familie> familien{
      {"BBW2", "Auswahl des Grundstücks", 31220,
       [](FallModul& m, bool verwalten) -> std::unique_ptr<CDialog> {
         // This constructor takes 1 or -1 for the mode, where the other families take a bool.
         return std::make_unique<ORMIKBBW2AuswahlDialog>("*ERB12AW.RRC", AfxGetMainWnd(), m.GetBBW2Set(),
                                                         verwalten ? 1 : -1);
       },
       [](CDialog& d) -> void* { return dynamic_cast<ORMIKBBW2AuswahlDialog&>(d).GetORMIKBBW2(); },
       [](FallModul& m) { return Alle(m.GetBBW2Set()); },
       [](FallModul& m) {
         ORMIKBBW2* rec = nullptr;
         // NewBBW2 sets rec, which is null until then. Store comes after the field, so that the
         // place name is part of what is stored.
         m.NewBBW2(rec);
         rec->m_Ort = "Zweitort";
         rec->Store(1, 0);
       }},
      {"BBW20", "Auswahl des land- und forstw. Grundbesitzwerts", 31220,
       [](FallModul& m, bool verwalten) -> std::unique_ptr<CDialog> {
         return std::make_unique<ORMIKBBW20AuswahlDialog>("*ERB12AW.RRC", AfxGetMainWnd(), m.GetBBW20Set(),
                                                          verwalten);
       },
       [](CDialog& d) -> void* { return dynamic_cast<ORMIKBBW20AuswahlDialog&>(d).GetORMIKBBW20(); },
       [](FallModul& m) { return Alle(m.GetBBW20Set()); },
       [](FallModul& m) {
         ORMIKBBW20* rec = nullptr;
         m.NewBBW20(rec);
         rec->m_Ort = "Zweitdorf";
         rec->Store(1, 0);
       }},
      {"St12", "Auswahl Anlage Betriebsvermögen", 31215,
       [](FallModul& m, bool verwalten) -> std::unique_ptr<CDialog> {
         return std::make_unique<ORMIKSt12AuswahlDialog>("*ERB12AW.RRC", AfxGetMainWnd(), m.GetSt12Set(), verwalten);
       },
       [](CDialog& d) -> void* { return dynamic_cast<ORMIKSt12AuswahlDialog&>(d).GetORMIKSt12(); },
       [](FallModul& m) {
         // Linked ones are listed only when managing; the sample links none of them into another.
         return Alle(m.GetSt12Set());
       },
       [](FallModul& m) {
         ORMIKSt12* rec = nullptr;
         m.NewSt12(rec);
         rec->m_Bezeichnung = "Dritte";
         rec->Store(1, 0);
       }},
      {"St18", "Auswahl Anlage Anteilsbewertung", 31218,
       [](FallModul& m, bool verwalten) -> std::unique_ptr<CDialog> {
         return std::make_unique<ORMIKSt18AuswahlDialog>("*ERB12AW.RRC", AfxGetMainWnd(), m.GetSt18Set(), verwalten,
                                                         nullptr);
       },
       [](CDialog& d) -> void* { return dynamic_cast<ORMIKSt18AuswahlDialog&>(d).GetORMIKSt18(); },
       [](FallModul& m) { return Alle(m.GetSt18Set()); },
       [](FallModul& m) {
         // Here the order is the other way round: the caller makes the record and names it before
         // NewSt18 gets it. rec is not used after Forget.
         auto* rec = new ORMIKSt18(m.GetProjectBase());
         rec->m_Bezeichnung = "Zweite GmbH";
         m.NewSt18(rec);
         rec->Forget();
       }},
      {"St13", "Auswahl Anlage AUF", 31217,
       [](FallModul& m, bool verwalten) -> std::unique_ptr<CDialog> {
         // The flag has the opposite sense here, hence the negation. The dialog works on the St12
         // set and hands back an St12, the owner and not the St13.
         return std::make_unique<ORMIKSt13AuswahlDialog>("*ERB12AW.RRC", AfxGetMainWnd(), m.GetSt12Set(), !verwalten);
       },
       [](CDialog& d) -> void* { return dynamic_cast<ORMIKSt13AuswahlDialog&>(d).GetORMIKSt12(); },
       [](FallModul& m) {
         // Managing lists the owners of an Anlage Aufteilung, choosing those without one.
         std::vector<void*> out;
         // Keeps the order of the set and leaves out owners whose m_objSt13 is null. With A, B and
         // C, where only B has one, the result is B alone.
         for (void* e : Alle(m.GetSt12Set()))
           if (static_cast<ORMIKSt12*>(e)->m_objSt13) out.push_back(e);
         return out;
       },
       [](FallModul& m) {
         // Gives the first owner without an St13 a new one and returns. Later owners stay as they
         // are, and if each has one already nothing is added.
         for (void* e : Alle(m.GetSt12Set())) {
           auto* owner = static_cast<ORMIKSt12*>(e);
           if (owner->m_objSt13) continue;
           auto* rec = new ORMIKSt13(m.GetProjectBase());
           owner->m_objSt13 = rec;
           rec->Store(1, 0);
           owner->Store(1, 0);
           rec->Forget();
           return;
         }
       }},
  };
  return familien;
}

bool Frei(CNFormBase& form, UINT id) { return form.FindItem(id)->IsEnabled(); }
bool Sichtbar(CNFormBase& form, UINT id) { return form.FindItem(id)->IsVisible(); }

// Reads list box 20010 afresh on each call, so a caller sees the lines as they are after a
// deletion. The dialog must also be a CNFormBase, or the cast throws.
std::vector<std::string> Zeilen(CDialog& d) {
  CListBox list = dynamic_cast<CNFormBase&>(d).GetListBox(20010);
  std::vector<std::string> out;
  for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetText(i).str());
  return out;
}

class AuswahllisteTest : public ModulFixture, public ::testing::WithParamInterface<Familie> {
 protected:
  AuswahllisteTest() : ModulFixture(Muster::Fall2008) {}
  void SetUp() override {
    // The base goes first, because GetModul is needed for the extra record.
    ModulFixture::SetUp();
    if (GetParam().nochEiner) GetParam().nochEiner(GetModul());
  }
  // Runs the family's selection; the script acts in it and ends it; answers what it handed back.
  void* Run(bool verwalten, ScriptedUser::DialogScript script, INT_PTR erwartet = IDOK) {
    auto dlg = GetParam().dialog(GetModul(), verwalten);
    // Queued before DoModal, which returns only when the script has ended the dialog. A script
    // that uses IDCANCEL must pass it as erwartet too.
    User().ExpectDialog(GetParam().titel, std::move(script));
    EXPECT_EQ(dlg->DoModal(), erwartet);
    User().VerifyDone();
    return GetParam().gewaehlt(*dlg);
  }
  std::vector<void*> Gelistet() { return GetParam().gelistet(GetModul()); }
  // Builds the question from the line as it stands now, so it has to be called before the line is
  // deleted.
  std::string Frage(CDialog& d, int zeile) { return Loeschfrage(GetParam().loeschfrage, Zeilen(d)[zeile]).str(); }
};

}  // namespace

TEST_P(AuswahllisteTest, OkHandsBackTheRecordOfEachLineAndTheLastLineStartsSelected) {
  std::vector<void*> gelistet = Gelistet();
  ASSERT_FALSE(gelistet.empty());
  for (size_t zeile = 0; zeile < gelistet.size(); ++zeile) {
    void* gewaehlt = Run(true, [&](CDialog& d) {
      CNFormBase& form = dynamic_cast<CNFormBase&>(d);
      EXPECT_EQ(Zeilen(d).size(), gelistet.size());
      EXPECT_EQ(form.GetListBox(20010).GetCurSel(), static_cast<int>(gelistet.size()) - 1);
      EXPECT_TRUE(Frei(form, 11200));
      SelectRow(d, 20010, static_cast<int>(zeile), zeile % 2 == 1);  // a double click is OK
      if (zeile % 2 == 0) PressButton(d, 11200);
    });
    EXPECT_EQ(gewaehlt, gelistet[zeile]) << "line " << zeile;
  }
}

TEST_P(AuswahllisteTest, LoeschenAskedNoKeepsYesDeletesAndOkWithoutALineHandsBackNothing) {
  std::vector<void*> vorher = Gelistet();
  void* gewaehlt = Run(true, [&](CDialog& d) {
    SelectRow(d, 20010, 0);
    // The answer is queued before the press, as the box comes up and is answered inside
    // PressButton.
    User().ExpectMessageBox(Frage(d, 0), IDNO);
    PressButton(d, 11202);
    EXPECT_EQ(Zeilen(d).size(), vorher.size());
    User().ExpectMessageBox(Frage(d, 0), IDYES);
    PressButton(d, 11202);
    EXPECT_EQ(Zeilen(d).size(), vorher.size() - 1);
    // The first line went: no line is selected, and OK chooses none.
    EXPECT_EQ(dynamic_cast<CNFormBase&>(d).GetListBox(20010).GetCurSel(), -1);
    PressButton(d, 11200);
  });
  EXPECT_EQ(gewaehlt, nullptr);
  std::vector<void*> nachher = Gelistet();
  // The others keep their order: from A, B, C there remain B, C.
  EXPECT_EQ(nachher, std::vector<void*>(vorher.begin() + 1, vorher.end()));
}

TEST_P(AuswahllisteTest, ADeleteTheCaseRefusesListsTheRecordAgain) {
  std::vector<void*> vorher = Gelistet();
  void* gewaehlt = Run(true, [&](CDialog& d) {
    std::vector<std::string> zeilen = Zeilen(d);
    // Stores fail just while the button is pressed. No SelectRow is needed, as the last line is
    // selected from the start.
    GetModul().SetStoreFails(true);
    User().ExpectMessageBox(Frage(d, static_cast<int>(zeilen.size()) - 1), IDYES);
    User().ExpectMessageBox("Der Datensatz konnte nicht gelöscht werden.", IDOK);
    PressButton(d, 11202);
    GetModul().SetStoreFails(false);
    EXPECT_EQ(Zeilen(d), zeilen) << "the record is still in the case";
    EXPECT_TRUE(Frei(dynamic_cast<CNFormBase&>(d), 11200));
    PressButton(d, 11200);
  });
  // OK gives the last record, so the refused line is not only listed again but selected again as
  // well.
  EXPECT_EQ(gewaehlt, vorher.back());
  EXPECT_EQ(Gelistet(), vorher);
}

TEST_P(AuswahllisteTest, DeletingEveryLineLeavesNeitherOkNorLoeschen) {
  size_t n = Gelistet().size();
  Run(true, [&](CDialog& d) {
    for (size_t i = 0; i < n; ++i) {
      int letzte = static_cast<int>(Zeilen(d).size()) - 1;
      // Selects anew in each pass, since a deletion can leave no line selected. With three lines
      // the indexes are 2, 1, 0.
      SelectRow(d, 20010, letzte);
      User().ExpectMessageBox(Frage(d, letzte), IDYES);
      PressButton(d, 11202);
    }
    CNFormBase& form = dynamic_cast<CNFormBase&>(d);
    EXPECT_TRUE(Zeilen(d).empty());
    EXPECT_FALSE(Frei(form, 11200));
    EXPECT_FALSE(Frei(form, 11202));
    // OK is disabled by now, so the script cancels, and Run has to expect IDCANCEL.
    PressButton(d, IDCANCEL);
  }, IDCANCEL);
  EXPECT_TRUE(Gelistet().empty());
}

TEST_P(AuswahllisteTest, ChoosingModeOffersNeitherNeuNorLoeschen) {
  Run(false, [&](CDialog& d) {
    CNFormBase& form = dynamic_cast<CNFormBase&>(d);
    EXPECT_FALSE(Sichtbar(form, 11201));
    EXPECT_FALSE(Sichtbar(form, 11202));
    PressButton(d, IDCANCEL);
  }, IDCANCEL);
}

// Each test runs once per family, and the lambda ends its name with the family's in place of a
// bare index. GoogleTest therefore needs the names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Familien, AuswahllisteTest, ::testing::ValuesIn(Familien()),
                         [](const ::testing::TestParamInfo<Familie>& info) { return std::string(info.param.name); });
