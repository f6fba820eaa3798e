// The printout of the Anlage Aufteilung as the print driver prints it: its title by kind of case, the short and the
// long variant with each row in its column, the Gewinnverteilungsschlüssel, a body over pages, and the records it
// is handed without an Anlage Aufteilung or without any record.
#include <string>
#include <vector>

#include "host/DruckLayouts.h"
#include "records/ORMIKSt13.h"
#include "reports/CTORMIKSt13Anlage2Report.h"
#include "reports/tests/ReportTestFall.h"

namespace {
const PtDate kAbschluss(2009, 12, 31), kStichtag(2010, 3, 15);

class St13Anlage2ReportTest : public ReportTestFall {
 protected:
  void SetUp() override {
    ReportTestFall::SetUp();
    Stamm().m_Stichtag = kStichtag;
    DruckLayouts::DeclareSt13Anlage2("*ST13", 60);
  }

  // An Anlage Betriebsvermögen that owns an Anlage Aufteilung whose every amount differs, so that each row shows
  // which field it printed.
  ORMIKSt12* Betrieb(const PtDate& abschluss) {
    ORMIKSt12* st12 = NeueSt12({}, "Muster KG");
    st12->m_Abschlusszeitpunkt = abschluss;
    auto* r = NeuerDatensatz<ORMIKSt13>(GetFall().GetBase());
    double ORMIKSt13::*felder[] = {
        &ORMIKSt13::m_BetriebsvermoegenPersG,     &ORMIKSt13::m_VorabSonderbilanzen,
        &ORMIKSt13::m_SchuldenGesellschafter,     &ORMIKSt13::m_SummeKapitalkonten,
        &ORMIKSt13::m_VerbleibenderWert,          &ORMIKSt13::m_AnsaetzeSonderbilanzen,
        &ORMIKSt13::m_VorabzurechnungSchulden,    &ORMIKSt13::m_KapitalkontoGesellschafter,
        &ORMIKSt13::m_AnteiligerVerbleibenderWert, &ORMIKSt13::m_WertAnteil,
        &ORMIKSt13::m_EinlagenGesellschafter,     &ORMIKSt13::m_EntnahmenGesellschafter,
        &ORMIKSt13::m_EinlagenUebrige,            &ORMIKSt13::m_EntnahmenUebrige,
        &ORMIKSt13::m_SummeAbgeleiteteKapitalkonten, &ORMIKSt13::m_GewinnVerlustZwischenzeit,
        &ORMIKSt13::m_GewinnVerlustAnteilig,      &ORMIKSt13::m_AbgeleitetesKapitalkonto};
    double wert = 0;
    for (double ORMIKSt13::*f : felder) r->*f = wert += 1000;
    r->m_GewinnverteilungZaehler = 1;
    r->m_GewinnverteilungNenner = 3;
    st12->m_objSt13 = r;
    return st12;
  }

  const DruckAuftrag& Drucke(ORMIKSt12* st12) {
    return m_treiber.Drucke<CTORMIKSt13Anlage2Report>("*ST13", m_info, &Stamm(), st12);
  }

  // The rows as a person reads them: label (bold marked "*") | column 2 | column 3.
  static std::vector<std::string> Zeilen(const DruckAuftrag& a) { return Spaltenzeilen(a, "Liste/Listzeile"); }
  static std::vector<std::string> Zeilen(const RepSeite& seite) { return Spaltenzeilen(seite, "Liste/Listzeile"); }
  // Each placement of the list with a text of its own: "Titelzeile" / "Titel" / "Text Summe" / "Summe Sp 3".
  static std::vector<std::string> Listen(const DruckAuftrag& a) {
    std::vector<std::string> z;
    for (const RepSeite& s : a.transkript.seiten)
      for (const RepPlatzierung* p : s.Finde("Liste"))
        z.push_back(p->Text("Titelzeile") + " / " + p->Text("Titel") + " / " + p->Text("Text Summe") + " / " +
                    p->Text("Summe Sp 3"));
    return z;
  }
};

const std::string kTitel = "Ermittlung des Anteils des  Erblassers zur Anlage Muster KG";
const std::vector<std::string> kGleich = {
    "Gewinnverteilungsschlüssel des Gesellschafters |  | 1 / 3",
    "*Betriebsvermögen der Personengesellschaft |  | 1.000",
    "- Vorabzurechnungen aus Sonderbilanzen des Gesellschafters |  | 2.000",
    "+ Schulden des Gesellschafters gegenüber der Gesellschaft |  | 3.000",
    "- Summe der Kapitalkonten lt. Gesamthandelsbilanz und Ergänzungsbilanzen vom letzten Abschlußzeitpunkt |  | 4.000",
    "Vorabzurechnungen von Ansätzen in Sonderbilanzen des Gesellschafters |  | 6.000",
    "- Vorabzurechnungen von Schulden des Gesellschafters |  | 7.000",
    "+ Kapitalkonto des Gesellschafters lt. Gesamthandsbilanz und Ergänzungsbilanzen vom letzten Abschlußzeitpunkt |  | "
    "8.000",
    "+ anteiliger verbleibender Wert des Betriebsvermögens |  | 9.000",
};
const std::vector<std::string> kDifferent = {
    "Gewinnverteilungsschlüssel des Gesellschafters |  | 1 / 3",
    "*Betriebsvermögen der Personengesellschaft |  | 1.000",
    "- Vorabzurechnungen aus Sonderbilanzen des Gesellschafters |  | 2.000",
    "+ Schulden des Gesellschafters gegenüber der Gesellschaft |  | 3.000",
    "Summe der Kapitalkonten lt. Gesamthandelsbilanz und Ergänzungsbilanzen vom letzten Abschlußzeitpunkt | 4.000 | ",
    "+ Gewinn / Verlust zwischen Abschluß- und Besteuerungszeitpunkt | 16.000 | ",
    "+ Einlagen des Gesellschafters zwischen Abschluß- und Besteuerungszeitpunkt | 11.000 | ",
    "+ Einlagen der übrigen Gesellschafter zwischen Abschluß- und Besteuerungszeitpunkt | 13.000 | ",
    "- Entnahmen des Gesellschafters zwischen Abschluß- und Besteuerungszeitpunkt | 12.000 | ",
    "- Entnahmen der übrigen Gesellschafter zwischen Abschluß- und Besteuerungszeitpunkt | 14.000 | ",
    "= Summe der abgeleiteten Kapitalkonten vom Besteuerungszeitpunkt |  | 15.000",
    "Vorabzurechnungen von Ansätzen in Sonderbilanzen des Gesellschafters |  | 6.000",
    "- Vorabzurechnungen von Schulden des Gesellschafters |  | 7.000",
    "Kapitalkonto des Gesellschafters lt. Gesamthandsbilanz und Ergänzungsbilanzen vom letzten Abschlußzeitpunkt | "
    "8.000 | ",
    "+/- Gewinn / Verlust, der dem Gesellschafter anteilig nach seinem Gewinnverteilungsschlüssel zuzurechnen ist | "
    "17.000 | ",
    "+ Einlagen des Gesellschafters | 11.000 | ",
    "- Entnahmen des Gesellschafters | 12.000 | ",
    "= abgeleitetes Kapitalkonto des Gesellschafters vom Besteuerungszeitpunkt |  | 18.000",
    "+ anteiliger verbleibender Wert des Betriebsvermögens |  | 9.000",
};
// The list's own lines: the title above the key, then each block's title above its rows and its sum below them.
const std::vector<std::string> kListen = {
    kTitel + " /  /  / ",
    " / Verbleibender Wert des Betriebsvermögens /  / ",
    " /  / Verbleibender Wert des Betriebsvermögens / 5.000",
    " / Wert des Anteils des Gesellschafters /  / ",
    " /  / = Wert des Anteils des Gesellschafters (Erblassers) / 10.000",
};
}  // namespace

TEST_F(St13Anlage2ReportTest, ShortVariantWhenTheBalanceDateIsTheStichtagLongOneOtherwise) {
  struct Fall {
    PtDate abschluss, stichtag;
    const std::vector<std::string>* zeilen;
  } faelle[] = {
      {kStichtag, kStichtag, &kGleich},
      {PtDate(), PtDate(), &kGleich},
      {kAbschluss, kStichtag, &kDifferent},
      {PtDate(), kStichtag, &kDifferent},
      {PtDate(2010, 3, 16), kStichtag, &kDifferent},
  };
  for (const Fall& f : faelle) {
    Stamm().m_Stichtag = f.stichtag;
    const DruckAuftrag& a = Drucke(Betrieb(f.abschluss));
    ASSERT_TRUE(a.ok) << a.text;
    ASSERT_EQ(a.transkript.seiten.size(), 1u) << a.text;
    EXPECT_EQ(Zeilen(a), *f.zeilen) << f.abschluss.ToString() << " " << f.stichtag.ToString();
    EXPECT_EQ(Listen(a), kListen) << a.text;
  }
}

TEST_F(St13Anlage2ReportTest, TitleNamesTheDonorsPartnerInAGiftAndTheDeceasedOtherwise) {
  for (int schenkung : {0, 1}) {
    Stamm().m_Schenkung = static_cast<uint16_t>(schenkung);
    const DruckAuftrag& a = Drucke(Betrieb(kStichtag));
    ASSERT_TRUE(a.ok) << a.text;
    EXPECT_EQ(a.transkript.init.art, schenkung ? 24 : 19);
    const std::string titel = std::string("Ermittlung des Anteils des  ") +
                              (schenkung ? "Gesellschafters" : "Erblassers") + " zur Anlage Muster KG\n";
    EXPECT_NE(a.seiten[0].find(titel), std::string::npos) << a.seiten[0];
  }
}

// Each number of the key is the shortest "C" text that reads back to it; every row prints, also with 0.
TEST_F(St13Anlage2ReportTest, KeyAsTheShortestTextsOfBothNumbersAndZeroRowsPrint) {
  struct Fall {
    double zaehler, nenner;
    const char* text;
  } faelle[] = {{1, 3, "1 / 3"}, {0, 0, "0 / 0"}, {0.5, 2, "0.5 / 2"}, {-1.25, 1234.5, "-1.25 / 1234.5"}};
  for (const Fall& f : faelle) {
    ORMIKSt12* st12 = NeueSt12({}, "Muster KG");
    auto* r = NeuerDatensatz<ORMIKSt13>(GetFall().GetBase());
    r->m_GewinnverteilungZaehler = f.zaehler;
    r->m_GewinnverteilungNenner = f.nenner;
    st12->m_objSt13 = r;
    st12->m_Abschlusszeitpunkt = kStichtag;
    const DruckAuftrag& a = Drucke(st12);
    std::vector<std::string> z = Zeilen(a);
    ASSERT_EQ(z.size(), 9u) << a.text;
    EXPECT_EQ(z[0], std::string("Gewinnverteilungsschlüssel des Gesellschafters |  | ") + f.text);
    EXPECT_EQ(z[8], "+ anteiliger verbleibender Wert des Betriebsvermögens |  | 0");
    EXPECT_EQ(Listen(a).back(), " /  / = Wert des Anteils des Gesellschafters (Erblassers) / 0");
  }
}

// A result the record marks not known prints so; the sum is the record's, not rounded here.
TEST_F(St13Anlage2ReportTest, ResultsNotKnownPrintNichtBekannt) {
  ORMIKSt12* st12 = Betrieb(kStichtag);
  ORMIKSt13& r = *st12->m_objSt13;
  r.SetNichtBekannt(&r.m_VerbleibenderWert, true);
  r.SetNichtBekannt(&r.m_AnteiligerVerbleibenderWert, true);
  const DruckAuftrag& a = Drucke(st12);
  EXPECT_EQ(Zeilen(a).back(), "+ anteiliger verbleibender Wert des Betriebsvermögens |  | nicht bekannt");
  EXPECT_EQ(Listen(a)[2], " /  / Verbleibender Wert des Betriebsvermögens / nicht bekannt");
}

// A page too small for the body: the next page repeats the title and goes on with the row that did not fit.
TEST_F(St13Anlage2ReportTest, BodyOverPagesGoesOnWithTheRowThatDidNotFit) {
  ORMIKSt12* st12 = Betrieb(kAbschluss);
  const int ganz = Drucke(st12).transkript.seiten[0].Belegt();

  // The last two rows of block B and its sum do not fit.
  DruckLayouts::DeclareSt13Anlage2("*ST13", ganz - 3);
  const DruckAuftrag& a = Drucke(st12);
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.transkript.seiten.size(), 2u) << a.text;
  EXPECT_EQ(Zeilen(a), kDifferent) << a.text;
  EXPECT_FALSE(a.transkript.seiten[0].komplett);
  const RepSeite& zwei = a.transkript.seiten[1];
  EXPECT_EQ(Zeilen(zwei), (std::vector<std::string>{kDifferent[17], kDifferent[18]})) << a.text;
  const auto listen = zwei.Finde("Liste");
  ASSERT_EQ(listen.size(), 2u) << a.text;
  EXPECT_EQ(listen[0]->Text("Titelzeile"), kTitel);
  EXPECT_EQ(listen[0]->Text("Titel"), "Wert des Anteils des Gesellschafters");
  EXPECT_EQ(listen[1]->Text("Summe Sp 3"), "10.000");
  EXPECT_EQ(CTORMIKSt13Anlage2Report::GetZeile(), 0);
  for (const RepSeite& s : a.transkript.seiten) EXPECT_LE(s.Belegt(), ganz - 3);

  // Only the sum of block B did not fit: it comes on the next page under its title, without a row.
  DruckLayouts::DeclareSt13Anlage2("*ST13", ganz - 1);
  const DruckAuftrag& b = Drucke(st12);
  ASSERT_EQ(b.transkript.seiten.size(), 2u) << b.text;
  EXPECT_EQ(Zeilen(b), kDifferent);
  EXPECT_TRUE(Zeilen(b.transkript.seiten[1]).empty()) << b.text;
  EXPECT_EQ(b.transkript.seiten[1].Finde("Liste").back()->Text("Text Summe"),
            "= Wert des Anteils des Gesellschafters (Erblassers)");

  // A second printout prints the same.
  DruckLayouts::DeclareSt13Anlage2("*ST13", ganz - 3);
  EXPECT_EQ(Drucke(st12).seiten, a.seiten);
}

TEST_F(St13Anlage2ReportTest, WithoutAnAnlageAufteilungHeadFootAndTitleWithoutARecordHeadAndFoot) {
  ORMIKSt12* ohne = NeueSt12({}, "Muster KG");
  const DruckAuftrag& a = Drucke(ohne);
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.transkript.seiten.size(), 1u);
  EXPECT_TRUE(Zeilen(a).empty());
  EXPECT_EQ(Listen(a), (std::vector<std::string>{kTitel + " /  /  / "}));
  EXPECT_FALSE(a.transkript.kopfFuss.m_Zeile1.IsEmpty());

  const DruckAuftrag& b = Drucke(nullptr);
  ASSERT_TRUE(b.ok) << b.text;
  ASSERT_EQ(b.transkript.seiten.size(), 1u);
  EXPECT_TRUE(b.transkript.seiten[0].Finde("Liste").empty());
  EXPECT_TRUE(b.transkript.kopfFuss.m_Zeile1.IsEmpty());
  EXPECT_FALSE(b.transkript.seiten[0].kopf.empty());
}

// The driver pins the records it hands over and releases them itself: this printout keeps no pin and frees none.
TEST_F(St13Anlage2ReportTest, ThePrintoutReleasesNothingAndThePinsBalance) {
  ORMIKSt12* st12 = Betrieb(kStichtag);
  EXPECT_FALSE(DruckTreiber::GibtFrei("CTORMIKSt13Anlage2Report", "ORMIKSt12"));
  ASSERT_TRUE(Drucke(st12).ok);
  EXPECT_EQ(st12->GetPinCount(), 0);
  EXPECT_EQ(st12->m_objSt13->GetPinCount(), 0);
  ExpectBalanced();
}
