// The frame of the agricultural printouts of both laws, as the print driver prints them: header and footer, the
// title line with the return's location, layouts without spacers or body, a printout without its record, the resume
// state of each class and the release of the record handed over.
#include <gtest/gtest.h>

#include <functional>

#include "records/ORMIKBBW1.h"
#include "reports/CTORMIKBBW202009AufteilungReport.h"
#include "reports/CTORMIKBBW202009BerechnungReport.h"
#include "reports/CTORMIKBBW202009VereinfachteBewertungReport.h"
#include "reports/tests/CTORMIKTestLandUndForstReport.h"
#include "reports/tests/LandUndForstTestFall.h"

namespace {
const PtDate kHeute{2024, 5, 2};
const char* const kFuss = "Erbschaft- und Schenkungsteuer zum 15.03.2010";

enum class Art { Ab2009, Bis2008, Ohne };

struct KopfFall {
  const char* name;
  Art art;
  uint16_t schenkung;
  const char* kopfzusatz;
  bool feststellung;  // the record of the law until 2008 points to one; that of 2009 always embeds one
  const char* festFinanzamt;
  const char* festAktenzeichen;
  const char* stammFinanzamt;
  const char* stammAktenzeichen;
  PtDate stichtag;
  PtDate protokollDatum;
  // expected
  const char* zeile2;
  const char* rechts0;
  const char* rechts1;
  const char* rechts3;
  const char* fusstext;
  PtDate datum;
  int datumDrucken;
  int reportArt;
};

void PrintTo(const KopfFall& f, std::ostream* os) { *os << f.name; }

const KopfFall kKopfFaelle[] = {
    // An inheritance case names no acquirer; the Feststellung's tax office wins, its empty file number does not.
    {"Erbfall2009", Art::Ab2009, 0, "Standard", true, "Ulm", "", "Stuttgart I", "12/345", {2010, 3, 15}, kHeute, "",
     "AZ: 12/345", "FA: Ulm", "", kFuss, {2010, 4, 1}, 1, 19},
    // A gift case names the acquirer, without the prefixes of the acquirer lists.
    {"Schenkung2009", Art::Ab2009, 1, "Kanzlei Beispiel", true, "", "7/7", "Stuttgart I", "12/345", {2010, 3, 15},
     {2011, 4, 3}, "Erbe, Erna", "AZ: 7/7", "FA: Stuttgart I", "Kanzlei Beispiel", kFuss, {2011, 4, 3}, 1, 24},
    {"Bis2008MitFeststellung", Art::Bis2008, 0, "Standard", true, "Ulm", "7/7", "Stuttgart I", "12/345",
     {2008, 3, 15}, kHeute, "", "AZ: 7/7", "FA: Ulm", "", "Erbschaft- und Schenkungsteuer zum 15.03.2008",
     {2010, 4, 1}, 1, 19},
    {"Bis2008OhneFeststellung", Art::Bis2008, 1, "Standard", false, "", "", "Stuttgart I", "12/345", {2008, 3, 15},
     kHeute, "Erbe, Erna", "AZ: 12/345", "FA: Stuttgart I", "", "Erbschaft- und Schenkungsteuer zum 15.03.2008",
     {2010, 4, 1}, 1, 24},
    // Nothing anywhere: no bare "FA: " or "AZ: ".
    {"BeideLeer", Art::Ab2009, 0, "Standard", true, "", "", "", "", {2010, 3, 15}, kHeute, "", "", "", "", kFuss,
     {2010, 4, 1}, 1, 19},
    {"OhneStichtag", Art::Ab2009, 0, "Standard", true, "", "", "Stuttgart I", "12/345", {}, kHeute, "", "AZ: 12/345",
     "FA: Stuttgart I", "", "Erbschaft- und Schenkungsteuer", {2010, 4, 1}, 1, 19},
    {"OhneProtokolldatum", Art::Ab2009, 0, "Standard", true, "", "", "Stuttgart I", "12/345", {2010, 3, 15}, {}, "",
     "AZ: 12/345", "FA: Stuttgart I", "", kFuss, {}, 0, 19},
    // Without its record the header comes from the master data alone, without tax office and file number.
    {"OhneRecord", Art::Ohne, 1, "Standard", false, "", "", "Stuttgart I", "12/345", {2010, 3, 15}, kHeute,
     "Erbe, Erna", "", "", "", kFuss, {2010, 4, 1}, 1, 24},
};

class LandUndForstKopfTest : public LandUndForstTestFall, public ::testing::WithParamInterface<KopfFall> {};

TEST_P(LandUndForstKopfTest, HeaderAndFooterFromTheMasterDataAndTheRecordsFeststellung) {
  const KopfFall& f = GetParam();
  Stamm().m_Schenkung = f.schenkung;
  Stamm().m_Kopfzusatz = f.kopfzusatz;
  Stamm().m_Finanzamt = f.stammFinanzamt;
  Stamm().m_Aktenzeichen = f.stammAktenzeichen;
  Stamm().m_Stichtag = f.stichtag;
  m_info.SetDatum(f.protokollDatum);
  const DruckAuftrag* a = nullptr;
  if (f.art == Art::Bis2008) {
    auto* bbw20 = NeuerDatensatz<ORMIKBBW20>(GetFall().GetBase());
    if (f.feststellung) {
      bbw20->m_objBBW1 = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
      bbw20->m_objBBW1->m_Finanzamt = f.festFinanzamt;
      bbw20->m_objBBW1->m_Aktenzeichen = f.festAktenzeichen;
    }
    a = &m_treiber.Drucke<CTORMIKTestLandUndForstReport>("*TESTLUF", m_info, &Stamm(), bbw20);
  } else {
    ORMIKBBW202009* hof = f.art == Art::Ohne ? nullptr : Hof();
    if (hof) {
      hof->m_objBBW1.m_Finanzamt = f.festFinanzamt;
      hof->m_objBBW1.m_Aktenzeichen = f.festAktenzeichen;
    }
    a = &Drucke<CTORMIKBBW202009BerechnungReport>(DruckLayouts::BBW202009Berechnung, hof);
  }

  ASSERT_TRUE(a->ok) << a->text;
  EXPECT_EQ(a->transkript.init.art, f.reportArt);
  EXPECT_EQ(a->transkript.init.nummer, 4711u);
  const trListKopfFussInfo& k = a->transkript.kopfFuss;
  EXPECT_EQ(k.m_Nummer, 4711u);
  EXPECT_EQ(k.m_Zeile1, "Muster, Max");
  EXPECT_EQ(k.m_Zeile2, f.zeile2);
  EXPECT_EQ(k.m_Zeile4, "Hauptstraße 1");
  EXPECT_EQ(k.m_Zeile5, "70173");
  EXPECT_EQ(k.m_Zeile6, "Stuttgart");
  EXPECT_EQ(k.m_Rechts[0], f.rechts0);
  EXPECT_EQ(k.m_Rechts[1], f.rechts1);
  EXPECT_EQ(k.m_Rechts[3], f.rechts3);
  EXPECT_EQ(k.m_Fusstext[0], f.fusstext);
  EXPECT_EQ(k.m_Datum, f.datum);
  EXPECT_EQ(k.m_DatumDrucken, f.datumDrucken);
  EXPECT_EQ(a->transkript.jobText, "Druck aus dem Test");
  EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, LandUndForstKopfTest, ::testing::ValuesIn(kKopfFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

class LandUndForstRahmenTest : public LandUndForstTestFall {};

TEST_F(LandUndForstRahmenTest, TheTitleLineNamesTheLocationByWhatIsGiven) {
  struct Fall {
    const char *plz, *ort, *strasse, *hausnummer, *lage;
  };
  for (const Fall& f : {Fall{"", "Musterhausen", "", "", "Musterhausen"},
                        Fall{"12346", "Musterhausen", "Hauptweg", "", "12346 Musterhausen, Hauptweg"},
                        Fall{"12346", "Musterhausen", "Hauptweg", "3a", "12346 Musterhausen, Hauptweg 3a"},
                        Fall{"", "", "", "", ""}}) {
    ORMIKBBW202009* hof = Hof();
    hof->m_Plz = f.plz;
    hof->m_Ort = f.ort;
    hof->m_Strasse = f.strasse;
    hof->m_Hausnummer = f.hausnummer;
    const DruckAuftrag& a = Drucke<CTORMIKBBW202009AufteilungReport>(DruckLayouts::BBW202009Aufteilung, hof);
    EXPECT_EQ(Titelzeile(a), std::string("Anlage Aufteilung des Grundbesitzwerts nach § 168 BewG\n") + f.lage);
  }
}

// Without its record a printout prints header, footer and its title, and is done; its constructor reads nothing of
// the record.
TEST_F(LandUndForstRahmenTest, WithoutItsRecordAPrintoutPrintsHeaderFooterAndItsTitleAlone) {
  const DruckAuftrag& berechnung =
      Drucke<CTORMIKBBW202009BerechnungReport>(DruckLayouts::BBW202009Berechnung, nullptr);
  const DruckAuftrag& aufteilung =
      Drucke<CTORMIKBBW202009AufteilungReport>(DruckLayouts::BBW202009Aufteilung, nullptr);
  const DruckAuftrag& vereinfacht = Drucke<CTORMIKBBW202009VereinfachteBewertungReport>(
      DruckLayouts::BBW202009VereinfachteBewertung, nullptr);
  const std::pair<const DruckAuftrag*, const char*> faelle[] = {
      {&berechnung, "Land- und forstwirtschaftlicher Grundbesitzwert\n"},
      {&aufteilung, "Anlage Aufteilung des Grundbesitzwerts nach § 168 BewG\n"},
      {&vereinfacht,
       "Ermittlung der Mindestwerte nach § 164 BewG für den Grund und Boden nach dem vereinfachten "
       "Bewertungsverfahren nach Abschnitt 30 Abs. 9 AEBewLuF\n"}};
  for (const auto& [a, titel] : faelle) {
    ASSERT_TRUE(a->ok) << a->text;
    ASSERT_EQ(a->transkript.seiten.size(), 1u);
    const RepSeite& s = a->transkript.seiten[0];
    EXPECT_EQ(Titelzeile(*a), titel);
    EXPECT_TRUE(s.Finde("Body/Hauptabschnitt").empty());
    EXPECT_FALSE(s.kopf.empty());
    EXPECT_EQ(s.fuss, std::vector<std::string>{kFuss});
  }
}

// The spacers and the body are the layout's: without them the page prints what is there, and a layout without a
// body is one page of header and footer.
TEST_F(LandUndForstRahmenTest, ALayoutWithoutASpacerOrTheBodyStillPrints) {
  auto ohne = [](std::string name) {
    RepLayoutDecl layout = DruckLayouts::LandUndForstLayout(400);
    std::erase_if(layout.objekte, [&](const RepObjDecl& o) { return o.name == name; });
    return layout;
  };
  ORMIKBBW202009* hof = Hof();
  Wald(hof);
  for (const char* name : {"Abstand_Kopf", "Abstand_Fuss", "Body"}) {
    RepLayouts::Declare("*OHNE", ohne(name));
    const DruckAuftrag& a = Drucke<CTORMIKBBW202009BerechnungReport>("*OHNE", hof);
    ASSERT_TRUE(a.ok) << name << a.text;
    ASSERT_EQ(a.transkript.seiten.size(), 1u) << name;
    const RepSeite& s = a.transkript.seiten[0];
    EXPECT_EQ(s.Finde("Body").empty(), std::string(name) == "Body") << name;
    EXPECT_EQ(s.Finde(name).empty(), true) << name;
    EXPECT_EQ(s.Finde("Abstand_Kopf").empty(), std::string(name) == "Abstand_Kopf") << name;
    EXPECT_TRUE(s.ausgegeben);
  }
}

// A printout that stops looking at its prints once its body is done: the line that did not fit is not printed
// again on a page of its own, and the printout ends with its one page.
TEST_F(LandUndForstRahmenTest, APageLeftIncompleteByAPrintWhoseAnswerIsIgnoredEndsTheFinishedPrintout) {
  RepLayouts::Declare("*TESTLUF", DruckLayouts::LandUndForstLayout(12));
  auto* bbw20 = NeuerDatensatz<ORMIKBBW20>(GetFall().GetBase());
  const DruckAuftrag& a =
      m_treiber.Drucke<CTORMIKTestLandUndForstReport>("*TESTLUF", m_info, &Stamm(), bbw20, 30, true);
  ASSERT_TRUE(a.ok) << a.text;
  EXPECT_EQ(a.transkript.seiten.size(), 1u);
  EXPECT_FALSE(a.transkript.seiten[0].komplett);

  // One that keeps going while it does not fit goes on page after page until it is done.
  const DruckAuftrag& b = m_treiber.Drucke<CTORMIKTestLandUndForstReport>("*TESTLUF", m_info, &Stamm(), bbw20, 30);
  ASSERT_TRUE(b.ok) << b.text;
  std::vector<std::string> zeilen = Zeilen(b);
  EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(), [](const std::string& z) { return z.starts_with("Zeile "); }),
            30);
  EXPECT_GT(b.transkript.seiten.size(), 3u);
}

// Each class keeps where it resumes; a printout abandoned after its first page leaves it behind, and the next
// printout of the class starts at the top. The report releases the very record it was handed.
TEST_F(LandUndForstRahmenTest, APrintoutAbandonedAfterPageOneLeavesTheNextOfItsClassAtTheTop) {
  ORMIKBBW202009* hof = Hof();
  Wald(hof);
  hof->m_FlaecheGesamthandseigentum = 40;
  hof->m_FlaecheAlleineigentum = 5;
  hof->m_FlaecheGruenlandVereinfacht = 10;
  hof->m_EigentumsflaecheVereinfacht[0] = 2;
  hof->m_EigentumsflaecheVereinfacht[1] = 1;
  hof->m_EigentumsflaecheVereinfacht[4] = 3;
  hof->m_GrundbesitzwertManuell = 250000;
  ORMIKBBW202009* anderer = Hof();
  anderer->m_Bewertungsverfahren = 4;
  struct Klasse {
    const char* layout;
    // Pages on which the printout ends: the split printout repeats the titles of its finished main sections, and
    // the landwirtschaftliche group of the simplified valuation takes a page of its own.
    int seitenhoehe;
    std::string erste;  // the first line of the body after the title line
    std::function<const DruckAuftrag&(ORMIKBBW202009*)> drucke;
  };
  const Klasse klassen[] = {
      {DruckLayouts::BBW202009Berechnung, 16, "Wirtschaftswerte gemäß § 163 BewG (Reingewinnverfahren)",
       [this](ORMIKBBW202009* r) -> const DruckAuftrag& {
         return Drucke<CTORMIKBBW202009BerechnungReport>(DruckLayouts::BBW202009Berechnung, r);
       }},
      {DruckLayouts::BBW202009Aufteilung, 24, "Aufteilung des Grund und Bodens",
       [this](ORMIKBBW202009* r) -> const DruckAuftrag& {
         return Drucke<CTORMIKBBW202009AufteilungReport>(DruckLayouts::BBW202009Aufteilung, r);
       }},
      {DruckLayouts::BBW202009VereinfachteBewertung, 30, "Landwirtschaftliche Nutzung",
       [this](ORMIKBBW202009* r) -> const DruckAuftrag& {
         return Drucke<CTORMIKBBW202009VereinfachteBewertungReport>(DruckLayouts::BBW202009VereinfachteBewertung,
                                                                      r);
       }},
  };
  for (const Klasse& k : klassen) {
    Layouts(k.seitenhoehe);
    m_treiber.SetSeitenLimit(1);
    const DruckAuftrag& abgebrochen = k.drucke(hof);
    EXPECT_FALSE(abgebrochen.ok) << k.layout;
    EXPECT_EQ(hof->GetPinCount(), 0) << k.layout;
    m_treiber.SetSeitenLimit(ToReport::StandardSeitenLimit);
    const DruckAuftrag& neu = k.drucke(hof);
    ASSERT_TRUE(neu.ok) << k.layout << neu.text;
    EXPECT_GT(neu.seiten.size(), 1u) << k.layout;
    std::vector<std::string> zeilen = Zeilen(neu.seiten.at(0));
    auto lage = std::find(zeilen.begin(), zeilen.end(), "12346 Musterhausen, Hauptweg 3");
    ASSERT_LT(lage + 1, zeilen.end()) << k.layout;
    EXPECT_EQ(lage[1], k.erste) << k.layout << neu.text;
    EXPECT_EQ(hof->GetPinCount(), 0) << k.layout;
    EXPECT_EQ(anderer->GetPinCount(), 0) << k.layout;
  }
  EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 0);
}

TEST(LandUndForstTexte, TheBetriebsformOfAStoredIndexAndNoneOutsideTheTable) {
  const char* const texte[] = {"Ackerbau",           "Milchviehhaltung", "Futterbau", "Veredelung",
                               "Pflanzenbau-Verbund", "Vieh-Verbund",     "Pflanzenbau-Vieh-Verbund"};
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(CTORMIKLandUndForstReport::Betriebsform(i), texte[i]);
  for (int i : {-1, 7, 1000}) EXPECT_STREQ(CTORMIKLandUndForstReport::Betriebsform(i), "");
}
}  // namespace
