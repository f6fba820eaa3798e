/*
 * Checks the header and footer of printouts by running whole reports through the print driver and
 * reading the transcript it returns. Two parameter tables vary the master data, the tax office and
 * file number of the Feststellung and the dates, and each row carries its own expected header.
 * Single cases cover a missing record and missing master data, and the last test asks the driver's
 * table which records a printout releases. Stamm() and m_info are fixture state that a test must
 * set before it calls Drucke, because the report reads them during that call.
 */
#include "reports/tests/CTORMIKTestKopfReport.h"
#include "reports/tests/CTORMIKTestListeReport.h"
#include "reports/tests/ReportTestFall.h"
#include "testkit/NeuerDatensatz.h"

namespace {
// One row of input and expected header. The fest* texts count only where feststellung is true;
// otherwise the record gets no Feststellung at all, which is a different case from one whose
// fields are empty.
struct KopfFall {
  const char* name;
  const char* kopfzusatz;
  const char* vornameErwerber;
  bool feststellung;
  const char* festFinanzamt;
  const char* festAktenzeichen;
  const char* stammFinanzamt;
  PtDate stichtag;
  PtDate protokollDatum;
  PtDate stammDatum;
  uint16_t schenkung;
  // expected
  const char* zeile2;
  const char* rechts0;
  const char* rechts1;
  const char* rechts3;
  const char* fusstext;
  PtDate datum;
  int datumDrucken;
  int art;
};

// GoogleTest finds this overload through the argument's namespace and shows the case name in a
// failure; without it the struct would appear as raw bytes.
void PrintTo(const KopfFall& f, std::ostream* os) { *os << f.name; }

const PtDate kHeute{2024, 5, 2};
const char* const kFuss = "Erbschaft- und Schenkungsteuer zum 15.03.2010";

// Tax office and file number fall back to the master data one by one: "FeststellungNurAz" takes
// 99/1 from the Feststellung but keeps Stuttgart I. Where both offices are empty, the label "FA: "
// is dropped too. For the date, kHeute as protocol date gives way to the master date 01.04.2010,
// while 03.04.2011 is kept. An empty protocol date, or kHeute without a master date, leaves the
// date empty and sets datumDrucken to 0.
const KopfFall kFaelle[] = {
    {"Standard", "Standard", "Erna", false, "", "", "Stuttgart I", {2010, 3, 15}, kHeute, {2010, 4, 1}, 0,
     "Erbe, Erna", "AZ: 12/345", "FA: Stuttgart I", "", kFuss, {2010, 4, 1}, 1, 19},
    {"Briefkopf", "Kanzlei Beispiel", "", false, "", "", "Stuttgart I", {2010, 3, 15}, {2011, 4, 3}, {2010, 4, 1}, 24,
     "Erbe", "AZ: 12/345", "FA: Stuttgart I", "Kanzlei Beispiel", kFuss, {2011, 4, 3}, 1, 24},
    {"FeststellungNurAz", "Standard", "Erna", true, "", "99/1", "Stuttgart I", {2010, 3, 15}, kHeute, {2010, 4, 1}, 0,
     "Erbe, Erna", "AZ: 99/1", "FA: Stuttgart I", "", kFuss, {2010, 4, 1}, 1, 19},
    {"FeststellungBeide", "Standard", "Erna", true, "Ulm", "7/7", "Stuttgart I", {2010, 3, 15}, kHeute, {2010, 4, 1},
     0, "Erbe, Erna", "AZ: 7/7", "FA: Ulm", "", kFuss, {2010, 4, 1}, 1, 19},
    {"OhneFinanzamt", "Standard", "Erna", true, "", "", "", {2010, 3, 15}, kHeute, {2010, 4, 1}, 0, "Erbe, Erna",
     "AZ: 12/345", "", "", kFuss, {2010, 4, 1}, 1, 19},
    {"LeererStichtag", "Standard", "Erna", false, "", "", "Stuttgart I", {}, kHeute, {2010, 4, 1}, 0, "Erbe, Erna",
     "AZ: 12/345", "FA: Stuttgart I", "", "Erbschaft- und Schenkungsteuer", {2010, 4, 1}, 1, 19},
    {"OhneProtokolldatum", "Standard", "Erna", false, "", "", "Stuttgart I", {2010, 3, 15}, {}, {2010, 4, 1}, 0,
     "Erbe, Erna", "AZ: 12/345", "FA: Stuttgart I", "", kFuss, {}, 0, 19},
    {"HeuteOhneStammdatum", "Standard", "Erna", false, "", "", "Stuttgart I", {2010, 3, 15}, kHeute, {}, 0,
     "Erbe, Erna", "AZ: 12/345", "FA: Stuttgart I", "", kFuss, {}, 0, 19},
};
}  // namespace

class ReportKopfFussTest : public ReportTestFall, public ::testing::WithParamInterface<KopfFall> {};

TEST_P(ReportKopfFussTest, HeaderRecordFilledFromMasterDataAndFeststellung) {
  const KopfFall& f = GetParam();
  // These assignments overwrite the fixture's master data. The file number is not among them, so
  // the 12/345 expected in rows without one of their own comes from the fixture, as do the names
  // and the address.
  Stamm().m_Kopfzusatz = f.kopfzusatz;
  Stamm().m_VornameErwerber = f.vornameErwerber;
  Stamm().m_Finanzamt = f.stammFinanzamt;
  Stamm().m_Stichtag = f.stichtag;
  Stamm().m_Datum = f.stammDatum;
  Stamm().m_Schenkung = f.schenkung;
  ORMIKSt12* st12 = NeueSt12({100});
  if (f.feststellung) NeueFeststellung(st12, f.festFinanzamt, f.festAktenzeichen);
  m_info.SetDatum(f.protokollDatum);

  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKTestListeReport>("*TESTLISTE", m_info, &Stamm(), st12);

  ASSERT_TRUE(a.ok);
  const trListKopfFussInfo& k = a.transkript.kopfFuss;
  EXPECT_EQ(k.m_Nummer, 4711u);
  EXPECT_EQ(k.m_Zeile1, "Muster, Max");
  EXPECT_EQ(k.m_Zeile2, f.zeile2);
  EXPECT_EQ(k.m_Zeile4, "Hauptstraße 1");
  EXPECT_EQ(k.m_Zeile5, "70173");
  EXPECT_EQ(k.m_Zeile6, "Stuttgart");
  EXPECT_EQ(k.m_Rechts[0], f.rechts0);
  EXPECT_EQ(k.m_Rechts[1], f.rechts1);
  // The letterhead text prints here as given, except for the value "Standard", which must leave
  // the field empty.
  EXPECT_EQ(k.m_Rechts[3], f.rechts3);
  EXPECT_EQ(k.m_Fusstext[0], f.fusstext);
  EXPECT_EQ(k.m_Datum, f.datum);
  EXPECT_EQ(k.m_DatumDrucken, f.datumDrucken);

  const RepInitArgs& init = a.transkript.init;
  EXPECT_EQ(init.layout, "*TESTLISTE");
  EXPECT_EQ(init.art, f.art);
  EXPECT_EQ(init.nummer, 4711u);
  EXPECT_EQ((std::vector<int>{init.arg2, init.arg4, init.arg5, init.arg7, init.arg9}), (std::vector<int>{0, 0, 0, 3, 1}));
  EXPECT_EQ(init.titel, "Anlage Betriebsvermögen");
  EXPECT_EQ(a.transkript.jobText, "Druck aus dem Test");
}

// The case name becomes part of the test name, so each row needs a unique name made of letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Faelle, ReportKopfFussTest, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

using ReportKopfOhneRecordTest = ReportTestFall;

// The master data is present here, yet without a record the name and footer lines stay empty. The
// number 4711 still reaches the init call, and the date is the protocol date 03.04.2011. The page
// shows the title and an empty sum, not a zero.
TEST_F(ReportKopfOhneRecordTest, WithoutRecordHeaderKeepsDefaultsAndPageShowsTitleOnly) {
  m_info.SetDatum({2011, 4, 3});
  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKTestListeReport>("*TESTLISTE", m_info, &Stamm(), nullptr);

  ASSERT_TRUE(a.ok);
  const trListKopfFussInfo& k = a.transkript.kopfFuss;
  EXPECT_EQ(k.m_Zeile1, "");
  EXPECT_EQ(k.m_Fusstext[0], "");
  EXPECT_EQ(k.m_DatumDrucken, 1);
  EXPECT_EQ(k.m_Datum, PtDate(2011, 4, 3));
  EXPECT_EQ(a.transkript.init.nummer, 4711u);
  ASSERT_EQ(a.transkript.seiten.size(), 1u);
  auto listen = a.transkript.seiten[0].Finde("Liste");
  ASSERT_EQ(listen.size(), 1u);
  EXPECT_EQ(listen[0]->Text("Titelzeile"), "Wirtschaftsgüter des Betriebs\n");
  EXPECT_EQ(listen[0]->Text("Summenzeile/Summe"), "");
}

// The reverse case: a null master data pointer gives number 0 and the same art, 19, as m_Schenkung
// 0 does in the table above. The row still prints, since the list needs the record alone.
TEST_F(ReportKopfOhneRecordTest, WithoutMasterDataReportStillPrintsItsLayout) {
  ORMIKSt12* st12 = NeueSt12({5});
  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKTestListeReport>("*TESTLISTE", m_info, nullptr, st12);
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.transkript.init.art, 19);
  EXPECT_EQ(a.transkript.init.nummer, 0u);
  EXPECT_EQ(a.transkript.kopfFuss.m_Zeile1, "");
  ASSERT_EQ(a.transkript.seiten.size(), 1u);
  EXPECT_EQ(Zeilen(a.transkript.seiten[0]), std::vector<std::string>{"Posten 1"});
}

namespace {
struct ZweiRecordsFall {
  const char* name;
  uint16_t schenkung;
  bool bbw2Feststellung;
  const char* bbw2Finanzamt;
  const char* bbw2Aktenzeichen;
  bool bbw20Feststellung;
  const char* bbw20Finanzamt;
  const char* bbw20Aktenzeichen;
  // expected
  const char* zeile1;
  const char* zeile2;
  const char* rechts1;
  const char* rechts0;
};

void PrintTo(const ZweiRecordsFall& f, std::ostream* os) { *os << f.name; }

const ZweiRecordsFall kZweiRecords[] = {
    {"ErbfallOhneFeststellung", 0, false, "", "", false, "", "", "Muster, Max", "", "FA: Stuttgart I", "AZ: 12/345"},
    {"SchenkungMitPraefixen", 24, false, "", "", false, "", "", "Zuw.: Muster, Max", "Erw.: Erbe, Erna", "FA: Stuttgart I",
     "AZ: 12/345"},
    // The property's declaration counts even with an empty tax office; the agricultural one only where it has one.
    {"ErsteAuchLeer", 0, true, "", "7/7", false, "", "", "Muster, Max", "", "", "AZ: 7/7"},
    {"ZweiteNurGefuellt", 0, true, "", "7/7", true, "Ulm", "", "Muster, Max", "", "FA: Ulm", "AZ: 7/7"},
    {"NurZweite", 0, false, "", "", true, "", "8/8", "Muster, Max", "", "FA: Stuttgart I", "AZ: 8/8"},
};
}  // namespace

class ReportKopfZweiRecordsTest : public ReportTestFall, public ::testing::WithParamInterface<ZweiRecordsFall> {};

TEST_P(ReportKopfZweiRecordsTest, HeaderOfTheAcquirerListFromTwoRecordsWithTitleHandedFirst) {
  const ZweiRecordsFall& f = GetParam();
  Stamm().m_Schenkung = f.schenkung;
  auto* bbw2 = NeuerDatensatz<ORMIKBBW2>(GetFall().GetBase());
  auto* bbw20 = NeuerDatensatz<ORMIKBBW20>(GetFall().GetBase());
  auto feststellung = [this](const char* fa, const char* az) {
    auto* bbw1 = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
    bbw1->m_Finanzamt = fa;
    bbw1->m_Aktenzeichen = az;
    return bbw1;
  };
  // Each record keeps a null m_objBBW1 unless its flag is set, so the rows can tell a missing
  // Feststellung from one with empty texts.
  if (f.bbw2Feststellung) bbw2->m_objBBW1 = feststellung(f.bbw2Finanzamt, f.bbw2Aktenzeichen);
  if (f.bbw20Feststellung) bbw20->m_objBBW1 = feststellung(f.bbw20Finanzamt, f.bbw20Aktenzeichen);
  // The report releases neither record: the driver does, once the report is gone.
  DruckTreiber::SetzeFreigabe("CTORMIKTestKopfReport", {});
  PtString titel = "Erbbaurecht Musterstraße";

  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKTestKopfReport>("*TESTKOPF", m_info, titel, &Stamm(), bbw2, bbw20);

  ASSERT_TRUE(a.ok);
  const trListKopfFussInfo& k = a.transkript.kopfFuss;
  EXPECT_EQ(k.m_Zeile1, f.zeile1);
  EXPECT_EQ(k.m_Zeile2, f.zeile2);
  EXPECT_EQ(k.m_Rechts[1], f.rechts1);
  EXPECT_EQ(k.m_Rechts[0], f.rechts0);
  EXPECT_EQ(a.transkript.seiten.at(0).Finde("Liste").at(0)->Text("Titelzeile"), "Erbbaurecht Musterstraße");
  // No pin may remain after the print. As the report is entered above with an empty release list,
  // the driver has to let go of both records itself.
  EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ReportKopfZweiRecordsTest, ::testing::ValuesIn(kZweiRecords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DruckTreiberTabelle, SaysWhichRecordsEachPrintoutReleases) {
  EXPECT_TRUE(DruckTreiber::GibtFrei("CTORMIKBBW1ErwerberReport", "ORMIKBBW20"));
  EXPECT_FALSE(DruckTreiber::GibtFrei("CTORMIKSt13Anlage2Report", "ORMIKSt12"));
  EXPECT_FALSE(DruckTreiber::GibtFrei("CTORMIKBBWErbbaurechtReport", "ORMIKErbbaurecht"));
  EXPECT_TRUE(DruckTreiber::GibtFrei("CTORMIKBBW2Berechnung2016Report", "ORMIKBBW2"));
  // typeid names the class without building a report. Its raw name differs between compilers, so
  // Klassenname must turn it into the plain class name, the form in which the lookups above are
  // keyed.
  EXPECT_EQ(DruckTreiber::Klassenname(typeid(CTORMIKTestListeReport)), "CTORMIKTestListeReport");
}
