/*
 * Runs the case database against real SQLite files. The usual path is that Ablegen stores an Akte
 * with two notes in a PtBase, Create writes them to a file in the test's own folder, and a further
 * PtBase opens that file to compare what comes back. Fremd opens the same file through plain
 * SQLite, to look at rows, change the schema or hold a lock from outside. Bases sit in inner
 * blocks where a test needs them gone before the file is opened again.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>

#include "kvfieldmap/FormularDimensionMapBase.h"
#include "kvfieldmap/MapSet.h"
#include "ptdb/PtBase.h"
#include "ptdb/PtFactory.h"
#include "ptdb/PtFile.h"

class Notiz : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(Notiz)
 public:
  explicit Notiz(PtBase* base) : FormularDimensionMapBase(base) {}
  const FieldTable& GetFieldTable() const override { return StaticFieldTable(); }
  static const FieldTable& StaticFieldTable() {
    static const FieldTable t(&FormularDimensionMapBase::StaticFieldTable(), {MAP_FIELD(Notiz, m_Text)});
    return t;
  }
  PtString m_Text;
};
IMPLEMENT_DYNAMIC(Notiz, FormularDimensionMapBase)
PT_REGISTER_CLASS(Notiz);

// Derives from MapBase alone and takes no PtBase: it lives inside its owner by value, has no id of
// its own, and can still keep flags for its fields.
class Abschnitt : public MapBase {
 public:
  const FieldTable& GetFieldTable() const override { return StaticFieldTable(); }
  static const FieldTable& StaticFieldTable() {
    static const FieldTable t(&MapBase::StaticFieldTable(), {MAP_FIELD(Abschnitt, m_Zins), MAP_FIELD(Abschnitt, m_Ende)});
    return t;
  }
  double m_Zins = 0;
  PtDate m_Ende;
};

class Akte : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(Akte)
 public:
  explicit Akte(PtBase* base) : FormularDimensionMapBase(base) {}
  const FieldTable& GetFieldTable() const override { return StaticFieldTable(); }
  static const FieldTable& StaticFieldTable() {
    static const FieldTable t(&FormularDimensionMapBase::StaticFieldTable(),
                              {MAP_FIELD(Akte, m_Name), MAP_FIELD(Akte, m_Jahr), MAP_FIELD(Akte, m_Betrag),
                               MAP_FIELD(Akte, m_Stichtag), MAP_FIELD(Akte, m_objHaupt), MAP_FIELD(Akte, m_setNotiz),
                               MAP_FIELD(Akte, m_setVerweis), MAP_FIELD(Akte, m_objAbschnitt)});
    return t;
  }
  PtString m_Name;
  int32_t m_Jahr = 0;
  double m_Betrag[2] = {};
  PtDate m_Stichtag;
  Notiz* m_objHaupt = nullptr;
  MapSetOf<Notiz> m_setNotiz;
  // A set that refers to records others may list too: deleting the Akte takes a member along only
  // if no other record still holds it.
  MapSetOf<Notiz, QRefMapSet> m_setVerweis;
  Abschnitt m_objAbschnitt[2];
};
IMPLEMENT_DYNAMIC(Akte, FormularDimensionMapBase)
PT_REGISTER_CLASS(Akte);

namespace {

std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A second program on the same file, as sqlite3 on the command line would be.
class Fremd {
 public:
  explicit Fremd(const std::filesystem::path& p) { sqlite3_open(p.c_str(), &m_db); }
  ~Fremd() { sqlite3_close(m_db); }
  // sqlite3_exec runs several statements parted by semicolons and stops at the first that fails,
  // so true means that all of them ran.
  bool Exec(const std::string& sql) { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  // Reads the first column of the first row, so it serves for a single value such as m_Jahr as
  // well as for counts. A statement that fails or gives no row leaves -1, which no count(*) can be
  // mistaken for.
  long long Count(const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    long long n = -1;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      n = sqlite3_column_int64(s, 0);
    // An unfinished SELECT would keep its read lock on the file and stand in the way of the next
    // Store; finalizing a null statement does nothing.
    sqlite3_finalize(s);
    return n;
  }

 private:
  sqlite3* m_db = nullptr;
};

class CaseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep runs side by side apart; the removal clears what an aborted
    // run with the same id left behind.
    m_dir = std::filesystem::temp_directory_path() /
            ("ormik-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::filesystem::path Path(const char* name = "fall.ormik") const { return m_dir / name; }

  // A record with a bit of everything, stored, and the file made from it.
  Akte* Ablegen(PtBase& base) {
    // Stores into the base only; a caller that wants a file calls Create afterwards. The values
    // sit at edges: a line break and non-ASCII letters, the smallest int32_t, a negative zero, a
    // date left empty in part 0.
    auto* a = new Akte(&base);
    a->m_Name = "Zeile 1\nZeile 2 – Straße";
    a->m_Jahr = -2147483647 - 1;
    a->m_Betrag[0] = -0.0;
    a->m_Betrag[1] = 1234.56;
    a->m_Stichtag = PtDate(2010, 3, 15);
    a->m_objAbschnitt[1].m_Zins = 5.5;
    a->m_objAbschnitt[1].m_Ende = PtDate(2048, 12, 31);
    // Here the part keeps the flag itself; the line after next has the record keep one for the
    // same field of part 0. Stored flags name their keeper, and the tests check that the two do
    // not mix.
    a->m_objAbschnitt[1].SetNichtBekannt(&a->m_objAbschnitt[1].m_Zins, true);
    a->SetGetippteNullFlag(&a->m_Betrag[0], true);
    a->SetNichtBekannt(&a->m_objAbschnitt[0].m_Zins, true);
    for (const char* text : {"erste", "zweite"}) {
      auto* n = new Notiz(&base);
      n->m_Text = text;
      a->m_setNotiz.Append(n);
      EXPECT_EQ(n->Store(1, 0), 0);
    }
    // The reference points at "zweite", which is also a member of the set, so a load has to bring
    // both back to one object.
    a->m_objHaupt = a->m_setNotiz.At(1);
    EXPECT_EQ(a->Store(1, 0), 0);
    return a;
  }

  std::filesystem::path m_dir;
};

}  // namespace

TEST_F(CaseFileTest, ACaseSurvivesTheProgramAndLaterStoresReachTheFile) {
  uint32_t id = 0;
  {
    PtBase base;
    id = Ablegen(base)->GetObjectId();
    std::string error;
    ASSERT_TRUE(base.Create(Path(), error)) << error;
  }
  {
    PtBase base;
    std::string error;
    ASSERT_TRUE(base.Open(Path(), error)) << error;
    EXPECT_EQ(base.LiveCount(), 3u);
    auto* a = dynamic_cast<Akte*>(base.Find(id));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_Name, "Zeile 1\nZeile 2 – Straße");
    EXPECT_EQ(a->m_Jahr, -2147483647 - 1);
    // Negative zero equals 0.0, so this comparison alone would not notice a lost sign.
    EXPECT_EQ(a->m_Betrag[0], 0.0);
    EXPECT_TRUE(std::signbit(a->m_Betrag[0])) << "-0.0 keeps its sign";
    EXPECT_EQ(a->m_Betrag[1], 1234.56);
    EXPECT_EQ(a->m_Stichtag, PtDate(2010, 3, 15));
    EXPECT_TRUE(a->m_objAbschnitt[0].m_Ende.IsEmpty());
    EXPECT_EQ(a->m_objAbschnitt[1].m_Ende, PtDate(2048, 12, 31));
    EXPECT_TRUE(a->m_objAbschnitt[1].IsNichtBekannt(&a->m_objAbschnitt[1].m_Zins)) << "the part keeps its own flags";
    EXPECT_TRUE(a->GetGetippteNullFlag("m_Betrag[0]"));
    EXPECT_TRUE(a->IsNichtBekannt(&a->m_objAbschnitt[0].m_Zins));
    EXPECT_FALSE(a->IsNichtBekannt(&a->m_objAbschnitt[1].m_Zins)) << "and the record its own";
    ASSERT_EQ(a->m_setNotiz.GetNum(), 2);
    EXPECT_EQ(a->m_setNotiz.At(0)->m_Text, "erste");
    EXPECT_EQ(a->m_objHaupt, a->m_setNotiz.At(1));
    a->m_Jahr = 1965;
    a->m_setNotiz.RemoveAt(0);
    ASSERT_EQ(a->Store(1, 0), 0);
    // m_objHaupt was the last object Ablegen made and so has the highest loaded id; a new object
    // that started again at a low id would collide with a stored one.
    auto* neu = new Akte(&base);
    EXPECT_GT(neu->GetObjectId(), a->m_objHaupt->GetObjectId()) << "ids go on after the loaded ones";
  }
  PtBase base;
  std::string error;
  ASSERT_TRUE(base.Open(Path(), error)) << error;
  auto* a = dynamic_cast<Akte*>(base.Find(id));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->m_Jahr, 1965);
  ASSERT_EQ(a->m_setNotiz.GetNum(), 1);
  EXPECT_EQ(a->m_setNotiz.At(0)->m_Text, "zweite");
}

TEST_F(CaseFileTest, AStoreTheFileRefusesChangesNothingAndSaysWhy) {
  PtBase base;
  Akte* a = Ablegen(base);
  std::string error;
  ASSERT_TRUE(base.Create(Path(), error)) << error;
  Fremd anderer(Path());
  ASSERT_TRUE(anderer.Exec("BEGIN EXCLUSIVE"));
  a->m_Jahr = 1901;
  a->m_setNotiz.RemoveAll();
  EXPECT_NE(a->Store(1, 0), 0) << "the file is locked by another program";
  EXPECT_NE(base.LastError().find("locked"), std::string::npos) << base.LastError();
  EXPECT_NE(a->Delete(), 0);
  EXPECT_FALSE(a->IsDeleted());
  a->Revert();
  EXPECT_EQ(a->m_Jahr, -2147483647 - 1) << "the last stored state is still there";
  EXPECT_EQ(a->m_setNotiz.GetNum(), 2);
  ASSERT_TRUE(anderer.Exec("ROLLBACK"));

  // Stores of one transaction land together or not at all.
  Notiz* n = a->m_setNotiz.At(0);
  // The note's store returns 0 inside the transaction, but the failed store of the Akte makes
  // Commit fail as well. So the note goes back to "erste" on Revert and the file does not show the
  // new text.
  base.Begin();
  n->m_Text = "geändert";
  EXPECT_EQ(n->Store(1, 0), 0);
  base.SetStoreFails(true);
  a->m_Jahr = 1902;
  EXPECT_NE(a->Store(1, 0), 0);
  EXPECT_NE(base.Commit(), 0);
  base.SetStoreFails(false);
  n->Revert();
  EXPECT_EQ(n->m_Text, "erste");
  EXPECT_EQ(anderer.Count("SELECT count(*) FROM Notiz WHERE m_Text='geändert'"), 0);

  a->m_Jahr = 1903;
  EXPECT_EQ(a->Store(1, 0), 0);
  EXPECT_EQ(anderer.Count("SELECT m_Jahr FROM Akte"), 1903);
  // The same text as in the rolled-back transaction: it reaches the file only if the base has not
  // kept that store as done.
  n->m_Text = "geändert";
  EXPECT_EQ(n->Store(1, 0), 0) << "the text of the rolled-back store, now on its own";
  EXPECT_EQ(anderer.Count("SELECT count(*) FROM Notiz WHERE m_Text='geändert'"), 1);
  EXPECT_EQ(a->Store(1, 0), 0);
  EXPECT_EQ(anderer.Count("SELECT m_Jahr FROM Akte"), 1903) << "stored again as it was";
}

TEST_F(CaseFileTest, AnOlderFileWithoutANewerFieldLoadsItsDefault) {
  uint32_t id = 0;
  {
    PtBase base;
    id = Ablegen(base)->GetObjectId();
    std::string error;
    ASSERT_TRUE(base.Create(Path(), error)) << error;
  }
  // Dropping columns makes a file as if written before the fields existed; the quotes are needed
  // for the brackets in the name. The temporary connection closes at the end of the statement,
  // before the base opens the file.
  ASSERT_TRUE(Fremd(Path()).Exec("ALTER TABLE Akte DROP COLUMN m_Jahr; ALTER TABLE Akte DROP COLUMN \"m_Betrag[1]\""));
  {
    PtBase base;
    std::string error;
    ASSERT_TRUE(base.Open(Path(), error)) << error;
    auto* a = dynamic_cast<Akte*>(base.Find(id));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_Jahr, 0);
    EXPECT_EQ(a->m_Betrag[1], 0.0);
    EXPECT_EQ(a->m_Name, "Zeile 1\nZeile 2 – Straße");
    a->m_Jahr = 2000;
    ASSERT_EQ(a->Store(1, 0), 0) << "storing brings the field into the file";
  }
  PtBase base;
  std::string error;
  ASSERT_TRUE(base.Open(Path(), error)) << error;
  EXPECT_EQ(dynamic_cast<Akte*>(base.Find(id))->m_Jahr, 2000);
}

TEST_F(CaseFileTest, AFileThatIsNoCaseFileOrTooNewIsRefusedAndLeftAsItWas) {
  {
    PtBase base;
    Ablegen(base);
    std::string error;
    ASSERT_TRUE(base.Create(Path("vorlage.ormik"), error)) << error;
  }
  // Each case builds a file, and Open must refuse it with a message that contains the given text.
  // The empty file is a case of its own because SQLite takes a file of zero bytes for a valid
  // empty database.
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* message;
  } cases[] = {
      {"text", [](auto& p) { std::ofstream(p) << "Fall 4711\nkeine Datenbank\n"; }, "ist keine Falldatei."},
      {"leer", [](auto& p) { std::ofstream{p}; }, "ist keine Falldatei."},
      {"fremde Datenbank", [](auto& p) { Fremd(p).Exec("CREATE TABLE kunden(name TEXT)"); }, "ist keine Falldatei."},
      {"neueres Format",
       [this](auto& p) {
         std::filesystem::copy_file(Path("vorlage.ormik"), p);
         Fremd(p).Exec("PRAGMA user_version=2");
       },
       "stammt aus einer neueren Version (Format 2) und wird nicht geöffnet."},
      {"unbekannte Art",
       [this](auto& p) {
         std::filesystem::copy_file(Path("vorlage.ormik"), p);
         Fremd(p).Exec("INSERT INTO objects(id, class) VALUES(99, 'ORMIKZukunft')");
       },
       "enthält Datensätze der unbekannten Art ORMIKZukunft und wird nicht geöffnet."},
  };
  int i = 0;
  for (const Case& c : cases) {
    auto p = Path(("datei" + std::to_string(i++)).c_str());
    c.make(p);
    // Taken after make has closed its connection and before Open, so any difference further down
    // comes from the refused Open.
    std::string before = Bytes(p);
    PtBase base;
    std::string error;
    EXPECT_FALSE(base.Open(p, error)) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(base.LiveCount(), 0u) << c.name;
    EXPECT_FALSE(base.HasFile()) << c.name;
    EXPECT_EQ(Bytes(p), before) << c.name << ": the file is untouched";
  }
  PtBase base;
  std::string error;
  EXPECT_FALSE(base.Open(Path("fehlt.ormik"), error));
  EXPECT_NE(error.find("gibt es nicht."), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(Path("fehlt.ormik")));
  EXPECT_FALSE(base.Create(Path("vorlage.ormik"), error)) << "a case file is never overwritten";
  EXPECT_NE(error.find("gibt es schon."), std::string::npos) << error;
}

TEST_F(CaseFileTest, ADeletedRecordTakesWhatItOwnsAndLeavesWhatOthersHold) {
  PtBase base;
  Akte* a = Ablegen(base);
  Akte* b = new Akte(&base);
  auto* allein = new Notiz(&base);
  auto* geteilt = new Notiz(&base);
  a->m_setVerweis.Append(allein);
  a->m_setVerweis.Append(geteilt);
  b->m_setVerweis.Append(geteilt);
  for (FormularDimensionMapBase* r : std::initializer_list<FormularDimensionMapBase*>{allein, geteilt, a, b})
    ASSERT_EQ(r->Store(1, 0), 0);
  std::string error;
  ASSERT_TRUE(base.Create(Path(), error)) << error;
  Notiz* erste = a->m_setNotiz.At(0);

  // Six records are stored at this point. Deleting a takes its two notes and allein, which nobody
  // else lists; b and geteilt remain.
  ASSERT_EQ(a->Delete(), 0);
  for (FormularDimensionMapBase* r : std::initializer_list<FormularDimensionMapBase*>{a, erste, a->m_objHaupt, allein})
    EXPECT_FALSE(r->IsStored());
  EXPECT_TRUE(geteilt->IsStored()) << "another record still lists it";
  EXPECT_TRUE(b->IsStored());
  Fremd datei(Path());
  EXPECT_EQ(datei.Count("SELECT count(*) FROM objects"), 2);
  EXPECT_EQ(datei.Count("SELECT count(*) FROM Notiz"), 1);
  // Of five memberships, two in a's notes, two in its references and one in b, only b's is left.
  EXPECT_EQ(datei.Count("SELECT count(*) FROM set_members"), 1);
  EXPECT_EQ(datei.Count("SELECT count(*) FROM field_flags"), 0);
}

TEST_F(CaseFileTest, ClearedFlagsAndARemovedLastMemberStayClearedInTheFile) {
  uint32_t id = 0;
  {
    PtBase base;
    Akte* a = Ablegen(base);
    id = a->GetObjectId();
    std::string error;
    ASSERT_TRUE(base.Create(Path(), error)) << error;
    a->SetGetippteNullFlag(&a->m_Betrag[0], false);
    a->SetNichtBekannt(&a->m_objAbschnitt[0].m_Zins, false);
    a->m_objAbschnitt[1].SetNichtBekannt(&a->m_objAbschnitt[1].m_Zins, false);
    // Removed in two steps, each stored: from two members to one, then from one to none, where no
    // member row is left to replace the old one.
    a->m_setNotiz.RemoveAt(1);
    ASSERT_EQ(a->Store(1, 0), 0);
    a->m_setNotiz.RemoveAt(0);
    ASSERT_EQ(a->Store(1, 0), 0);
  }
  PtBase base;
  std::string error;
  ASSERT_TRUE(base.Open(Path(), error)) << error;
  auto* a = dynamic_cast<Akte*>(base.Find(id));
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->GetGetippteNullFlag("m_Betrag[0]"));
  EXPECT_FALSE(a->IsNichtBekannt(&a->m_objAbschnitt[0].m_Zins));
  EXPECT_FALSE(a->m_objAbschnitt[1].IsNichtBekannt(&a->m_objAbschnitt[1].m_Zins));
  EXPECT_EQ(a->m_setNotiz.GetNum(), 0);
  EXPECT_EQ(Fremd(Path()).Count("SELECT count(*) FROM field_flags"), 0);
}

// Two programs on one case file: what one stored is never overwritten by the other's older state, and the other
// is told.
TEST_F(CaseFileTest, AStoreOverWhatAnotherProgramChangedIsRefusedAndTold) {
  uint32_t id = 0;
  {
    PtBase base;
    id = Ablegen(base)->GetObjectId();
    std::string error;
    ASSERT_TRUE(base.Create(Path(), error)) << error;
  }
  // Both load the same state before either stores, so each holds a version of the record that the
  // other can outdate.
  PtBase hier, dort;
  std::vector<std::string> gesagt;
  hier.SetOnConflict([&](const std::string& text) { gesagt.push_back(text); });
  std::string error;
  ASSERT_TRUE(hier.Open(Path(), error)) << error;
  ASSERT_TRUE(dort.Open(Path(), error)) << error;
  auto* a = dynamic_cast<Akte*>(hier.Find(id));
  auto* b = dynamic_cast<Akte*>(dort.Find(id));
  ASSERT_TRUE(a && b);
  b->m_Jahr = 1999;
  ASSERT_EQ(b->Store(1, 0), 0);
  // dort changed the year and hier the name: the clash is judged by record, not by field.
  a->m_Name = "hier geändert";
  EXPECT_NE(a->Store(1, 0), 0);
  EXPECT_EQ(hier.LastError(), PtFile::kAndersGeaendert);
  EXPECT_EQ(gesagt, std::vector<std::string>{PtFile::kAndersGeaendert});
  EXPECT_NE(a->Delete(), 0) << "nor is what another program changed deleted";
  EXPECT_FALSE(a->IsDeleted());
  EXPECT_EQ(gesagt.size(), 2u);

  // Records made on both sides take the same next id: the later one may not take the other's place.
  auto* neuDort = new Notiz(&dort);
  // Both bases loaded the same highest id, so they hand out the same next one; whoever stores
  // first gets it.
  auto* neuHier = new Notiz(&hier);
  ASSERT_EQ(neuDort->GetObjectId(), neuHier->GetObjectId());
  neuDort->m_Text = "dort";
  neuHier->m_Text = "hier";
  EXPECT_EQ(neuDort->Store(1, 0), 0);
  EXPECT_NE(neuHier->Store(1, 0), 0);
  neuDort->Forget();
  neuHier->Forget();

  // A record nobody else touched is stored, also from the side that was refused before.
  Notiz* zweite = a->m_setNotiz.At(1);
  zweite->m_Text = "zweite, hier";
  EXPECT_EQ(zweite->Store(1, 0), 0);

  PtBase wieder;
  ASSERT_TRUE(wieder.Open(Path(), error)) << error;
  auto* w = dynamic_cast<Akte*>(wieder.Find(id));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_Jahr, 1999);
  EXPECT_EQ(w->m_Name, "Zeile 1\nZeile 2 – Straße");
  EXPECT_EQ(w->m_setNotiz.At(1)->m_Text, "zweite, hier");
  EXPECT_EQ(dynamic_cast<Notiz*>(wieder.Find(neuDort->GetObjectId()))->m_Text, "dort");
}

TEST_F(CaseFileTest, AFileAnotherProgramHoldsIsRefusedAsLocked) {
  {
    PtBase base;
    Ablegen(base);
    std::string error;
    ASSERT_TRUE(base.Create(Path(), error)) << error;
  }
  Fremd anderer(Path());
  // BEGIN EXCLUSIVE takes the lock at once and not at the first write. The connection lives to the
  // end of the test, so Open meets the lock while it reads the file for the first time.
  ASSERT_TRUE(anderer.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));
  PtBase base;
  std::string error;
  EXPECT_FALSE(base.Open(Path(), error));
  EXPECT_NE(error.find("ist gesperrt: ein anderes Programm arbeitet gerade mit ihr."), std::string::npos) << error;
  EXPECT_EQ(base.LiveCount(), 0u);
}

TEST_F(CaseFileTest, ACaseInAFolderWithoutWritingIsRefusedWithThatReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into every folder";
  {
    PtBase base;
    Ablegen(base);
    std::string error;
    ASSERT_TRUE(base.Create(Path(), error)) << error;
  }
  // Only the folder loses its write permission, the file keeps its own; SQLite needs the folder
  // for the journal it puts beside the file.
  std::filesystem::permissions(m_dir, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  PtBase base;
  std::string error;
  EXPECT_FALSE(base.Open(Path(), error));
  // Given back before anything else can end the test, as TearDown could not empty the folder
  // otherwise; that is also why the check above is an EXPECT and not an ASSERT.
  std::filesystem::permissions(m_dir, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  EXPECT_NE(error.find("ist schreibgeschützt"), std::string::npos) << error;
}
