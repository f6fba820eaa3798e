#include <gtest/gtest.h>

#include "esst18/src/ORMIKST18Zuordnung12Dialog.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"
#include "mfc/UserAgent.h"
#include "records/Anteilscodes.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

namespace {

constexpr const char* kTitel = "Verbindung einer Anlage Betriebsvermögen";
constexpr const char* kAuswahl = "Auswahl Anlage Betriebsvermögen";
constexpr const char* kFrage = "Wollen sie die Verbindung wirklich trennen?";
constexpr const char* kWarnung =
    "Sie haben ein Betriebsvermögen zugeordnet,\nobwohl für diese Anteilsbewertung nicht\n"
    "das Stuttgarter Verfahren gewählt wurde.";

class St18Zuordnung12Test : public ModulFixture {
 protected:
  // The annexes of the law until 2008 live in the sample case of that law.
  St18Zuordnung12Test() : ModulFixture(Muster::Fall2008) {}
  ORMIKSt12* Schreinerei() { return GetFall().m_setSt12.At(0); }
  ORMIKSt18* Holz() { return GetFall().m_setSt18.At(0); }
  static CNFormBase& Form(CDialog& d) { return dynamic_cast<CNFormBase&>(d); }
  INT_PTR Run(ORMIKSt18* record, ScriptedUser::DialogScript script) {
    if (script) User().ExpectDialog(kTitel, std::move(script));
    ORMIKST18Zuordnung12Dialog dlg(record, &GetDesk().GetMainWnd());
    INT_PTR rc = dlg.DoModal();
    geaendert = dlg.IsGeaendert();
    return rc;
  }
  // Zuordnen with the line `zeile` of the selection chosen (-1: Cancel); then the message the dialog shows, if one.
  void Zuordnen(CDialog& d, int zeile, const char* meldung = nullptr) {
    User().ExpectDialog(kAuswahl, [zeile](CDialog& a) {
      EXPECT_EQ(Form(a).GetXItemText(11200), "Zuordnen");
      if (zeile < 0) return PressButton(a, IDCANCEL);
      SelectRow(a, 20010, zeile);
      PressButton(a, 11200);
    });
    if (meldung) User().ExpectMessageBox(meldung, IDOK);
    PressButton(d, 11201);
  }
  template <class T>
  static T& Gespeichert(T* rec) {
    rec->Revert();
    return *rec;
  }
  bool geaendert = false;
};

}  // namespace

// Linking: the Anlage Betriebsvermögen gets its flag and is stored, the Anteilsbewertung its reference and the
// Anlage's name and address; without the Stuttgarter Verfahren closing warns once, with it not.
TEST_F(St18Zuordnung12Test, ZuordnenLinksTheChosenAnlageAndTakesItsNameAndAddress) {
  struct Fall {
    int32_t art;
    bool warnt;
  } faelle[] = {{ArtDerErmittlung::Neugruendung, true}, {ArtDerErmittlung::Schaetzung, false}};
  for (const Fall& f : faelle) {
    ORMIKSt18* holz = Holz();
    holz->m_ArtDerErmittlung = f.art;
    holz->m_objBetriebsvermoegen.Clear();
    Schreinerei()->m_ZugeordnetAnteilsbewertung = 0;
    Schreinerei()->m_Zusatzangabe = "Werkstatt";
    Schreinerei()->m_Steuernummer = "123/456/78901";
    INT_PTR rc = Run(holz, [&](CDialog& d) {
      EXPECT_EQ(Form(d).GetXItemText(10156), "Dieser Anlage Anteilsbewertung ist kein Betriebsvermögen zugeordnet!");
      EXPECT_TRUE(Form(d).FindItem(11201)->IsEnabled());
      EXPECT_FALSE(Form(d).FindItem(11202)->IsEnabled());
      Zuordnen(d, 0, f.warnt ? kWarnung : nullptr);
      EXPECT_TRUE(d.HasEnded()) << "the dialog closes through OK after the selection's OK";
    });
    EXPECT_EQ(rc, IDOK);
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(Gespeichert(Schreinerei()).m_ZugeordnetAnteilsbewertung, 1);
    ORMIKSt18& gespeichert = Gespeichert(holz);
    EXPECT_EQ(gespeichert.m_objBetriebsvermoegen.At(0), Schreinerei());
    EXPECT_EQ(gespeichert.m_Bezeichnung, "Schreinerei Muster");
    EXPECT_EQ(gespeichert.m_Strasse, "Werkstraße 3");
    EXPECT_EQ(gespeichert.m_Zusatzangabe, "Werkstatt");
    EXPECT_EQ(gespeichert.m_Steuernummer, "123/456/78901");
  }
  EXPECT_EQ(HostLog::With("Provider ConnectSt12").size(), 2u);
}

// Trennen: No keeps the link; Yes clears the flag and stores the Anlage, removes the reference and keeps the fields
// taken over; the dialog closes through OK either way, the text names the linked Anlage while it stands.
TEST_F(St18Zuordnung12Test, TrennenRemovesTheLinkAndKeepsTheFieldsTakenOver) {
  Holz()->m_ArtDerErmittlung = ArtDerErmittlung::Schaetzung;
  Holz()->m_objBetriebsvermoegen.Set(Schreinerei());
  Holz()->m_Bezeichnung = "Schreinerei Muster";
  Schreinerei()->m_ZugeordnetAnteilsbewertung = 1;
  FallModul::StoreDeep(Holz());
  for (int antwort : {IDNO, IDYES}) {
    Run(Holz(), [&](CDialog& d) {
      EXPECT_EQ(Form(d).GetXItemText(10156),
                "Dieser Anlage Anteilsbewertung ist das Betriebsvermögen Schreinerei Muster zugeordnet!");
      EXPECT_FALSE(Form(d).FindItem(11201)->IsEnabled());
      EXPECT_TRUE(Form(d).FindItem(11202)->IsEnabled());
      User().ExpectMessageBox(kFrage, antwort);
      PressButton(d, 11202);
      EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_EQ(Gespeichert(Holz()).m_objBetriebsvermoegen.Holds(), antwort == IDNO);
  }
  EXPECT_EQ(Gespeichert(Schreinerei()).m_ZugeordnetAnteilsbewertung, 0);
  EXPECT_EQ(Holz()->m_Bezeichnung, "Schreinerei Muster");
  EXPECT_EQ(HostLog::With("Provider DisconnectSt12").size(), 1u);
  EXPECT_EQ(Run(nullptr, nullptr), 3) << "without a record the dialog ends before it shows";
}

// An Anlage that already holds the Anteilsbewertung as a share is refused with the four lines; the selection's
// Cancel leaves the dialog open.
TEST_F(St18Zuordnung12Test, AnAnlageThatHoldsTheShareIsRefused) {
  auto* holder = new ORMIKAnteileKapG(GetFall().GetBase());
  holder->Forget();
  holder->m_setSt18.Append(Holz());
  Schreinerei()->m_objAnteileKapG = holder;
  Run(Holz(), [&](CDialog& d) {
    Zuordnen(d, -1);
    EXPECT_FALSE(d.HasEnded());
    Zuordnen(d, 0,
             "Die Anlage Anteilsbewertung 'Muster Holz GmbH'\nist bereits Teil einer Beteiligung an einer "
             "Personengesellschaft\noder Teil eines Anteils an einer Kapitalgesellschaft\nder Anlage "
             "Betriebsvermögen 'Schreinerei Muster'.\nDie Zuordnung wurde abgebrochen.");
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(AfxShownMessageBoxes().back().caption, "Anteile an Kapitalgesellschaften");
  EXPECT_FALSE(geaendert);
  EXPECT_FALSE(Holz()->m_objBetriebsvermoegen.Holds());
  EXPECT_EQ(Schreinerei()->m_ZugeordnetAnteilsbewertung, 0);
}
