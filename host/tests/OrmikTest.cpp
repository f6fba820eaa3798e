#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "host/DruckTreiber.h"
#include "host/Fall.h"
#include "host/FallModul.h"
#include "host/ModulLader.h"
#include "host/MusterFall.h"
#include "kvutil/StrmFmt.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "testkit/TestFalldatei.h"

namespace {
// Runs ormik as a person types it; standard output comes back, standard error into `err` when asked for.
std::string RunOrmik(const std::string& args, int* status = nullptr, std::string* err = nullptr,
                     const std::string& env = "") {
  char errFile[] = "/tmp/ormik-stderr-XXXXXX";
  int fd = mkstemp(errFile);
  if (fd >= 0) close(fd);
  std::string out;
  std::string cmd = env + (env.empty() ? "" : " ") + ORMIK_EXE + " " + args + " 2>" + std::string(errFile);
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int rc = pclose(p);
  if (status) *status = rc;
  std::ifstream in(errFile);
  if (err) *err = std::string(std::istreambuf_iterator<char>(in), {});
  std::remove(errFile);
  return out;
}

// Sessions up to the outdoor facilities of page 3 and up to the land-value sheet of the first parcel.
const std::string kAussen =
    "open BBW2 1\npress 10904\npress 11176\ndialog Auf dem Grundstück befindliche, besonders werthaltige Aussenanlagen\n";
const std::string kBoden =
    "open BBW2 1\npress 11165\ndialog Auswahl Grund und Boden\nselect 20010 1\npress 11200\n"
    "dialog Angaben zum Grund und Boden\n";

std::string Skript(const TestFalldatei& datei, const std::string& name, const std::string& text) {
  std::string path = datei.Beside(name).string();
  std::ofstream(path) << text;
  return path;
}
}  // namespace

TEST(Ormik, PrintsTheLibraryVersionAndTheSampleCase) {
  int status = -1;
  EXPECT_EQ(RunOrmik("--version", &status), "tormik.dll " ORMIK_VERSION_TEXT "\n");
  EXPECT_EQ(status, 0);
  std::string out = RunOrmik("case", &status);
  EXPECT_EQ(status, 0);
  for (const char* line : {"Fall 4711: Muster, Max (Erbfall)", "Stichtag: 15.03.2010", "Finanzamt: Finanzamt Musterstadt",
                           "Aktenzeichen: 12/345", "Anlage Grundstückswert"})
    EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
  RunOrmik("nonsense", &status);
  EXPECT_NE(status, 0);
  std::string hilfe = RunOrmik("--help", &status);
  EXPECT_EQ(status, 0);
  for (const char* zeile : {"ormik run FALL SKRIPT", "ormik print FALL [REPORT [N] [TEIL]]",
                            "  CTORMIKBBW2Berechnung2016Report   Grundbesitzbewertung für das Grundstück, Recht ab 2016\n",
                            "  CTORMIKSt12Anlage2Report          Anlage Betriebsvermögen\n", "cell TABELLE ZEILE SPALTE TEXT"})
    EXPECT_NE(hilfe.find(zeile), std::string::npos) << zeile << hilfe;
}

// A wrong call names the word that is wrong, and how the command is called.
TEST(Ormik, WrongArgumentsNameTheWrongWord) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  struct Fall {
    std::string aufruf;
    std::string meldung;
  } faelle[] = {
      {"nonsense", "ormik: den Befehl \"nonsense\" gibt es nicht\n"},
      {"run " + fall, "ormik run: SKRIPT fehlt\nAufruf: ormik run FALL SKRIPT\n"},
      {"case a b", "ormik case: das Wort \"b\" ist zu viel\nAufruf: ormik case [FALL]\n"},
      {"new", "ormik new: FALL fehlt\n"},
      {"new " + fall + " --stichtag 31.02.2010", "ormik new: \"31.02.2010\" ist kein Stichtag der Form TT.MM.JJJJ\n"},
      {"new " + fall + " --stichtag", "ormik new: nach --stichtag fehlt TT.MM.JJJJ\n"},
      {"new " + fall + " --ausgabe 2014", "ormik new: \"2014\" ist keine Ausgabe; es gibt 2009, 2012 oder 2016\n"},
      {"new " + fall + " --stichtag 01.03.2010 --ausgabe 2016",
       "ormik new: Die Ausgabe 2016 gilt für Stichtage ab dem 01.01.2016, nicht für den 01.03.2010.\n"},
      {"new " + fall + " --stichtag 01.03.2017 --ausgabe 2012",
       "ormik new: Für den Stichtag 01.03.2017 gilt die Ausgabe 2016, nicht 2012 (3.7.91.0).\n"},
      {"new " + fall + " --muster --muster", "ormik new: das Wort \"--muster\" passt hier nicht\n"},
      {"new " + fall + " zweiter", "ormik new: das Wort \"zweiter\" passt hier nicht\n"},
      {"print " + fall + " CTORMIKSt12Anlage2Report 0",
       "ormik print: \"0\" ist keine Nummer eines Datensatzes (1, 2, ...)\n"},
      {"print " + fall + " CTORMIKSt12Anlage2Report 1 2", "ormik print: das Wort \"2\" ist zu viel\n"},
      {"print " + fall + " CTORMIKBBW20WohnteilReport 1 Hof",
       "ormik print: \"Hof\" ist kein Teil des Ausdrucks CTORMIKBBW20WohnteilReport (Wohnteil, Betriebswohnungen)\n"},
      {"--version x", "ormik --version: das Wort \"x\" ist zu viel\n"},
  };
  for (const Fall& f : faelle) {
    int status = 0;
    std::string err;
    EXPECT_EQ(RunOrmik(f.aufruf, &status, &err), "") << f.aufruf;
    EXPECT_EQ(status >> 8, 2) << f.aufruf;
    EXPECT_EQ(err.substr(0, f.meldung.size()), f.meldung) << f.aufruf;
    EXPECT_NE(err.find("ormik --help zeigt alle Befehle.\n"), std::string::npos) << err;
  }
  EXPECT_FALSE(std::filesystem::exists(fall)) << "a wrong call makes no case file";
}

TEST(Ormik, ACaseFileSurvivesTheProgramAndTheSessionsPlayedOverIt) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  int status = -1;
  EXPECT_EQ(RunOrmik("new " + fall + " --muster", &status), "Falldatei " + fall + " angelegt mit dem Musterfall.\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW2 WHERE m_Grundbesitzwert <> 0"), 1)
      << "the sample case is stored with the results of its inputs";
  // The sample of the law until 2008: the property counts inside the Anlage Betriebsvermögen that links it, its own
  // item marks that and carries 0; the Anlage prints.
  TestFalldatei alt;
  std::string bis2008 = alt.Path().string();
  EXPECT_EQ(RunOrmik("new " + bis2008 + " --muster 2008", &status),
            "Falldatei " + bis2008 + " angelegt mit dem Musterfall des Rechts bis 2008.\n");
  EXPECT_EQ(status, 0);
  EXPECT_NE(RunOrmik("case " + bis2008).find("Stichtag: 15.03.2008"), std::string::npos);
  EXPECT_EQ(alt.Zaehlen("SELECT count(*) FROM ERBVermoegensgegenstand WHERE m_ImBetriebsvermoegen = 1 AND "
                        "m_Wert = 0"), 1);
  EXPECT_EQ(alt.Zaehlen("SELECT count(*) FROM ORMIKSt12 WHERE m_SummeInlBetriebsgrundstuecke <> 0"), 1);
  // Its farm's Betriebsteil: 110 250 EMZ × 0,35 = 38 587 and 27 000 EMZ leased in at 100 % × 0,35 = 9 450, Hopfen
  // 8 550 + 1 995, Spargel 6 080 + 3 800 - 700 (67 762); wine 2 160 + 3 280 + 900; garden 1 680 + 960; forest
  // 208 + 3 000; Geringst- and Abbauland 26 + 100; other uses 3 325 + 400 + 800; Brennerei 3 000.
  EXPECT_EQ(alt.Zaehlen("SELECT count(*) FROM ORMIKBBW20 WHERE round(m_WertBetriebsteil, 6) = 87601"), 1);
  // Its own Wohnteil: 872,50 a month × 12 × 12,5 = 130 875 less 21 % for 42 years, 15 % off for the tie to the
  // Hofstelle: 87 882,56; sheet 1: 688 a month: 103 200 less 17,5 %, less 15 %: 72 369; sheet 2: 247,50 a month:
  // 37 125 less 11 %, less 15 %: 28 085,06; together 188 336,63. Betriebswohnungen: its own 202,50 a month: 30 375
  // less 14,5 %, less 15 %: 22 075,03; sheet 2: 380 a month: 57 000 less 6 %, less 15 %: 45 543; together 67 618,03.
  // The farm is an Erbbaurecht to 31.12.2035 without compensation (§ 148 from 2007): 27 years remain, so it takes
  // 80 % of the Gebäudewert, itself 80 % of those values: Wohnteil 150 669,30 × 80 % = 120 535,44, Betriebswohnungen
  // 54 094,43 × 80 % = 43 275,54. The asset item carries the Grundbesitzwert 251 411,98 rounded down to 251 000.
  EXPECT_EQ(alt.Zaehlen("SELECT count(*) FROM ORMIKBBW20 WHERE round(m_WertWohnteil, 2) = 120535.44 AND "
                        "round(m_WertBetriebswohnungen, 2) = 43275.54"), 1);
  EXPECT_EQ(alt.Zaehlen("SELECT count(*) FROM ERBVermoegensgegenstand WHERE m_Wert = 251000"), 1);
  std::string err;
  std::string druck = RunOrmik("print " + bis2008 + " CTORMIKSt12Anlage2Report", &status, &err);
  EXPECT_EQ(status, 0) << err;
  EXPECT_NE(druck.find("Anlage Betriebsvermögen - Schreinerei Muster\n"), std::string::npos) << druck;
  // Its annexes do not hold from 2009: such a Stichtag is refused, and no file made.
  std::string spaeter = alt.Beside("spaeter.ormik").string();
  RunOrmik("new " + spaeter + " --muster 2008 --stichtag 01.01.2009", &status, &err);
  EXPECT_EQ(status >> 8, 2);
  EXPECT_NE(err.find("braucht einen Stichtag bis 31.12.2008"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(spaeter));
  std::string muster = RunOrmik("case");
  EXPECT_EQ(RunOrmik("case " + fall, &status), muster) << "the file holds the whole sample case";
  RunOrmik("new " + fall, &status, &err);
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find("gibt es schon."), std::string::npos) << err;
  // A disk that fills up while the sample case goes in: no file, and none of SQLite's beside it.
  std::string voll = datei.Beside("voll.ormik").string();
  RunOrmik("new " + voll + " --muster", &status, &err, "trap '' XFSZ; ulimit -f 64;");
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find("kann nicht angelegt werden"), std::string::npos) << err;
  for (const char* neben : {"", "-wal", "-shm", "-journal"})
    EXPECT_FALSE(std::filesystem::exists(voll + neben)) << voll << neben;

  std::string skript = Skript(datei, "sitzung.txt",
                              "# eine Sitzung\nopen BBW2 1\n\ntype 10100 Neustadt\npress 10033\ntype 10099 9\n");
  EXPECT_EQ(RunOrmik("run " + fall + " " + skript, &status, &err), "Sitzung " + skript + " über " + fall + " beendet.\n")
      << err;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW2 WHERE m_Ort='Neustadt' AND m_Hausnummer='9'"), 1)
      << "what was typed after the last store was stored when the form closed";

  EXPECT_EQ(RunOrmik("run " + fall + " " SOURCE_DIR "/host/Mustersitzung.txt", &status, &err).empty(), false) << err;
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW2 WHERE m_Hausnummer='5a'"), 1);

  // The sample case holds no results: what prints was computed and stored by the session.
  druck = RunOrmik("print " + fall + " CTORMIKBBW2Berechnung2009Report", &status, &err);
  EXPECT_EQ(status, 0) << err;
  for (const char* zeile : {", Gartenweg 5a\n", "\nGrundbesitzwert, gerundet  322.048\n"})
    EXPECT_NE(druck.find(zeile), std::string::npos) << zeile << druck;
  RunOrmik("print " + fall + " CTORMIKUnbekanntReport", &status, &err);
  EXPECT_NE(status, 0);
  EXPECT_EQ(status >> 8, 2);
  EXPECT_NE(err.find("ormik print: den Ausdruck \"CTORMIKUnbekanntReport\" gibt es nicht"), std::string::npos) << err;

  RunOrmik("new " + datei.Beside("leer.ormik").string(), &status);
  EXPECT_EQ(status, 0);
  std::string leer = RunOrmik("case " + datei.Beside("leer.ormik").string(), &status);
  EXPECT_NE(leer.find("Anlage Grundstückswert               0"), std::string::npos) << leer;
}

// The sample's agricultural return of the law until 2008 in a case of that law: ormik counts it, and the file holds
// it with its use rows.
TEST(Ormik, TheSamplesOldLawAgriculturalReturnIsInTheCase) {
  ModulLader lader;
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  TestFalldatei datei;
  {
    Fall fall;
    fall.m_Stamm.m_Stichtag = PtDate(2008, 3, 15);
    ORMIKBBW20* hof = MusterFall::LandUndForstBis2008(fall);
    ASSERT_EQ(FallModul::StoreDeep(hof), 0);
    std::string error;
    ASSERT_TRUE(fall.Anlegen(datei.Path(), error)) << error;
  }
  int status = -1;
  std::string err;
  std::string fall = RunOrmik("case " + datei.Path().string(), &status, &err);
  EXPECT_EQ(status, 0) << err;
  EXPECT_NE(fall.find("\n  Land- und Forstwirtschaft bis 2008   1\n"), std::string::npos) << fall;
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW20 WHERE m_Ort='Musterstadt' AND m_Bebauung=16"), 1);
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKNutzungenPacht"), 17);
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKNutzungenPacht WHERE m_FlaecheSelbstbewirtschaftet = 24.5"), 1);
}

// The agricultural return of the law until 2008 in a session: in a case of its law it opens, "Auswahl des
// Grundbesitzes" stores what the person chose, and the next session finds it chosen; in a case of 2010 the same
// return is refused with the message that names the return to use, stores nothing, and the session goes on.
TEST(Ormik, TheOldLawAgriculturalReturnOpensInItsLawAndIsRefusedFrom2009) {
  ModulLader lader;
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  TestFalldatei datei;
  auto anlegen = [](const std::filesystem::path& path, const PtDate& stichtag) {
    Fall fall;
    fall.m_Stamm.m_Stichtag = stichtag;
    ASSERT_EQ(FallModul::StoreDeep(MusterFall::LandUndForstBis2008(fall)), 0);
    std::string error;
    ASSERT_TRUE(fall.Anlegen(path, error)) << error;
  };
  anlegen(datei.Path(), PtDate(2008, 3, 15));
  std::string fall = datei.Path().string();
  int status = -1;
  std::string err;
  RunOrmik("run " + fall + " " +
               Skript(datei, "s1.txt",
                      "open BBW20 1\npress 10441\ndialog Auswahl des Grundbesitzes\nclick 22200\nselect 22205 1\n"
                      "type 21485 1\ntype 21490 4\npress 1\nclose\n"),
           &status, &err);
  ASSERT_EQ(status, 0) << err;
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW20 WHERE m_Bebauung=4096 AND m_AnteilZaehler=1 AND "
                          "m_AnteilNenner=4 AND \"m_objWohnteil.m_Sonderfall\"=8192"),
            1);
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKRaum"), 9) << "the rent rows of the 2007 layout";
  // The kind is shown again: the special case takes a choice only for an Anderes Grundstück.
  RunOrmik("run " + fall + " " +
               Skript(datei, "s2.txt",
                      "open BBW20 1\npress 10441\ndialog Auswahl des Grundbesitzes\nselect 22205 2\npress 1\nclose\n"),
           &status, &err);
  ASSERT_EQ(status, 0) << err;
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW20 WHERE \"m_objWohnteil.m_Sonderfall\"=16384"), 1);
  std::string formulare = RunOrmik("print-forms " + fall, &status, &err);
  EXPECT_EQ(status, 0) << err;
  EXPECT_NE(formulare.find("LaFo BBW20: Musterstadt, Feldweg 3, Seite 4\n[LAND_4,4]\n"), std::string::npos) << formulare;

  TestFalldatei datei2010;
  anlegen(datei2010.Path(), PtDate(2010, 3, 15));
  std::string abgelehnt =
      "answer ok Der Land- und forstw. Grundbesitzwert nach dem Recht bis 2008 gilt nicht für den Stichtag "
      "15.03.2010. Für Stichtage ab dem 01.01.2009 gilt der Land- und forstw. Grundbesitzwert nach dem Recht ab "
      "2009.\n";
  RunOrmik("run " + datei2010.Path().string() + " " +
               Skript(datei, "s3.txt", "open BBW20 1\n" + abgelehnt + "open BBW20 1\n" + abgelehnt),
           &status, &err);
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(datei2010.Zaehlen("SELECT count(*) FROM sqlite_master WHERE name='ORMIKRaum'"), 0)
      << "no rent row was added";
}

// "Angaben zum Grund und Boden" of the Wohnteil in a session over the sample of 2008: the pages the person turns to
// take the Bodenrichtwert and the areas, OK and Store bring them into the case file, and the form shows them; the
// sheet opens again on them.
TEST(Ormik, ASessionEntersTheLandDataOfTheOldLawWohnteil) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  RunOrmik("new " + fall + " --muster 2008");
  const std::string blatt = "open BBW20 1\npress 11165\ndialog Angaben zum Grund und Boden\n";
  int status = -1;
  std::string err;
  RunOrmik("run " + fall + " " +
               Skript(datei, "s1.txt",
                      blatt + "page 1\ntype 18470 100\ntype 18180 3000\ntype 22350 500\npage 3\npress 1\n"
                              "press 10033\nclose\n"),
           &status, &err);
  ASSERT_EQ(status, 0) << err;
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW20 WHERE \"m_objWohnteil.m_Bodenrichtwert[0]\"=100 AND "
                          "\"m_objWohnteil.m_Grundstuecksflaeche[0]\"=3000 AND \"m_objWohnteil.m_BebauteFlaeche[0]\"=500"),
            1);
  RunOrmik("run " + fall + " " + Skript(datei, "s2.txt", blatt + "page 3\npage 2\npress 2\nclose\n"), &status, &err);
  EXPECT_EQ(status, 0) << err;
  std::string formulare = RunOrmik("print-forms " + fall, &status, &err);
  EXPECT_NE(formulare.find("  18180  3.000,00\n  14500  100,00\n"), std::string::npos) << formulare;
}

// The forms of a case print from its file, with what a session stored; the demonstration plays the bundled session
// over a sample case of its own and prints its forms and its calculation, and leaves no file behind.
TEST(Ormik, PrintsTheFormsOfACaseAndTheDemonstration) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  RunOrmik("new " + fall + " --muster");
  int status = -1;
  std::string err;
  RunOrmik("run " + fall + " " SOURCE_DIR "/host/Mustersitzung.txt", &status, &err);
  ASSERT_EQ(status, 0) << err;
  std::string formulare = RunOrmik("print-forms " + fall, &status, &err);
  EXPECT_EQ(status, 0) << err;
  for (const char* zeile : {"Grundstück BBW2: Musterstadt, Gartenweg 5a, Seite 1\n[GRUND12_1,1]\n", "\n  10099  5a\n",
                            "\n  19628  EW 123/456\n",
                            "Feststellungserklärung: BV - Muster Handel KG, Seite 2\n[FESTSTELLUNGSERKLAERUNG12_2,2]\n"})
    EXPECT_NE(formulare.find(zeile), std::string::npos) << zeile << formulare;
  RunOrmik("print-forms " + datei.Beside("fehlt.ormik").string(), &status, &err);
  EXPECT_NE(status, 0);
  EXPECT_FALSE(err.empty());

  std::filesystem::path tmp = datei.Beside("tmp");
  std::filesystem::create_directory(tmp);
  std::string demo = RunOrmik("demo", &status, &err, "TMPDIR=" + tmp.string());
  EXPECT_EQ(status, 0) << err;
  for (const char* zeile : {"Sitzung Mustersitzung über ", "\n[GRUND12_1,1]\n", "\n  10099  5a\n",
                            "\n  19628  EW 123/456\n", "\nGrundbesitzwert, gerundet  322.048\n"})
    EXPECT_NE(demo.find(zeile), std::string::npos) << zeile << demo;
  EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the temporary case goes with the demonstration";
}

// The sample of the law until 2008: the session opens its agricultural return through the menu's selection, enters
// the share in "Auswahl des Grundbesitzes", stores and closes; the file holds the share, and the form prints.
TEST(Ormik, ASessionOverTheSampleOf2008OpensTheAgriculturalReturnThroughItsSelection) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  RunOrmik("new " + fall + " --muster 2008");
  std::string skript = Skript(datei, "sitzung2008.txt",
                              "menu 30256\ndialog Auswahl des land- und forstw. Grundbesitzwerts\nselect 20010 0\n"
                              "press 11200\npress 10441\ndialog Auswahl des Grundbesitzes\ntype 21485 1\n"
                              "type 21490 2\npress 1\npress 10033\nclose\n");
  int status = -1;
  std::string err;
  RunOrmik("run " + fall + " " + skript, &status, &err);
  ASSERT_EQ(status, 0) << err;
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW20 WHERE m_AnteilZaehler = 1 AND m_AnteilNenner = 2"), 1);
  std::string formulare = RunOrmik("print-forms " + fall, &status, &err);
  EXPECT_NE(formulare.find("LaFo BBW20: Musterstadt, Feldweg 3, Seite 1\n[LAND_1,1]\n"), std::string::npos)
      << formulare;
}

// The Sondernutzungen of the sample of 2008: chosen from its menu row, an area and an explanation typed, stored and
// found again when the form opens anew; the annex prints. A case of 2010 is told that the form does not hold.
TEST(Ormik, ASessionOverTheSampleOf2008KeepsWhatWasTypedIntoTheSondernutzungen) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  RunOrmik("new " + fall + " --muster 2008");
  const std::string waehlen = "menu 30258\ndialog Auswahl Anlage Sondernutzungen\nselect 20010 0\npress 11200\n";
  std::string skript = Skript(datei, "sondernutzungen.txt",
                              waehlen + "type 14439 2,25\npress 10903\ntype 14758 Letzte Zeile\npress 10033\nclose\n" +
                                  waehlen + "press 10903\ntype 14757 Vorletzte Zeile\nclose\n");
  int status = -1;
  std::string err;
  RunOrmik("run " + fall + " " + skript, &status, &err);
  ASSERT_EQ(status, 0) << err;
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKNutzungenPacht WHERE m_Nutzungsart = 1 AND "
                          "m_FlaecheSelbstbewirtschaftet = 2.25"),
            1);
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW20a WHERE \"m_Erlaeuterungen[8]\" = 'Letzte Zeile' AND "
                          "\"m_Erlaeuterungen[7]\" = 'Vorletzte Zeile'"),
            1);
  std::string formulare = RunOrmik("print-forms " + fall, &status, &err);
  EXPECT_NE(formulare.find("LaFo BBW20a Sondernutzungen: Musterstadt, Feldweg 3 (1), Seite 2\n[BBW20AN_2,2]\n"),
            std::string::npos)
      << formulare;
  EXPECT_NE(formulare.find("  14758  Letzte Zeile\n"), std::string::npos) << formulare;

  TestFalldatei spaeter("fall2010.ormik");
  std::string fall2010 = spaeter.Path().string();
  RunOrmik("new " + fall2010 + " --muster");
  std::string abgelehnt = Skript(spaeter, "abgelehnt.txt",
                                 "menu 30258\nanswer ok Der Land- und forstw. Grundbesitzwert nach dem Recht bis 2008 "
                                 "gilt nicht für den Stichtag 15.03.2010. Für Stichtage ab dem 01.01.2009 gilt der "
                                 "Land- und forstw. Grundbesitzwert nach dem Recht ab 2009.\n");
  RunOrmik("run " + fall2010 + " " + abgelehnt, &status, &err);
  EXPECT_EQ(status, 0) << err;
}

TEST(Ormik, ASessionOverTheSampleOf2008AddsAnEinlageblattWhoseRentIsKeptAndPrinted) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  RunOrmik("new " + fall + " --muster 2008");
  std::string skript = Skript(datei, "einlageblatt2008.txt",
                              "menu 30260\ndialog Auswahl Anlage Grundbesitzwert\npress 11201\n"
                              "dialog Auswahl des land- und forstw. Grundbesitzwerts\nselect 20010 0\npress 11200\n"
                              "type 22431 75\ntype 22572 6\npress 10033\nclose\n");
  int status = -1;
  std::string err;
  RunOrmik("run " + fall + " " + skript, &status, &err);
  ASSERT_EQ(status, 0) << err;
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKRaum WHERE m_AngabeZahl = 75"), 1);
  std::string formulare = RunOrmik("print-forms " + fall, &status, &err);
  EXPECT_NE(formulare.find("LaFo BBW20b Einlageblatt: Musterstadt, Feldweg 3 Nr. 1 (1/1), Seite 1\n[BBW20BN_1,1]\n"),
            std::string::npos)
      << formulare;
  const size_t neu = formulare.find("LaFo BBW20b Einlageblatt: Musterstadt, Feldweg 3 Nr. 3 (1/3), Seite 1\n");
  ASSERT_NE(neu, std::string::npos) << formulare;
  EXPECT_NE(formulare.find("  22576  450,00\n", neu), std::string::npos) << formulare.substr(neu, 2000);
}

TEST(Ormik, ASessionThatGoesWrongNamesTheLineAndWhatWasShown) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  RunOrmik("new " + fall + " --muster");
  struct Case {
    std::string skript;
    const char* fehler;
  } cases[] = {
      {"open BBW2 1\ntipe 10100 Neustadt\n", "Zeile 2: unbekannte Aktion \"tipe\""},
      {"open BBW2 1\npress zehn\n", "Zeile 2: press erwartet eine Zahl, nicht \"zehn\""},
      {"open BBW2 1\n# Betrag\ntype 22240 abc\npress 10033\n",
       "Zeile 3: unerwartetes Meldungsfenster \"Bitte geben Sie einen Betrag ein, zum Beispiel 1.234,56 (höchstens "
       "999.999.999.999,99).\""},
      {"open BBW2 1\npress 10441\n", "Zeile 2: unerwarteter Dialog \"Auswahl der Grundstücksart\""},
      {"open BBW2 1\npress 10441\ndialog Auswahl der Grundstücksart\nclose\n",
       "Zeile 4: der Dialog \"Auswahl der Grundstücksart\" ist noch offen"},
      {"open BBW2 1\npress 10441\ndialog Auswahl der Grundstücksart\n",
       "Ende des Skripts: der Dialog \"Auswahl der Grundstücksart\" ist noch offen"},
      {"open BBW2 1\nanswer yes Wirklich?\n", "Zeile 2: das Meldungsfenster \"Wirklich?\" kam nicht"},
      {"open BBW2 2\n", "Zeile 1: der Fall hat keine Anlage Grundstückswert Nummer 2"},
      {"open BBW20 2\n", "Zeile 1: der Fall hat keinen Land- und forstw. Grundbesitzwert bis 2008 Nummer 2"},
      {"open BBW3 1\n", "Zeile 1: open kennt nur BBW2, BBW202009 und BBW20, nicht \"BBW3\""},
      {"type 10100 Neustadt\n", "Zeile 1: kein Formular ist offen"},
      {"open BBW2 1\nanswer vielleicht Frage\n", "Zeile 2: answer erwartet ok, cancel, yes oder no, nicht \"vielleicht\""},
      {"cell 16100 1 x 2\n", "Zeile 1: cell erwartet eine Zahl, nicht \"x\""},
      // The outdoor facilities of page 3: Löschen is off while the grid is empty; a cell outside it, a year its mask
      // refuses.
      {kAussen + "press 11202\n", "Zeile 5: das Feld 11202 ist gesperrt"},
      {kAussen + "press 11201\ncell 16100 2 1 2\n", "Zeile 6: die Tabelle im Feld 16100 hat keine Zelle in Zeile 2, Spalte 1"},
      {kAussen + "press 11201\ncell 16100 1 2 1799\n",
       "Zeile 6: unerwartetes Meldungsfenster \"Bitte geben Sie ein Jahr von 1800 bis 2200 ein.\""},
      // The land-value sheet has three pages; the form has no sheet; a grid counts its rows from 1.
      {kBoden + "page 4\n", "Zeile 7: das Register hat keine Seite 4, nur die Seiten 1 bis 3"},
      {"open BBW2 1\npage 2\n", "Zeile 2: hier gibt es kein Register mit Seiten"},
      {"open BBW2 1\npress 11165\ndialog Auswahl Grund und Boden\nselect 20010 0\n",
       "Zeile 4: die Tabelle im Feld 20010 zählt ihre Zeilen ab 1"},
      {"open BBW2 1\npress 11165\ndialog Auswahl Grund und Boden\nselect 20010 2\n", "Zeile 4: die Tabelle hat keine Zeile 2"},
      {"menu 30253\ndialog Auswahl des Grundstücks\nselect 20010 3\n", "Zeile 3: die Liste 20010 hat keine Zeile 3"},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string skript = Skript(datei, "s" + std::to_string(n++) + ".txt", c.skript);
    int status = 0;
    std::string err;
    EXPECT_EQ(RunOrmik("run " + fall + " " + skript, &status, &err), "") << c.skript;
    EXPECT_EQ(status >> 8, 1) << c.skript;
    EXPECT_NE(status, 0) << c.skript;
    EXPECT_EQ(err, skript + ": " + c.fehler + "\n") << c.skript;
  }
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW2 WHERE m_Ort='Neustadt'"), 0) << "nothing stored behind the script";
}

TEST(Ormik, AStoreTheLockedFileRefusesFailsTheSessionAtItsLineAndStoresNothing) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  RunOrmik("new " + fall + " --muster");
  std::string skript = Skript(datei, "s.txt", "open BBW2 1\ntype 10100 Neustadt\npress 10033\n");
  ASSERT_TRUE(datei.Sperren()) << "another program holds the case file";
  int status = 0;
  std::string err;
  RunOrmik("run " + fall + " " + skript, &status, &err);
  EXPECT_NE(status, 0);
  // Opening the form stores its rows at once, so the first line meets the refusal.
  EXPECT_EQ(err, skript + ": Zeile 1: unerwartetes Meldungsfenster \"Das Grundstück konnte nicht gespeichert werden.\"\n");
  datei.Freigeben();
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW2 WHERE m_Ort='Neustadt'"), 0);
}

TEST(Ormik, AFileThatIsNoCaseFileAndAWrongTodayAreRefused) {
  TestFalldatei datei;
  std::string fremd = datei.Beside("notiz.txt").string();
  std::ofstream(fremd) << "keine Falldatei\n";
  int status = 0;
  std::string err;
  RunOrmik("case " + fremd, &status, &err);
  EXPECT_NE(status, 0);
  EXPECT_EQ(err, "\"" + fremd + "\" ist keine Falldatei.\n");
  std::ifstream in(fremd);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keine Falldatei\n");

  for (const char* heute : {"31.02.2010", "1.3.2010", "15.03.10", "15.03.2010x", "heute"}) {
    RunOrmik("case", &status, &err, std::string("ORMIK_HEUTE=") + heute);
    EXPECT_EQ(status >> 8, 2) << heute;
    EXPECT_NE(err.find("ist kein Datum der Form TT.MM.JJJJ."), std::string::npos) << heute << ": " << err;
  }
  EXPECT_FALSE(RunOrmik("case", &status, &err, "ORMIK_HEUTE=29.02.2012").empty());
  EXPECT_EQ(status, 0) << err;
}

// What a person does on the pages of the land-value sheet and in the grid of the outdoor facilities lands in the
// case file; a script saved with a byte-order mark and CR LF line ends plays as any other; a click on a button
// acts as a press; a cell's mask refuses what it does not take and the person answers its message.
TEST(Ormik, ASessionReachesTheSheetsPagesAndTheGridsCells) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  RunOrmik("new " + fall + " --muster");
  std::string text = kBoden +
                     "page 1\ntype 18470 200,00\npage 3\npress 1\npress 1\n"
                     "press 10904\nclick 11176\n"
                     "dialog Auf dem Grundstück befindliche, besonders werthaltige Aussenanlagen\n"
                     "press 11201\ncell 16100 1 1 2\ncell 16100 1 2 99999\n"
                     "answer ok Bitte geben Sie ein Jahr von 1800 bis 2200 ein.\n"
                     "cell 16100 1 2 1998\ncell 16100 1 3 1.234,56\npress 1\npress 10033\n";
  std::string crlf = "\xEF\xBB\xBF";
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string skript = Skript(datei, "sitzung.txt", crlf);
  int status = -1;
  std::string err;
  RunOrmik("run " + fall + " " + skript, &status, &err);
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKGrundstueck WHERE m_Bodenrichtwert = 200"), 1);
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKAussenAnlagen WHERE m_Bezeichnung = 2 AND m_Baujahr = 1998 AND "
                          "m_Groesse = 1234.56"),
            1);
}

// The Stichtag and the edition given to `ormik new` decide the forms a session opens and the calculation printout
// that holds; the printout of another law is refused, naming the one that holds.
TEST(Ormik, ACaseOnItsStichtagAndEditionReachesTheFormsAndThePrintoutOfItsLaw) {
  struct Fall {
    const char* argumente;
    const char* stichtag;
    const char* ausgabe;
    const char* seite;
    const char* report;
    const char* zeile;
    const char* anderer;
  } faelle[] = {
      {"--stichtag 15.03.2016", "15.03.2016", "2016 (3.11.0.0)", "[GRUND16_1,1]", "CTORMIKBBW2Berechnung2016Report",
       "Grundbesitzwert, gerundet  ", "CTORMIKBBW2Berechnung2009Report"},
      {"--stichtag 15.03.2008", "15.03.2008", "2012 (3.7.91.0)", "[GRUND_1,1]", "CTORMIKBBW2BerechnungReport",
       "Bewertungsverfahren: Ertragswertverfahren (§ 146 BewG)", "CTORMIKBBW2Berechnung2009Report"},
      {"--ausgabe 2009", "15.03.2010", "2009 (3.0.0.0)", "[GRUND09_1,1]", "CTORMIKBBW2Berechnung2009Report",
       "Bewertungsverfahren: Ertragswertverfahren (§ 182 Abs. 3 BewG)", "CTORMIKBBW2Berechnung2016Report"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    TestFalldatei datei;
    std::string fall = datei.Path().string();
    int status = -1;
    std::string err;
    RunOrmik("new " + fall + " --muster " + f.argumente, &status, &err);
    ASSERT_EQ(status, 0) << err;
    std::string fallText = RunOrmik("case " + fall);
    EXPECT_NE(fallText.find(std::string("Stichtag: ") + f.stichtag + "\nAusgabe: " + f.ausgabe + "\n"), std::string::npos)
        << fallText;
    // The bundled session is the sample's of 2010; a store of the property serves every edition.
    std::string skript = Skript(datei, "s.txt", "open BBW2 1\ntype 10100 Neustadt\npress 10033\n");
    RunOrmik("run " + fall + " " + skript, &status, &err);
    ASSERT_EQ(status, 0) << err;
    EXPECT_NE(RunOrmik("print-forms " + fall).find(f.seite), std::string::npos) << f.seite;
    std::string liste = RunOrmik("print " + fall, &status);
    EXPECT_EQ(status, 0);
    int berechnungen = 0;
    for (const char* r : {"CTORMIKBBW2BerechnungReport ", "CTORMIKBBW2Berechnung2009Report ",
                          "CTORMIKBBW2Berechnung2016Report "})
      berechnungen += liste.find(r) != std::string::npos;
    EXPECT_EQ(berechnungen, 1) << "only the printout of the Stichtag's law is offered\n" << liste;
    EXPECT_NE(liste.find(f.report), std::string::npos) << liste;
    std::string druck = RunOrmik("print " + fall + " " + f.report, &status, &err);
    EXPECT_EQ(status, 0) << err;
    EXPECT_NE(druck.find(f.zeile), std::string::npos) << druck;
    RunOrmik("print " + fall + " " + f.anderer, &status, &err);
    EXPECT_EQ(status >> 8, 1);
    EXPECT_EQ(err.rfind(std::string("Der Ausdruck ") + f.anderer, 0), 0u) << err;
    EXPECT_NE(err.find(std::string("gilt nicht für den Stichtag ") + f.stichtag + "; für ihn gilt " + f.report),
              std::string::npos)
        << err;
  }
}

namespace {
// A case file made as the host makes one, with what `change` does to the sample case first.
template <class Change>
void MusterDatei(const TestFalldatei& datei, Change change, bool bis2008 = false) {
  ModulLader lader;
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  Fall fall;
  if (bis2008) MusterFall::Fuellen2008(fall);
  else MusterFall::Fuellen(fall);
  change(fall);
  std::string error;
  ASSERT_TRUE(fall.Anlegen(datei.Path(), error)) << error;
}
}  // namespace

// Every printout is headed by its title; N picks the record (the second property, the second Anlage
// Betriebsvermögen), and a number beyond the case's records is refused.
TEST(Ormik, EveryPrintoutIsHeadedByItsTitleAndPrintsTheRecordAsked) {
  TestFalldatei datei;
  MusterDatei(datei, [](Fall& fall) {
    auto* zweites = new ORMIKBBW2(fall.GetBase());
    zweites->m_Plz = "54321";
    zweites->m_Ort = "Beispielstadt";
    zweites->m_Strasse = "Ringstraße";
    zweites->m_Hausnummer = "7";
    fall.m_setBBW2.Append(zweites);
    zweites->Forget();
    FallModul::StoreDeep(zweites);
    fall.Speichern();
  });
  // The business annexes of the law until 2008 print over the sample of that law.
  TestFalldatei alt;
  MusterDatei(alt, [](Fall&) {}, true);
  std::string fall = datei.Path().string();
  int status = -1;
  std::string err;
  for (const DruckTreiber::Ausdruck& a : DruckTreiber::Ausdrucke()) {
    bool annex = std::string(a.klasse).rfind("CTORMIKSt1", 0) == 0;
    const PtDate& stichtag = annex ? MusterFall::Stichtag2008 : MusterFall::Stichtag;
    if (!DruckTreiber::Rechtsfehler(a.klasse, stichtag).empty()) continue;
    std::string druck = RunOrmik("print " + (annex ? alt.Path().string() : fall) + " " + a.klasse, &status, &err);
    EXPECT_EQ(status, 0) << a.klasse << err;
    EXPECT_EQ(druck.substr(0, druck.find('\n', druck.find('\n') + 1) + 1),
              "---------------------------------------- Seite 1\n" + std::string(a.titel) + "\n")
        << druck;
  }
  std::string zweites = RunOrmik("print " + fall + " CTORMIKBBW2Berechnung2009Report 2", &status, &err);
  EXPECT_EQ(status, 0) << err;
  EXPECT_NE(zweites.find("Grundbesitzbewertung für das Grundstück\n54321 Beispielstadt, Ringstraße 7\n"),
            std::string::npos)
      << zweites;
  // The sample's second farm from 2009, by the simplified method: 589 EUR/ha of Weinbau × 1,2 ha × 18,6.
  std::string klein = RunOrmik("print " + fall + " CTORMIKBBW202009VereinfachteBewertungReport 2", &status, &err);
  EXPECT_EQ(status, 0) << err;
  EXPECT_NE(klein.find("12346 Musterhausen, Seeweg 8\n"), std::string::npos) << klein;
  EXPECT_NE(klein.find("Mindestwert weinbauliche Nutzung  13.146\n"), std::string::npos) << klein;
  std::string holzhandel = RunOrmik("print " + alt.Path().string() + " CTORMIKSt12Anlage2Report 2", &status, &err);
  EXPECT_EQ(status, 0) << err;
  EXPECT_NE(holzhandel.find("Anlage Betriebsvermögen - Holzhandel Muster\n"), std::string::npos) << holzhandel;
  std::string liste = RunOrmik("print " + fall, &status);
  EXPECT_NE(liste.find("  CTORMIKBBW2Berechnung2009Report   Grundbesitzbewertung für das Grundstück, Recht ab 2009 "
                       "(Nummer 1 bis 2)\n"),
            std::string::npos)
      << liste;
  RunOrmik("print " + fall + " CTORMIKBBW2Berechnung2009Report 3", &status, &err);
  EXPECT_EQ(status >> 8, 1);
  EXPECT_EQ(err, "Der Fall hat keine Anlage Grundstückswert Nummer 3 für den Ausdruck CTORMIKBBW2Berechnung2009Report.\n");
}

// The Wohnteil printout of the law until 2008 prints the Wohnteil or, by its part word, the Betriebswohnungen of the
// sample's return as it was stored computed; the list offers it under both titles.
TEST(Ormik, TheWohnteilPrintoutPrintsEachPartOfTheSampleOf2008) {
  TestFalldatei datei;
  MusterDatei(datei, [](Fall&) {}, true);
  std::string fall = datei.Path().string();
  int status = -1;
  std::string err;
  std::string liste = RunOrmik("print " + fall, &status);
  for (const char* zeile :
       {"  CTORMIKBBW20WohnteilReport        Land- und forstwirtschaftlicher Grundbesitzwert - Wert des Wohnteils "
        "(Nummer 1, TEIL Wohnteil)\n",
        "  CTORMIKBBW20WohnteilReport        Land- und forstwirtschaftlicher Grundbesitzwert - Wert der "
        "Betriebswohnung(en) (Nummer 1, TEIL Betriebswohnungen)\n"})
    EXPECT_NE(liste.find(zeile), std::string::npos) << liste;
  Fall gespeichert;
  ASSERT_TRUE(gespeichert.Oeffnen(fall, err)) << err;
  const ORMIKBBW20* hof = gespeichert.m_setBBW20.At(0);
  ASSERT_TRUE(hof);
  struct Teil {
    const char* aufruf;
    const char* titel;
    int teil;
  } teile[] = {
      {"", " - Wert des Wohnteils", 0},
      {" 1 Wohnteil", " - Wert des Wohnteils", 0},
      {" Betriebswohnungen", " - Wert der Betriebswohnung(en)", 1},
      {" 1 Betriebswohnungen", " - Wert der Betriebswohnung(en)", 1},
  };
  for (const Teil& t : teile) {
    std::string druck = RunOrmik("print " + fall + " CTORMIKBBW20WohnteilReport" + t.aufruf, &status, &err);
    EXPECT_EQ(status, 0) << t.aufruf << err;
    std::string titel = std::string("Land- und forstwirtschaftlicher Grundbesitzwert") + t.titel;
    EXPECT_EQ(druck.substr(0, druck.find('\n', druck.find('\n') + 1) + 1),
              "---------------------------------------- Seite 1\n" + titel + "\n")
        << druck;
    EXPECT_NE(druck.find("\n" + titel + "\n12345 Musterstadt, Feldweg 3\n"
                         "Bewertungsverfahren: Sonderfall Erbbaurecht (§ 146 BewG i.V. m. § 148 BewG)\n"),
              std::string::npos)
        << druck;
    // The Erbbaurecht's 27 years to 31.12.2035 give it 80 % of the Gebäudewert: the share the part's value took.
    const double gebaeudewert = hof->m_ErbbaurechtAnteilErtragswert[t.teil];
    const double wert = t.teil == 0 ? hof->m_WertWohnteil : hof->m_WertBetriebswohnungen;
    EXPECT_GT(wert, 0.0);
    EXPECT_NEAR(wert, 0.8 * gebaeudewert, 0.005);
    EXPECT_EQ(hof->m_ErbbaurechtGrundbesitzwert[t.teil], wert);
    EXPECT_NE(druck.find("\nErmittlung des Grundbesitzwerts\n80 % davon auf das Erbbaurecht entfallend  " +
                         StrmFmt(gebaeudewert, 1, 0).str() + "\ndavon 80 % für 27 Jahre Restlaufzeit des Erbbaurechts  " +
                         StrmFmt(wert, 1, 0).str() + "\nGrundbesitzwert  " + StrmFmt(wert, 1, 0).str() + "\n"),
              std::string::npos)
        << druck;
  }
  EXPECT_NE(RunOrmik("print " + fall + " CTORMIKBBW20WohnteilReport Betriebswohnungen").find("Einlageblatt Nr.2\n"),
            std::string::npos);
}

// A case without a Stichtag values nothing: its printouts of a value say "nicht bekannt" and why, by no law.
TEST(Ormik, ACaseWithoutAStichtagValuesNothing) {
  TestFalldatei datei;
  // The sample of the law until 2008, for its Anlage Betriebsvermögen.
  MusterDatei(datei, [](Fall& fall) { fall.m_Stamm.m_Stichtag = PtDate(); }, true);
  std::string fall = datei.Path().string();
  int status = -1;
  std::string err;
  EXPECT_NE(RunOrmik("case " + fall).find("Stichtag: keiner (der Fall bewertet nichts)\n"), std::string::npos);
  // The sample of 2008 has no agricultural return from 2009: the bundled session's part over the property.
  std::ifstream muster(SOURCE_DIR "/host/Mustersitzung.txt");
  std::string sitzung((std::istreambuf_iterator<char>(muster)), std::istreambuf_iterator<char>());
  ASSERT_NE(sitzung.find("work 1047\n"), std::string::npos);
  std::string skript = Skript(datei, "grundstueck.txt", sitzung.substr(0, sitzung.find("work 1047\n")));
  RunOrmik("run " + fall + " " + skript, &status, &err);
  ASSERT_EQ(status, 0) << err;
  for (const char* report : {"CTORMIKBBW2Berechnung2016Report", "CTORMIKBBW2BerechnungReport", "CTORMIKSt12Anlage2Report"}) {
    std::string druck = RunOrmik("print " + fall + " " + report, &status, &err);
    EXPECT_EQ(status, 0) << err;
    EXPECT_NE(druck.find(std::string("\n\n") + DruckTreiber::OhneStichtag + "\n"), std::string::npos) << druck;
    EXPECT_EQ(druck.find("Abschlag"), std::string::npos) << druck;
  }
  EXPECT_NE(RunOrmik("print " + fall).find("Der Fall hat keinen Stichtag"), std::string::npos);
  RunOrmik("new " + datei.Beside("ohne.ormik").string(), &status, &err);
  EXPECT_EQ(status, 0);
  EXPECT_NE(err.find("Der Fall hat keinen Stichtag: er bewertet nichts"), std::string::npos) << err;
}

// The installed tree runs from wherever it stands: bin/ormik finds its libraries in lib/ through its own run path.
TEST(Ormik, AnInstalledProgramRuns) {
  TestFalldatei datei;
  std::filesystem::path wurzel = datei.Beside("installiert");
  std::string befehl = std::string(ORMIK_CMAKE) + " --install " + ORMIK_BUILD_DIR + " --prefix " + wurzel.string() +
                       " >/dev/null 2>&1";
  ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;
  for (const char* teil : {"bin/ormik", "lib/libormikhost.so", "lib/libtormik.so", "lib/libkvormikrec.so",
                           "lib/libormikplatform.so", "share/doc/ormik/README.md"})
    EXPECT_TRUE(std::filesystem::exists(wurzel / teil)) << teil;
  std::filesystem::path tmp = datei.Beside("tmp");
  std::filesystem::create_directory(tmp);
  std::string ormik = (wurzel / "bin/ormik").string();
  struct Lauf {
    const char* argument;
    const char* zeile;
  } laeufe[] = {{"--version", "tormik.dll " ORMIK_VERSION_TEXT "\n"}, {"demo", "\nGrundbesitzwert, gerundet  322.048\n"}};
  for (const Lauf& l : laeufe) {
    std::string aufruf = "env -u LD_LIBRARY_PATH TMPDIR=" + tmp.string() + " " + ormik + " " + l.argument + " 2>&1";
    FILE* p = popen(aufruf.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    EXPECT_EQ(pclose(p), 0) << l.argument << "\n" << out;
    EXPECT_NE(out.find(l.zeile), std::string::npos) << out;
  }
}
