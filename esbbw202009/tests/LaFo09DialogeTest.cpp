// The dialogs of the 2009 form: "Auswahl des Grundbesitzes" from the master-data command, the Verbindlichkeiten
// and the proof of a lower gemeiner Wert from page 1's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esbbw202009/src/ORMIKBBW202009StammDialog.h"
#include "esbbw202009/tests/LaFo09Fixture.h"
#include "kvdoc/TDX.h"
#include "mfc/CListBox.h"

namespace {
// The tests open the form on Hof(), press one of its buttons and let a queued script act inside
// the dialog that comes up. The press returns after the dialog has ended, so the record, the
// document's title and modified state, and the stored values can be checked straight away.
class LaFo09DialogeTest : public LaFo09Fixture {
 protected:
  static constexpr const char* kStamm = "Auswahl des Grundbesitzes";
  static constexpr const char* kVerbindlichkeiten = "Verbindlichkeiten des Wirtschaftsteils";
  static constexpr const char* kNachweis = "Nachweis der niedrigeren gemeinen Werts";

  // VerifyDone at the end makes the test fail if the dialog did not come up. A test that expects a
  // message after the dialog has closed cannot use this helper, because that message must be
  // queued before the press.
  void Stamm(ORMIKBBW202009FormView& view, ScriptedUser::DialogScript script) {
    User().ExpectDialog(kStamm, std::move(script));
    PressButton(view, 10441);
    User().VerifyDone();
  }
  // Returns the entries in list order, so a position in the result equals the selection index that
  // the dialog stores as the Regierungsbezirk.
  static std::vector<std::string> Eintraege(CNFormBase& f, UINT id) {
    std::vector<std::string> e;
    CComboBox c = f.GetComboBox(id);
    for (int i = 0; i < c.GetCount(); ++i) {
      CString t;
      c.GetLBText(i, t);
      e.push_back(t.str());
    }
    return e;
  }
};
}  // namespace

TEST_F(LaFo09DialogeTest, MasterDataTakesMarksShareAndRegierungsbezirkAndIsStoredWithTheTitle) {
  // The code is a 0-based position in the list of its Land: 6 under Land 2 is the seventh entry,
  // Schwaben. The same number under another Land means another district or none.
  Hof().m_Bundesland = 2;
  Hof().m_Regierungsbezirk = 6;
  ORMIKBBW202009FormView& view = Open(&Hof());
  Stamm(view, [this](CDialog& d) {
    auto& f = dynamic_cast<CNFormBase&>(d);
    EXPECT_EQ(f.GetComboBox(15395).GetCurSel(), 6) << "Schwaben";
    // Choosing a Land replaces the district list and sets the selection back to 0. The district is
    // therefore picked only after the final Land: index 1 in the list of Land 10 is Köln, and 1 is
    // what the record holds afterwards.
    SelectRow(d, 15394, 9);
    EXPECT_EQ(Eintraege(f, 15395), (std::vector<std::string>{"Braunschweig", "Hannover", "Lüneburg", "Weser-Ems"}));
    EXPECT_EQ(f.GetComboBox(15395).GetCurSel(), 0);
    SelectRow(d, 15394, 10);
    EXPECT_EQ(Eintraege(f, 15395),
              (std::vector<std::string>{"Düsseldorf", "Köln", "Münster", "Detmold", "Arnsberg"}));
    SelectRow(d, 15395, 1);
    // All marks are cleared first, so the result depends on the two clicks alone. The second click
    // replaces the first: the record gets code 8, not a combination of both marks.
    for (UINT id : {15390u, 15391u, 15392u, 15393u}) f.SetXItemMark(id, FALSE);
    ClickOn(d, 15391);
    ClickOn(d, 15393);
    // A numerator of 1,9 is no whole number, so OK brings the message and leaves the dialog open.
    // The same script then corrects the entry to 1/3 and confirms again.
    TypeInto(d, 21485, "1,9");
    TypeInto(d, 21490, "3");
    User().ExpectMessageBox(kErwartetAnteil, IDOK);
    PressButton(d, IDOK);
    EXPECT_FALSE(d.HasEnded()) << "a share that is none is refused";
    TypeInto(d, 21485, "1");
    TypeInto(d, 21490, "3");
    // A typed 0 is not the same as an empty field, although both give the value 0. The record
    // keeps a flag for it, which is checked below.
    TypeInto(d, 22235, "0");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Hof().m_Bundesland, 10);
  EXPECT_EQ(Hof().m_Regierungsbezirk, 1);
  EXPECT_EQ(Hof().m_Bewertungsverfahren, 8u) << "the last mark ticked wins";
  EXPECT_EQ(Hof().m_AnteilZaehler, 1);
  EXPECT_EQ(Hof().m_AnteilNenner, 3);
  EXPECT_TRUE(Hof().GetGetippteNullFlag(&Hof().m_GrundbesitzwertManuell));
  EXPECT_EQ(Doc().GetTitle(), "Anlage Grundbesitzwert - ");
  EXPECT_FALSE(Doc().IsModified()) << "stored";
  EXPECT_EQ(Gespeichert(Hof(), "m_Regierungsbezirk"), PtValue::Of(int64_t{1}));
  EXPECT_TRUE(Mark(view, 15393)) << "page 1 shows the simplified method";

  // A Land without a list has the one blank entry, stored as 0; no mark ticked is code 0.
  for (int land : {3, 0}) {
    // The first pass starts from Land 10 with district 1, so a stored 0 shows that the old index
    // does not survive the change to a Land without a list.
    Stamm(view, [&](CDialog& d) {
      auto& f = dynamic_cast<CNFormBase&>(d);
      SelectRow(d, 15394, land);
      EXPECT_EQ(Eintraege(f, 15395), std::vector<std::string>{" "});
      for (UINT id : {15390u, 15391u, 15392u, 15393u}) f.SetXItemMark(id, FALSE);
      PressButton(d, IDOK);
    });
    EXPECT_EQ(Hof().m_Bundesland, land);
    EXPECT_EQ(Hof().m_Regierungsbezirk, 0);
    EXPECT_EQ(Hof().m_Bewertungsverfahren, 0u);
  }
}

TEST_F(LaFo09DialogeTest, CancelAfterABundeslandChangeKeepsTheLandAndItsRegierungsbezirk) {
  Hof().m_Bundesland = 2;
  Hof().m_Regierungsbezirk = 6;
  ORMIKBBW202009FormView& view = Open(&Hof());
  Stamm(view, [](CDialog& d) {
    // The change of Land already refills the district list inside the dialog. Cancel must keep
    // both numbers: if only the Land were restored, or only the district, the index would be
    // looked up in the wrong list and GetRegierungsbezirk would no longer give "Schwaben".
    SelectRow(d, 15394, 7);
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(Hof().m_Bundesland, 2);
  EXPECT_EQ(Hof().m_Regierungsbezirk, 6);
  PtString bezirk;
  Hof().GetRegierungsbezirk(bezirk);
  EXPECT_EQ(bezirk.str(), "Schwaben");
  EXPECT_EQ(Doc().GetTitle(), ORMIKBBW202009FormView::Fenstertitel(Hof())) << "no store, no new title";
}

TEST_F(LaFo09DialogeTest, OpeningRecalculatesAModifiedFormAfter2001AndTheLayoutFollowsTheEdition) {
  // The first row meets both conditions for the recalculation, a modified form and a date after
  // 2001. The second misses only the date, by one day, and the third only the modification. The
  // layout depends on the edition instead: {3, 0, 0, 0} gives one, {3, 7, 91, 0} the other.
  struct Fall {
    PtDate stichtag;
    bool geaendert;
    std::vector<int> ausgabe;
    unsigned long berechnungen;
    const char* layout;
  } faelle[] = {
      {PtDate(2002, 1, 1), true, {3, 0, 0, 0}, 1, "*LAFOSTAMM.RRC"},
      {PtDate(2001, 12, 31), true, {3, 7, 91, 0}, 0, "*LAFOSTAMM12.RRC"},
      {PtDate(2002, 1, 1), false, {3, 7, 91, 0}, 0, "*LAFOSTAMM12.RRC"},
  };
  for (const Fall& fall : faelle) {
    GetFall().m_Edition = fall.ausgabe;
    ORMIKBBW202009FormView& view = Open(&Hof(), fall.stichtag);
    Doc().SetModifiedFlag(fall.geaendert);
    // The counter belongs to the class and keeps running across the passes, so only the difference
    // counts. It is read after Open, which keeps calculations made while opening out of the
    // result.
    const unsigned long n = ORMIKBBW202009::Berechnungen();
    Stamm(view, [&](CDialog& d) {
      EXPECT_EQ(ORMIKBBW202009::Berechnungen() - n, fall.berechnungen) << fall.layout;
      EXPECT_EQ(dynamic_cast<CNFormBase&>(d).GetLayoutName(), fall.layout);
      PressButton(d, IDCANCEL);
    });
    GetDesk().DiscardAll();
  }
}

TEST_F(LaFo09DialogeTest, AFailingStoreAfterTheMasterDataKeepsTheFormModifiedAndSaysSo) {
  ORMIKBBW202009FormView& view = Open(&Hof());
  GetModul().SetStoreBBW202009Fails(true);
  User().ExpectDialog(kStamm, [](CDialog& d) {
    TypeInto(d, 19627, "5000");
    PressButton(d, IDOK);
  });
  // Stamm() is not used here: the dialog closes with OK, the store then fails, and this message
  // follows within the same press of 10441.
  User().ExpectMessageBox(ORMIKBBW202009Document::kNichtGespeichert, IDOK);
  PressButton(view, 10441);
  User().VerifyDone();
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_NE(Gespeichert(Hof(), "m_Einheitswert"), PtValue::Of(5000.0));
  GetModul().SetStoreBBW202009Fails(false);
  // Nothing is typed again before this second store. That 5000 arrives now shows that the record
  // in memory kept the value while the failed store left the old one in place.
  PressButton(view, 10033);
  EXPECT_EQ(Gespeichert(Hof(), "m_Einheitswert"), PtValue::Of(5000.0)) << "nothing typed is lost";
}

TEST_F(LaFo09DialogeTest, TheVerbindlichkeitenAddUpIntoPageOneAndTheProofAmountsSetItsAnswer) {
  ORMIKBBW202009FormView& view = Open(&Hof());
  // 1000 + 250,5 + 49,5 = 1300, shown as "1.300,00". The second row types zeros over these
  // amounts, so it also checks that the answer on page 1 goes back from yes to no.
  struct Fall {
    std::vector<const char*> betraege;
    const char* summe;
    bool ja;
  } faelle[] = {{{"1000", "0", "250,5", "0", "0", "0", "0", "49,5"}, "1.300,00", true},
                {{"0", "0", "0", "0", "0", "0", "0", "0"}, "", false}};
  for (const Fall& fall : faelle) {
    User().ExpectDialog(kVerbindlichkeiten, [&](CDialog& d) {
      EXPECT_EQ(d.GetDefID(), static_cast<UINT>(IDOK));
      for (size_t k = 0; k < 8; ++k) TypeInto(d, static_cast<UINT>(16230 + k), fall.betraege[k]);
      PressButton(d, IDOK);
    });
    PressButton(view, 11213);
    User().VerifyDone();
    EXPECT_DOUBLE_EQ(Hof().m_SummeVerbindlichkeiten, fall.ja ? 1300.0 : 0.0);
    EXPECT_EQ(Mark(view, 15451), fall.ja);
    EXPECT_EQ(Mark(view, 15452), !fall.ja);
    EXPECT_EQ(Text(view, 15450).substr(0, std::string(fall.summe).size()), fall.summe);
  }

  struct Nachweis {
    const char* gutachten1;
    const char* gemeinerWert;
    UINT schluss;
    bool ja;
  } nachweise[] = {{"", "80000", IDOK, true}, {"0", "0", IDOK, false}, {"", "", IDCANCEL, false}};
  // The rows build on each other. A single amount is enough for yes, zeros in both fields turn it
  // into no, and the cancelled dialog leaves that no as it was.
  for (const Nachweis& n : nachweise) {
    User().ExpectDialog(kNachweis, [&](CDialog& d) {
      TypeInto(d, 22980, n.gutachten1);
      TypeInto(d, 20644, n.gemeinerWert);
      PressButton(d, n.schluss);
    });
    PressButton(view, 11217);
    User().VerifyDone();
    EXPECT_EQ(Mark(view, 22970), n.ja) << n.gemeinerWert;
    EXPECT_EQ(Mark(view, 22975), !n.ja) << n.gemeinerWert;
  }
}
