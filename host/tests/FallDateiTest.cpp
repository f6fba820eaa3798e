/*
 * Writes cases to a case file, reads them back into a fresh Fall and compares, then checks that
 * damaged or contradictory files are refused. The round trips fill a case, create the file with
 * Anlegen and let the writing case go before Oeffnen, so that the values compared come from the
 * file. The refusal tests take the bytes of a good file as a template, spoil a copy directly or
 * through plain SQLite, and look for the reason in the error text. The last test lets two open
 * cases store the same record, the later one through the form.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "host/Fall.h"
#include "host/ModulLader.h"
#include "host/MusterFall.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20a.h"
#include "records/ORMIKBBW20b.h"
#include "records/ORMIKNutzungenPacht.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKVerkauf.h"
#include "ptdb/PtFile.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"
#include "testkit/TestFalldatei.h"

namespace {

// Reads the file in binary, so that its bytes can be compared exactly and put back unchanged. A
// file that cannot be opened gives an empty string and no error.
std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes have left its buffer before SQLite or a Fall opens the path.
void Schreiben(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// What another program does to the file, as sqlite3 on the command line would.
void Aendern(const std::filesystem::path& p, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  // sqlite3_exec allocates this text when a statement fails, and sqlite3_free gives it back; after
  // a success it is still null, which sqlite3_free accepts.
  char* fehler = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &fehler), SQLITE_OK) << (fehler ? fehler : "") << sql;
  sqlite3_free(fehler);
  sqlite3_close(db);
}

// The objects table made anew without its key, so that an id can be doubled or lost.
std::string OhneSchluessel(const std::string& danach) {
  // The rows move into a keyless table that then takes over the old name, and danach runs last,
  // against that new table. The SELECT * fills the columns by position, so objects must have
  // exactly id, class and version, in this order.
  return "CREATE TABLE o(id, class, version); INSERT INTO o SELECT * FROM objects; DROP TABLE objects;"
         " ALTER TABLE o RENAME TO objects; " + danach;
}

}  // namespace

TEST(FallDatei, TheSampleCaseSurvivesTheProgramWholeAndAnEditionChangeToo) {
  // Declared first, so the loader is destroyed last, after the case file and the Fall objects of
  // this test.
  ModulLader lader;
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  TestFalldatei datei;
  {
    // The writing case ends with this block. What the next Fall shows must therefore have come
    // through the file.
    Fall fall;
    MusterFall::Fuellen(fall);
    // The edition is set on top of the sample, so that finding it again after opening cannot be
    // owed to the sample's own filling.
    fall.m_Edition = {3, 11, 2, 0};
    std::string error;
    ASSERT_TRUE(fall.Anlegen(datei.Path(), error)) << error;
  }
  Fall fall;
  std::string error;
  ASSERT_TRUE(fall.Oeffnen(datei.Path(), error)) << error;
  // A second filling of the sample that never goes through a file serves as the yardstick for the
  // sizes of the sets.
  Fall muster;
  MusterFall::Fuellen(muster);
  const ORMIKStamm& s = fall.m_Stamm;
  EXPECT_EQ(s.m_Nummer, 4711u);
  EXPECT_EQ(s.m_Stichtag, PtDate(2010, 3, 15));
  EXPECT_EQ(s.m_Geburtsdatum, PtDate(1940, 6, 1));
  EXPECT_EQ(s.m_Strasse, "Hauptstraße 1");
  EXPECT_EQ(s.m_Finanzamt, "Finanzamt Musterstadt");
  EXPECT_EQ(s.m_VornameErwerber, "Eva");
  EXPECT_EQ(fall.m_Edition, (std::vector<int>{3, 11, 2, 0}));
  EXPECT_EQ(fall.m_FormularDatum.m_Datum, PtDate(2010, 9, 30));
  EXPECT_EQ(fall.m_Mandant.m_Nummer, 4711);
  EXPECT_EQ(fall.m_Mandant.m_Name, "Muster");
  EXPECT_EQ(fall.m_ProjektVj.m_Jahr, 2010);
  ASSERT_EQ(fall.m_Erwerber.size(), 1u);
  EXPECT_EQ(fall.m_Erwerber[0]->m_Vorname, "Eva");
  using Paar = std::pair<MapSet*, MapSet*>;
  // Sizes alone are compared for these seven sets; the contents are then sampled along one path,
  // from the property through its building and room to the rent.
  for (auto [got, want] : {Paar{&fall.m_setSt12, &muster.m_setSt12}, Paar{&fall.m_setSt18, &muster.m_setSt18},
                           Paar{&fall.m_setBBW2, &muster.m_setBBW2}, Paar{&fall.m_setBBW20, &muster.m_setBBW20},
                           Paar{&fall.m_setBV2009, &muster.m_setBV2009},
                           Paar{&fall.m_setBBW202009, &muster.m_setBBW202009},
                           Paar{&fall.m_setBBW70, &muster.m_setBBW70}})
    EXPECT_EQ(got->GetNum(), want->GetNum());
  ORMIKBBW2* haus = fall.m_setBBW2.At(0);
  ASSERT_NE(haus, nullptr);
  EXPECT_EQ(haus->m_Flurstueck, "117/2");
  ORMIKGebaeude* gebaeude = haus->m_setGebaeude.At(0);
  ASSERT_NE(gebaeude, nullptr);
  // The size is asserted before At(2) is used below, because a shorter set would have no third row
  // to look into.
  ASSERT_EQ(gebaeude->m_setRaum.GetNum(), 3);
  EXPECT_EQ(gebaeude->m_setRaum.At(2)->m_Angabe1Text, "OG");
  EXPECT_DOUBLE_EQ(gebaeude->m_setRaum.At(2)->m_objMietermittlung[0].m_AngabeBetrag, 6.5);
  EXPECT_EQ(haus->m_setVermoegensgegenstand.GetNum(), 1);

  Fall zweiter;
  // A path where no file exists is an error with its own message; opening does not create an empty
  // case there.
  EXPECT_FALSE(zweiter.Oeffnen(datei.Beside("fehlt.ormik"), error));
  EXPECT_NE(error.find("gibt es nicht."), std::string::npos) << error;
}

// An Anlage Anteilsbewertung keeps its Wirtschaftsjahre, its sales, its acquirers, what is not known and the
// Anlage Betriebsvermögen it takes its value from.
TEST(FallDatei, AnAnlageAnteilsbewertungSurvivesWithYearsSalesAndReference) {
  ModulLader lader;
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  TestFalldatei datei;
  {
    Fall fall;
    MusterFall::Fuellen2008(fall);
    MusterFall::Berechnen(fall);
    ORMIKSt18* s = fall.m_setSt18.At(0);
    // The link points at a record the same case holds in its own list. It is set before Berechnen
    // and Store, so the value taken from the Anlage is calculated and stored along with the share.
    s->m_objBetriebsvermoegen.Set(fall.m_setSt12.At(0));
    s->m_objWj[1].m_Verlustabzug = 1234.5;
    s->Berechnen();
    ASSERT_EQ(s->Store(1, 0), 0);
    std::string error;
    ASSERT_TRUE(fall.Anlegen(datei.Path(), error)) << error;
  }
  Fall fall;
  std::string error;
  ASSERT_TRUE(fall.Oeffnen(datei.Path(), error)) << error;
  ORMIKSt18* s = fall.m_setSt18.At(0);
  ASSERT_NE(s, nullptr);
  EXPECT_DOUBLE_EQ(s->m_objWj[1].m_Verlustabzug, 1234.5);
  EXPECT_DOUBLE_EQ(s->m_objWj[2].m_Betriebsergebnis, 120000);
  ASSERT_EQ(s->m_setVerkaeufe.GetNum(), 2);
  EXPECT_EQ(s->m_setVerkaeufe.At(1)->m_Zeitpunkt, PtDate(2007, 3, 31));
  EXPECT_DOUBLE_EQ(s->m_setVerkaeufe.At(1)->m_GemeinerWert, 131);
  ASSERT_EQ(s->m_setErwerber.GetNum(), 2);
  EXPECT_EQ(s->m_setErwerber.At(1)->m_OhneEinfluss, 1);
  // The field is named by its address inside the record, so the question has to go to the record
  // that owns the member.
  EXPECT_TRUE(s->IsNichtBekannt(&s->m_AbschlagGeringeErtraege));
  ASSERT_TRUE(s->m_objBetriebsvermoegen.Holds());
  // Compares pointers, not contents: after opening, the link must lead to the very object in the
  // case's list. A second copy with equal figures would fail here.
  EXPECT_EQ(s->m_objBetriebsvermoegen.At(0), fall.m_setSt12.At(0));
  EXPECT_DOUBLE_EQ(s->m_WertBetriebsvermoegen, 331500);  // 326 000 + 5 500, the Wert des Betriebsvermögens of the sample of 2008
}

// An agricultural return of the law until 2008 filled on its pages, with a sheet and its annex Sondernutzungen,
// comes back from the case file record by record as it was stored; a row that holds a record of another class
// than its field declares, or a number its field cannot take, is refused on opening.
TEST(FallDatei, AnOldLawAgriculturalReturnSurvivesWithItsSheetAnnexAndUseRows) {
  ModulLader lader;
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  TestFalldatei datei;
  const PtDate stichtag(2008, 6, 30);
  // Encoded fields by object id, taken from memory before the file is written. They can be
  // compared after opening because a record keeps its id in the file.
  std::map<uint32_t, std::string> gespeichert;
  {
    Fall fall;
    fall.m_Stamm.m_Stichtag = stichtag;
    PtBase* base = fall.GetBase();
    ORMIKBBW20* hof = MusterFall::LandUndForstBis2008(fall);
    hof->m_SondernutzungWeinbau = JaNein::Ja;
    hof->m_Weinbaugebiet = 8;
    // These flags are kept by field name, and for an array element the index belongs to the name,
    // as in "m_Bodenrichtwert[1]" below. Both spellings are looked up again after opening.
    hof->SetGetippteNullFlag("m_BinnenfischereiWert", true);
    ORMIKBBW20b& wohnteil = hof->m_objWohnteil;
    wohnteil.m_Sonderfall = Sonderfall::Erbbaurecht;
    wohnteil.m_objErbbaurecht.m_LaufzeitJahre = 30;
    wohnteil.SetGetippteNullFlag("m_Bodenrichtwert[1]", true);
    auto* blatt = NeuerDatensatz<ORMIKBBW20b>(base);
    blatt->m_Angabe1Text[0] = "Scheune";
    // From 1 May 1990 to the Stichtag of 30 June 2008 is 18 full years, the age behind the 9 %
    // taken off in the sheet's expected value below.
    blatt->m_Bezugsfertigkeit[1] = PtDate(1990, 5, 1);
    for (auto [teil, zeilen] : {std::pair{&wohnteil, 9}, std::pair{blatt, 8}})
      for (int i = 0; i < zeilen; ++i) {
        auto* raum = NeuerDatensatz<ORMIKRaum>(base);
        // Rising rents make a lost or exchanged row change a sum. The Wohnteil gets 100 to 900 and
        // the sheet 100 to 800, whose last four rows give 500 + 600 + 700 + 800 = 2 600.
        raum->m_objMietermittlung[0].m_UeblicheMiete = 100.0 * (i + 1);
        teil->m_setRaum.Append(raum);
      }
    hof->m_setEinlageblaetter.Append(blatt);
    auto* annex = NeuerDatensatz<ORMIKBBW20a>(base);
    // Values are put into scattered cells, not the first ones, so that mixed-up indexes would show
    // in the encoded fields.
    annex->m_Tabelle[2][1] = "Riesling";
    annex->m_TabelleBetrag[1] = 1500;
    annex->m_Erlaeuterungen[8] = "letzte Zeile";
    hof->m_objBBW20a = annex;
    hof->m_setNutzungenPacht.At(3)->m_FlaecheIntensivnutzung = 1.25;
    hof->Berechnen(stichtag);
    ASSERT_EQ(FallModul::StoreDeep(hof), 0);
    // Runs after StoreDeep, so the calculated results are part of what is compared. Objects of
    // other classes, such as the asset item, are passed over.
    for (PtObject* obj : base->LiveObjects())
      if (auto* rec = dynamic_cast<FormularDimensionMapBase*>(obj))
        for (const char* art : {"ORMIKBBW20", "ORMIKBBW20a", "ORMIKBBW20b", "ORMIKNutzungenPacht", "ORMIKRaum"})
          if (std::string(rec->GetPersistentClassName()) == art) gespeichert[rec->GetObjectId()] = rec->EncodeFields();
    std::string error;
    ASSERT_TRUE(fall.Anlegen(datei.Path(), error)) << error;
  }
  // One return, its annex and one sheet, then 17 use rows and 9 + 8 = 17 rent rows: 37 in all. The
  // Wohnteil is a member held by value inside the return and does not count as a record of its
  // own. Without this check an empty map would let the comparison loop below pass unnoticed.
  ASSERT_EQ(gespeichert.size(), 1u + 1 + 1 + 17 + 17);
  {
    Fall fall;
    std::string error;
    ASSERT_TRUE(fall.Oeffnen(datei.Path(), error)) << error;
    for (auto& [id, encoded] : gespeichert) {
      // Find gives the object read from the file under the old id. A missing id or an object of an
      // unrelated class ends as null and stops the test.
      auto* rec = dynamic_cast<FormularDimensionMapBase*>(fall.GetBase()->Find(id));
      ASSERT_NE(rec, nullptr) << id;
      EXPECT_EQ(rec->EncodeFields(), encoded) << rec->GetPersistentClassName() << " " << id;
    }
    ORMIKBBW20* hof = fall.m_setBBW20.At(0);
    ASSERT_NE(hof, nullptr);
    EXPECT_EQ(hof->m_objWohnteil.m_setRaum.GetNum(), 9);
    // Rows 6 to 9 of the Wohnteil make this sum, 3 000; the first five rows do not enter it.
    EXPECT_DOUBLE_EQ(hof->m_objWohnteil.m_SummeMietermittlung1[1], 600 + 700 + 800 + 900);
    EXPECT_TRUE(hof->m_objWohnteil.GetGetippteNullFlag("m_Bodenrichtwert[1]"));
    EXPECT_TRUE(hof->GetGetippteNullFlag("m_BinnenfischereiWert"));
    EXPECT_TRUE(hof->IsNichtBekannt(&hof->m_Grundbesitzwert));
    EXPECT_TRUE(hof->IsNichtBekannt(&hof->m_WertBetriebswohnungen)) << "its own have rent but no date of completion";
    ASSERT_EQ(hof->m_setEinlageblaetter.GetNum(), 1);
    // The sheet's Betriebswohnungen: 2 600 a month × 12 × 12,5 = 390 000 less 9 % for 18 years.
    EXPECT_DOUBLE_EQ(hof->m_setEinlageblaetter.At(0)->m_Wert[1], 354900);
    EXPECT_EQ(hof->m_setEinlageblaetter.At(0)->m_setRaum.GetNum(), 8);
    ASSERT_NE(hof->m_objBBW20a, nullptr);
    EXPECT_EQ(hof->m_objBBW20a->m_Tabelle[2][1], "Riesling");
    ORMIKNutzungenPacht* acker = hof->m_setNutzungenPacht.At(0);
    // Not known must stay distinct from a number: the one share is unknown while its counterpart
    // for the same row holds 100.
    EXPECT_TRUE(acker->IsNichtBekannt(&acker->m_AnteilProzent[0]));
    EXPECT_DOUBLE_EQ(acker->m_AnteilProzentZupacht[0], 100);
  }

  // Both cases are closed by now. Each change below starts from these bytes, so the changes do not
  // add up.
  const std::string bytes = Bytes(datei.Path());
  // The message is a list of fragments because the ids standing between them are not fixed by this
  // test.
  struct Eingriff {
    const char* name;
    std::string sql;
    std::vector<std::string> meldung;
  } eingriffe[] = {
      {"Nutzung einer anderen Art",
       "UPDATE set_members SET member=(SELECT min(id) FROM objects WHERE class='ORMIKBBW20b')"
       " WHERE member=(SELECT min(id) FROM objects WHERE class='ORMIKNutzungenPacht')",
       {"in der Tabelle ORMIKBBW20 hält die Menge m_setNutzungenPacht den Datensatz id ",
        " der Art ORMIKBBW20b, wo einer der Art ORMIKNutzungenPacht stehen muss"}},
      {"Mietzeile des Wohnteils einer anderen Art",
       "UPDATE set_members SET member=(SELECT min(id) FROM objects WHERE class='ORMIKNutzungenPacht')"
       " WHERE member=(SELECT min(id) FROM objects WHERE class='ORMIKRaum')",
       {"hält die Menge m_objWohnteil.m_setRaum den Datensatz id ",
        " der Art ORMIKNutzungenPacht, wo einer der Art ORMIKRaum stehen muss"}},
      {"Anlage einer anderen Art",
       "UPDATE ORMIKBBW20 SET m_objBBW20a=(SELECT min(id) FROM objects WHERE class='ORMIKBBW20b')",
       {"hält die Spalte m_objBBW20a den Datensatz id ", " der Art ORMIKBBW20b, wo einer der Art ORMIKBBW20a stehen muss"}},
      {"Marke zu groß", "UPDATE ORMIKNutzungenPacht SET \"m_Zupacht[0]\"=70000",
       {"in der Tabelle ORMIKNutzungenPacht hält die Spalte m_Zupacht[0] den Wert 70000, der nicht in das Feld passt"}},
  };
  for (const Eingriff& e : eingriffe) {
    auto p = datei.Beside("eingriff.ormik");
    Schreiben(p, bytes);
    // The change goes through SQLite itself, so the result is still a well-formed database. The
    // refusal has to come from comparing the rows with what the record classes declare.
    Aendern(p, e.sql);
    Fall fall;
    std::string error;
    EXPECT_FALSE(fall.Oeffnen(p, error)) << e.name;
    for (const std::string& teil : e.meldung) EXPECT_NE(error.find(teil), std::string::npos) << e.name << ": " << error;
    // The row at fault may be met after others have been read, yet nothing of the file may be left
    // in the case.
    EXPECT_EQ(fall.m_setBBW20.GetNum(), 0) << e.name;
    std::filesystem::remove(p);
  }
}

// A damaged copy of the sample case's file is refused with its reason, and the file stays as it was with nothing
// beside it; the case stays empty.
TEST(FallDatei, ADamagedFileIsRefusedWithItsReasonAndLeftAsItWas) {
  ModulLader lader;
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  TestFalldatei datei;
  {
    Fall fall;
    MusterFall::Fuellen(fall);
    std::string error;
    ASSERT_TRUE(fall.Anlegen(datei.Path(), error)) << error;
  }
  const std::string muster = Bytes(datei.Path());
  // Carries the complete bytes of the damaged file, as they are needed twice: to write it, and to
  // show afterwards that opening changed nothing.
  struct Schaden {
    std::string name;
    std::string bytes;
    std::string meldung;
  };
  std::vector<Schaden> schaeden;
  // The loop blanks one block of this size at a time and fills up to (s + 1) * 4096. The file must
  // therefore consist of whole blocks, or the last fill would run past the end of the string. A
  // file of 12 288 bytes gives three cases, named Seite 1 to Seite 3.
  const size_t seite = 4096;
  for (size_t s = 0; s * seite < muster.size(); ++s) {
    std::string bytes = muster;
    std::fill(bytes.begin() + static_cast<long>(s * seite), bytes.begin() + static_cast<long>((s + 1) * seite), '\0');
    // Without its first page SQLite cannot even tell the file a database.
    schaeden.push_back({"Seite " + std::to_string(s + 1) + " genullt", bytes,
                        s == 0 ? "ist keine Falldatei." : "ist beschädigt: "});
  }
  // The first half still has the SQLite header, which records the number of pages, so the full
  // size can be told from what is left. From 40 960 bytes the message would read 20480 von 40960.
  schaeden.push_back({"abgeschnitten", muster.substr(0, muster.size() / 2),
                      "ist beschädigt: sie ist abgeschnitten (" + std::to_string(muster.size() / 2) + " von " +
                          std::to_string(muster.size()) + " Bytes)."});
  // Unlike in the test above, the messages name exact ids. These follow from the order in which
  // MusterFall::Fuellen makes its records, so a record added to the sample can shift them.
  struct Eingriff {
    const char* name;
    std::string sql;
    std::string meldung;
  } eingriffe[] = {
      {"Tabelle entfernt", "DROP TABLE ORMIKBBW2", "ist beschädigt: es fehlt die Tabelle ORMIKBBW2."},
      {"Spalte entfernt", "ALTER TABLE set_members DROP COLUMN member",
       "ist beschädigt: die Tabelle set_members ist nicht wie eine Falldatei sie hat"},
      {"Element einer anderen Art",
       "UPDATE set_members SET member=(SELECT id FROM objects WHERE class='FallDatensatz')"
       " WHERE member=(SELECT min(id) FROM objects WHERE class='ORMIKRaum')",
       "ist beschädigt: in der Tabelle ORMIKGebaeude hält die Menge m_setRaum den Datensatz id 17 der Art "
       "FallDatensatz, wo einer der Art ORMIKRaum stehen muss (Zeile id 4)."},
      {"Art geändert", "UPDATE objects SET class='ORMIKRaum' WHERE class='ORMIKGrundstueck'",
       "ist beschädigt: dem Datensatz id 8 fehlt seine Zeile in der Tabelle ORMIKRaum."},
      {"zwei mit einer id", OhneSchluessel("UPDATE objects SET id=7 WHERE id=8"),
       "ist beschädigt: die id 7 steht zweimal in der Tabelle objects."},
      {"id NULL", OhneSchluessel("UPDATE objects SET id=NULL WHERE id=8"),
       "ist beschädigt: die Zeile 1 der Tabelle objects hat keine gültige id (NULL)."},
      {"Text im Betrag", "UPDATE ORMIKGrundstueck SET m_Bodenrichtwert='viel'",
       "ist beschädigt: in der Tabelle ORMIKGrundstueck hält die Spalte m_Bodenrichtwert den Wert \"viel\", der "
       "nicht in das Feld passt (Zeile id 8)."},
      {"Zahl zu groß", "UPDATE ORMIKGrundstueck SET m_Grundstuecksflaeche=99999999999999",
       "ist beschädigt: in der Tabelle ORMIKGrundstueck hält die Spalte m_Grundstuecksflaeche den Wert "
       "99999999999999, der nicht in das Feld passt (Zeile id 8)."},
  };
  // The changes are made once in advance and kept as bytes, so that blanked, shortened and altered
  // files all pass through the same checks below.
  for (const Eingriff& e : eingriffe) {
    auto p = datei.Beside("eingriff.ormik");
    Schreiben(p, muster);
    Aendern(p, e.sql);
    schaeden.push_back({e.name, Bytes(p), e.meldung});
    std::filesystem::remove(p);
  }

  for (const Schaden& s : schaeden) {
    auto p = datei.Beside("beschaedigt.ormik");
    Schreiben(p, s.bytes);
    Fall fall;
    std::string error;
    EXPECT_FALSE(fall.Oeffnen(p, error)) << s.name;
    EXPECT_NE(error.find(s.meldung), std::string::npos) << s.name << ": " << error;
    // Records may already have been made when the fault is found. None may stay alive, not even
    // one that hangs in no set of the case.
    EXPECT_EQ(fall.GetBase()->LiveCount(), 0u) << s.name;
    EXPECT_EQ(fall.m_setBBW2.GetNum(), 0) << s.name;
    EXPECT_TRUE(Bytes(p) == s.bytes) << s.name << ": the file is as it was";
    // SQLite puts its write-ahead log, shared memory and rollback journal beside a database under
    // these endings. One left behind would mean that the refused opening had left traces.
    for (const char* neben : {"-wal", "-shm", "-journal"})
      EXPECT_FALSE(std::filesystem::exists(p.string() + neben)) << s.name << ": " << neben;
    std::filesystem::remove(p);
  }
}

// Two sessions on one case file: a store over the property the other session changed since is refused, the person
// is told why and what to do, the form stays modified, and the other session's change stays in the file.
class ZweiSitzungenTest : public ModulFixture {};

TEST_F(ZweiSitzungenTest, TheLaterStoreOverAChangedPropertyIsRefusedAndThePersonTold) {
  TestFalldatei datei;
  std::string error;
  // This session's case stays open on the file and keeps the property as it was before the other
  // session's store.
  ASSERT_TRUE(GetFall().Anlegen(datei.Path(), error)) << error;
  {
    // The other session opens, changes the house number, stores and is gone before the form is
    // used, so no lock is left and just the changed row stands in the way.
    Fall dort;
    ASSERT_TRUE(dort.Oeffnen(datei.Path(), error)) << error;
    dort.m_setBBW2.At(0)->m_Hausnummer = "99";
    ASSERT_EQ(dort.m_setBBW2.At(0)->Store(1, 0), 0);
  }
  // Chosen before the form is opened, so that the form works on the very property the other
  // session has changed.
  GetModul().m_objAktBBW2 = GetFall().m_setBBW2.At(0);
  CDocument* doc = GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView));
  ASSERT_NE(doc, nullptr);
  CView& view = *Desk::FirstView(doc);
  TypeInto(view, 10100, "Neustadt");
  // Both answers are laid down before the button is pressed, because the boxes come up while the
  // press is still running: first the reason from the case file, then the form's own message.
  User().ExpectMessageBox(PtFile::kAndersGeaendert, IDOK);
  User().ExpectMessageBox("Das Grundstück konnte nicht gespeichert werden.", IDOK);
  PressButton(view, 10033);
  EXPECT_TRUE(doc->IsModified());

  Fall wieder;
  // A third case reads the file afresh. The town typed into the form must be missing there, and
  // the other session's house number must have survived.
  ASSERT_TRUE(wieder.Oeffnen(datei.Path(), error)) << error;
  EXPECT_EQ(wieder.m_setBBW2.At(0)->m_Hausnummer, "99");
  EXPECT_EQ(wieder.m_setBBW2.At(0)->m_Ort, "Musterstadt");
  // The person throws the edit away, as the message says, to open the case again.
  doc->SetModifiedFlag(FALSE);
  EXPECT_TRUE(GetDesk().Close(doc));
}
