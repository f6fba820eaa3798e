#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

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
  EXPECT_NE(RunOrmik("--help", &status).find("ormik run FALL SKRIPT"), std::string::npos);
  EXPECT_EQ(status, 0);
}

TEST(Ormik, ACaseFileSurvivesTheProgramAndTheSessionsPlayedOverIt) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  int status = -1;
  EXPECT_EQ(RunOrmik("new " + fall + " --muster", &status), "Falldatei " + fall + " angelegt mit dem Musterfall.\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ORMIKBBW2 WHERE m_Grundbesitzwert <> 0"), 0)
      << "the sample case holds what a person enters, no results";
  EXPECT_EQ(datei.Zaehlen("SELECT count(*) FROM ERBVermoegensgegenstand WHERE m_Wert <> 0"), 0);
  std::string muster = RunOrmik("case");
  EXPECT_EQ(RunOrmik("case " + fall, &status), muster) << "the file holds the whole sample case";
  std::string err;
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
  std::string druck = RunOrmik("print " + fall + " CTORMIKBBW2Berechnung2009Report", &status, &err);
  EXPECT_EQ(status, 0) << err;
  for (const char* zeile : {", Gartenweg 5a\n", "\nGrundbesitzwert, gerundet  322.048\n"})
    EXPECT_NE(druck.find(zeile), std::string::npos) << zeile << druck;
  druck = RunOrmik("print " + fall + " CTORMIKSt12Anlage2Report", &status, &err);
  EXPECT_EQ(status, 0) << err;
  EXPECT_NE(druck.find("Anlage Betriebsvermögen - Schreinerei Muster\n"), std::string::npos) << druck;
  RunOrmik("print " + fall + " CTORMIKUnbekanntReport", &status, &err);
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find("Den Report CTORMIKUnbekanntReport gibt es nicht"), std::string::npos) << err;

  RunOrmik("new " + datei.Beside("leer.ormik").string(), &status);
  EXPECT_EQ(status, 0);
  std::string leer = RunOrmik("case " + datei.Beside("leer.ormik").string(), &status);
  EXPECT_NE(leer.find("Anlage Grundstückswert               0"), std::string::npos) << leer;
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
                            "\nGrundbesitzwert, gerundet  322.048\n"})
    EXPECT_NE(demo.find(zeile), std::string::npos) << zeile << demo;
  EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the temporary case goes with the demonstration";
}

TEST(Ormik, ASessionThatGoesWrongNamesTheLineAndWhatWasShown) {
  TestFalldatei datei;
  std::string fall = datei.Path().string();
  RunOrmik("new " + fall + " --muster");
  struct Case {
    const char* skript;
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
      {"type 10100 Neustadt\n", "Zeile 1: kein Formular ist offen"},
      {"open BBW2 1\nanswer vielleicht Frage\n", "Zeile 2: answer erwartet ok, cancel, yes oder no, nicht \"vielleicht\""},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string skript = Skript(datei, "s" + std::to_string(n++) + ".txt", c.skript);
    int status = 0;
    std::string err;
    EXPECT_EQ(RunOrmik("run " + fall + " " + skript, &status, &err), "") << c.skript;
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
