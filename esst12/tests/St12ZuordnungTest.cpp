#include <gtest/gtest.h>

#include "frame/betrieb/ORMIKSt12ZuordnungBBW2Dialog.h"
#include "frame/betrieb/ORMIKSt12ZuordnungSt12Dialog.h"
#include "frame/betrieb/ORMIKSt12ZuordnungSt18Dialog.h"
#include "esst12/tests/ZuordnungFixture.h"
#include "kvmodule/HostLog.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKAnteileKapG.h"

namespace {

constexpr const char* kBeteiligungen = "Verbindungen zu Anlagen Betriebsvermögen";
constexpr const char* kAnteile = "Verbindungen zu Anlagen Anteilsbewertung";
constexpr const char* kAuswahlSt12 = "Auswahl Anlage Betriebsvermögen";
constexpr const char* kAuswahlSt18 = "Auswahl Anlage Anteilsbewertung";
constexpr const char* kSchreinerei = "Schreinerei Muster";
constexpr const char* kHolz = "Muster Holz GmbH";

std::string Abbruch(const std::string& erste, const std::string& anlage) {
  return erste + "\nist bereits Teil einer Beteiligung an einer Personengesellschaft\n"
                 "oder Teil eines Anteils an einer Kapitalgesellschaft\nder Anlage Betriebsvermögen '" +
         anlage + "'.\nDie Zuordnung wurde abgebrochen.";
}

class St12ZuordnungTest : public ZuordnungFixture {
 protected:
  ORMIKSt18* Holz() { return GetFall().m_setSt18.At(0); }
  static ORMIKSt18QSet& Anteile(ORMIKSt12* s) {
    if (!s->m_objAnteileKapG) {
      s->m_objAnteileKapG = new ORMIKAnteileKapG(s->GetBase());
      s->m_objAnteileKapG->Forget();
    }
    return s->m_objAnteileKapG->m_setSt18;
  }
  // `owner` holds `teil` as a participation, as a linked Anlage stands in the data.
  static void Beteiligung(ORMIKSt12* owner, ORMIKSt12* teil) {
    owner->m_setBeteiligungenPersG.Append(teil);
    teil->m_TeilEinerBeteiligung = 1;
    FallModul::StoreDeep(owner);
  }
  INT_PTR Beteiligungen(ORMIKSt12* owner, ScriptedUser::DialogScript script) {
    return Run<ORMIKSt12ZuordnungSt12Dialog>(kBeteiligungen, std::move(script), owner,
                                             owner ? &owner->m_setBeteiligungenPersG : nullptr);
  }
  INT_PTR AnteileDialog(ORMIKSt12* owner, ScriptedUser::DialogScript script) {
    return Run<ORMIKSt12ZuordnungSt18Dialog>(kAnteile, std::move(script), owner, &Anteile(owner));
  }
};

}  // namespace

// The three dialogs of the family: title and list entry of a link already made; without owner or set they end at
// once with 3 and show nothing.
TEST_F(St12ZuordnungTest, TheThreeKindsListTheirLinksUnderTheirTitles) {
  ORMIKSt12* tischlerei = NeuerBetrieb("Tischlerei Holm");
  ORMIKBBW2* dorf = NeuesGrundstueck("Altdorf", "Dorfstraße", "7a");
  Betrieb()->m_setInlBetriebsgrundstuecke.Append(dorf);
  Beteiligung(Betrieb(), tischlerei);
  Anteile(Betrieb()).Append(Holz());
  auto liste = [](std::vector<std::string> lines) {
    return [lines](CDialog& d) {
      EXPECT_EQ(Lines(d), lines);
      EXPECT_EQ(List(d).GetCurSel(), static_cast<int>(lines.size()) - 1) << "the last line is selected";
      EXPECT_TRUE(Item(d, 11202)->IsEnabled());
      PressButton(d, IDOK);
    };
  };
  EXPECT_EQ(Run<ORMIKSt12ZuordnungBBW2Dialog>("Verbindungen zu Anlagen Grundstückswert",
                                              liste({"Musterstadt, Gartenweg 5", "Altdorf, Dorfstraße 7a"}), Betrieb()),
            IDOK);
  EXPECT_EQ(Beteiligungen(Betrieb(), liste({"Tischlerei Holm"})), IDOK);
  EXPECT_EQ(AnteileDialog(Betrieb(), liste({kHolz})), IDOK);

  EXPECT_EQ(Beteiligungen(nullptr, nullptr), 3);
  EXPECT_EQ(Run<ORMIKSt12ZuordnungSt12Dialog>(kBeteiligungen, nullptr, Betrieb(), nullptr), 3);
  EXPECT_EQ(Run<ORMIKSt12ZuordnungSt18Dialog>(kAnteile, nullptr, Betrieb(), nullptr), 3);
  EXPECT_FALSE(geaendert);
}

// A participation: the chosen Anlage gets its flag and is stored, the provider hears of it, the owner is stored with
// it; the owner itself is never offered. Opened with an empty list, Trennen stays disabled after the first link.
// Trennen: the provider hears first, the flag is cleared and stored.
TEST_F(St12ZuordnungTest, ParticipationsAreLinkedAndUnlinkedWithTheirFlagStored) {
  ORMIKSt12* tischlerei = NeuerBetrieb("Tischlerei Holm");
  Beteiligungen(Betrieb(), [&](CDialog& d) {
    EXPECT_EQ(Zuordnen(d, kAuswahlSt12, "Tischlerei Holm"),
              (std::vector<std::string>{"Holzhandel Muster", "Tischlerei Holm"}));
    EXPECT_EQ(Lines(d), std::vector<std::string>{"Tischlerei Holm"});
    EXPECT_FALSE(Item(d, 11202)->IsEnabled()) << "as the dialog was opened";
    PressButton(d, IDOK);
  });
  EXPECT_TRUE(geaendert);
  EXPECT_EQ(Gespeichert(tischlerei).m_TeilEinerBeteiligung, 1);
  EXPECT_EQ(Gespeichert(Betrieb()).m_setBeteiligungenPersG.IndexOf(tischlerei), 0);
  EXPECT_EQ(HostLog::With("Provider ConnectSt12").size(), 1u);

  Beteiligungen(Betrieb(), [&](CDialog& d) {
    EXPECT_TRUE(Item(d, 11202)->IsEnabled());
    User().ExpectMessageBox(kFrage, IDYES);
    PressButton(d, 11202);
    EXPECT_FALSE(Item(d, 11202)->IsEnabled());
    PressButton(d, IDCANCEL);
  });
  EXPECT_TRUE(geaendert);
  EXPECT_EQ(Gespeichert(tischlerei).m_TeilEinerBeteiligung, 0);
  EXPECT_EQ(Gespeichert(Betrieb()).m_setBeteiligungenPersG.GetNum(), 0);
  EXPECT_EQ(HostLog::With("Provider DisconnectSt12").size(), 1u);
}

// A holds B; in B's participation dialog A is offered and chosen: refused, B named first and A last; nothing linked.
// A circle already in the data (C and D hold each other) ends the test, so E, which holds C, is linked.
TEST_F(St12ZuordnungTest, AParticipationThatWouldHoldItsOwnerIsRefused) {
  ORMIKSt12* b = NeuerBetrieb("Tischlerei Holm");
  Beteiligung(Betrieb(), b);
  Beteiligungen(b, [&](CDialog& d) {
    Zuordnen(d, kAuswahlSt12, kSchreinerei, Abbruch("Die Anlage Betriebsvermögen 'Tischlerei Holm'", kSchreinerei));
    EXPECT_TRUE(Lines(d).empty());
    PressButton(d, IDOK);
  });
  ASSERT_FALSE(AfxShownMessageBoxes().empty());
  EXPECT_EQ(AfxShownMessageBoxes().back().caption, "Beteiligungen an Personengesellschaften");
  EXPECT_FALSE(geaendert);
  EXPECT_EQ(Betrieb()->m_TeilEinerBeteiligung, 0);
  EXPECT_TRUE(HostLog::With("Provider ConnectSt12").empty());

  ORMIKSt12* c = NeuerBetrieb("C");
  ORMIKSt12* e = NeuerBetrieb("E");
  ORMIKSt12* dd = NeuerBetrieb("D");
  c->m_setBeteiligungenPersG.Append(dd);
  dd->m_setBeteiligungenPersG.Append(c);
  e->m_setBeteiligungenPersG.Append(c);
  Beteiligungen(b, [&](CDialog& d) {
    Zuordnen(d, kAuswahlSt12, "E");
    EXPECT_EQ(Lines(d), std::vector<std::string>{"E"});
    PressButton(d, IDOK);
  });
  EXPECT_EQ(e->m_TeilEinerBeteiligung, 1);
}

// Shares: linked with the flag stored and ZuordnungChangedSt18 on both ways; an Anlage Anteilsbewertung that takes
// its value from no Anlage Betriebsvermögen needs no test. One valued from an Anlage that holds the owner is refused.
TEST_F(St12ZuordnungTest, SharesAreLinkedUnlessTheyAreValuedFromAnAnlageThatHoldsTheOwner) {
  ORMIKSt18QSet& anteile = Anteile(Betrieb());
  AnteileDialog(Betrieb(), [&](CDialog& d) {
    Zuordnen(d, kAuswahlSt18, kHolz);
    EXPECT_EQ(Lines(d), std::vector<std::string>{kHolz});
    EXPECT_FALSE(Item(d, 11202)->IsEnabled()) << "as the dialog was opened";
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Gespeichert(Holz()).m_TeilEinesAnteils, 1);
  EXPECT_EQ(Gespeichert(Betrieb()->m_objAnteileKapG).m_setSt18.IndexOf(Holz()), 0) << "stored with its holder";
  for (int antwort : {IDNO, IDYES}) {
    AnteileDialog(Betrieb(), [&](CDialog& d) {
      User().ExpectMessageBox(kFrage, antwort);
      PressButton(d, 11202);
      PressButton(d, IDOK);
    });
  }
  EXPECT_EQ(Gespeichert(Holz()).m_TeilEinesAnteils, 0);
  EXPECT_EQ(Gespeichert(Betrieb()->m_objAnteileKapG).m_setSt18.GetNum(), 0);
  EXPECT_EQ(&anteile, &Betrieb()->m_objAnteileKapG->m_setSt18);
  EXPECT_EQ(HostLog::With("Provider ZuordnungChangedSt18").size(), 2u) << "No keeps the link and tells nobody";

  // The Tischlerei holds the Schreinerei; the Holz GmbH takes its value from the Tischlerei.
  ORMIKSt12* tischlerei = NeuerBetrieb("Tischlerei Holm");
  Beteiligung(tischlerei, Betrieb());
  Holz()->m_objBetriebsvermoegen.Set(tischlerei);
  AnteileDialog(Betrieb(), [&](CDialog& d) {
    Zuordnen(d, kAuswahlSt18, kHolz, Abbruch(std::string("Die Anlage Anteilsbewertung '") + kHolz + "'", "Tischlerei Holm"));
    EXPECT_TRUE(Lines(d).empty());
    PressButton(d, IDOK);
  });
  EXPECT_EQ(AfxShownMessageBoxes().back().caption, "Anteile an Kapitalgesellschaften");
  EXPECT_EQ(Holz()->m_TeilEinesAnteils, 0);
}
