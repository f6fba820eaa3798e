/*
 * Writes a low and a high record of each class that PtFactory names into a case file, reads the
 * file back and compares the encoded fields. Fueller walks a record's field table and sets values
 * by field type, creating referenced and listed records in the same PtBase. The test stores what
 * LiveObjects returns, keeps each encoding under its object id, and lets the first PtBase go
 * before a second one opens the file, so the comparison rests on what was read back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>

#include "kvfieldmap/FormularDimensionMapBase.h"
#include "kvfieldmap/MapSet.h"
#include "ptdb/PtBase.h"
#include "ptdb/PtFactory.h"

namespace {

// Fills every field of a record with a value at the edge of its type; `high` picks the other edge, so that two
// records of each class cover both. Referenced and listed records are made of the class the field names.
class Fueller {
 public:
  Fueller(PtBase& base, bool high) : m_base(base), m_high(high) {}

  void Fill(MapBase& rec) {
    // Local to each call: the nested Fill for an embedded part flags that part's own numbers and
    // leaves these pointers alone.
    void* firstNumber = nullptr;
    void* lastNumber = nullptr;
    for (const FieldDesc* f : rec.GetFieldTable().All())
      for (int i = 0; i < f->count; ++i) {
        char* p = static_cast<char*>(f->address(rec)) + static_cast<size_t>(i) * f->elemSize;
        // Relies on the declaration order of FieldType: whatever stands up to Double counts as a
        // number here.
        if (f->type <= FieldType::Double) {
          if (!firstNumber) firstNumber = p;
          lastNumber = p;
        }
        Value(rec, *f, p);
      }
    // A record with a single number gets both flags on it, one without numbers gets neither.
    if (firstNumber) rec.SetGetippteNullFlag(firstNumber, true);
    if (lastNumber) rec.SetNichtBekannt(lastNumber, true);
  }

 private:
  // The caller must pick T to match the field's type, nothing checks it here.
  template <typename T>
  static T& As(char* p) { return *reinterpret_cast<T*>(p); }
  template <typename T>
  T Edge() const { return m_high ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min(); }

  // The new record stays unfilled, so a class that refers to itself does not recurse without end.
  // EXPECT is used because ASSERT needs a function returning void; callers must cope with null.
  FormularDimensionMapBase* Element(const FieldDesc& f) {
    PtObject* obj = f.elementClass ? PtFactory::Create(f.elementClass()->m_lpszClassName, &m_base) : nullptr;
    auto* rec = dynamic_cast<FormularDimensionMapBase*>(obj);
    EXPECT_NE(rec, nullptr) << f.name << " names no class the database can build";
    return rec;
  }

  void Value(MapBase& owner, const FieldDesc& f, char* p) {
    // 0.1 + 0.2 needs 17 significant digits to come back exactly.
    static const double doubles[] = {-0.0, DBL_MAX, -DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(),
                                     0.1 + 0.2, -1234.56};
    static const char* const texts[] = {"Zeile 1\nZeile 2\r\nZeile 3", "Umlaute äöüß – „Zitat“", "",
                                        "'; DROP TABLE objects; --", "\"in Anführung\"", "Tab\tEnde "};
    static const PtDate dates[] = {PtDate(), PtDate(1800, 1, 1), PtDate(2200, 12, 31), PtDate(2012, 2, 29),
                                   PtDate(9999, 12, 31)};
    // The position in the record picks the entry, whatever m_high says: at n = 9 a double gets
    // entry 9 % 7 = 2, -DBL_MAX, and a date entry 9 % 5 = 4, the year 9999.
    size_t n = m_count++;
    switch (f.type) {
      case FieldType::Bool: As<bool>(p) = !m_high; break;
      // The low value of the unsigned types is 1, since their minimum 0 would look like a field
      // left at zero.
      case FieldType::U8: As<uint8_t>(p) = m_high ? 255 : 1; break;
      case FieldType::I16: As<int16_t>(p) = Edge<int16_t>(); break;
      case FieldType::U16: As<uint16_t>(p) = m_high ? 65535 : 1; break;
      case FieldType::I32: As<int32_t>(p) = Edge<int32_t>(); break;
      case FieldType::U32: As<uint32_t>(p) = m_high ? UINT32_MAX : 1; break;
      case FieldType::I64: As<int64_t>(p) = Edge<int64_t>(); break;
      case FieldType::Double: As<double>(p) = doubles[n % std::size(doubles)]; break;
      case FieldType::Text: As<PtString>(p) = texts[n % std::size(texts)]; break;
      case FieldType::Date: As<PtDate>(p) = dates[n % std::size(dates)]; break;
      case FieldType::Embedded: {
        auto& part = As<MapBase>(p);
        Fill(part);
        // The owner flags a field of the part too, apart from the part's own flags.
        for (const FieldDesc* g : part.GetFieldTable().All())
          if (g->type == FieldType::Double) {
            owner.SetNichtBekannt(g->address(part), true);
            break;
          }
        break;
      }
      case FieldType::Ref:
        As<FormularDimensionMapBase*>(p) = m_high ? nullptr : Element(f);
        break;
      case FieldType::Set:
        if (!m_high)
          for (int k = 0; k < 2; ++k)
            if (auto* e = Element(f)) As<MapSet>(p).Append(e);
        break;
    }
  }

  PtBase& m_base;
  bool m_high;
  // Runs on through embedded parts, which share this Fueller.
  size_t m_count = 0;
};

}  // namespace

TEST(CaseFileRoundTrip, EveryFieldOfEveryRecordClassComesBackAsStored) {
  auto dir = std::filesystem::temp_directory_path() / ("ormik-rundreise-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto path = dir / "fall.ormik";
  std::vector<std::string> classes = PtFactory::Names();
  // With an empty list the loops below would check nothing and still pass.
  ASSERT_GE(classes.size(), 15u) << "every generated record class can be built by its name";

  std::map<uint32_t, std::string> stored;
  {
    PtBase base;
    for (bool high : {false, true})
      for (const std::string& name : classes) {
        auto* rec = dynamic_cast<FormularDimensionMapBase*>(PtFactory::Create(name, &base));
        ASSERT_NE(rec, nullptr) << name;
        EXPECT_STREQ(rec->GetPersistentClassName(), name.c_str());
        Fueller(base, high).Fill(*rec);
      }
    // Also covers the records that Element made for references and sets.
    for (PtObject* obj : base.LiveObjects()) {
      auto* rec = dynamic_cast<FormularDimensionMapBase*>(obj);
      ASSERT_EQ(rec->Store(1, 0), 0) << rec->GetPersistentClassName();
      stored[rec->GetObjectId()] = rec->EncodeFields();
    }
    std::string error;
    ASSERT_TRUE(base.Create(path, error)) << error;
  }

  PtBase base;
  std::string error;
  ASSERT_TRUE(base.Open(path, error)) << error;
  // Catches lost records as well as surplus ones, which the loop over the stored ids would not
  // see.
  EXPECT_EQ(base.LiveCount(), stored.size());
  for (auto& [id, encoded] : stored) {
    auto* rec = dynamic_cast<FormularDimensionMapBase*>(base.Find(id));
    ASSERT_NE(rec, nullptr) << id;
    EXPECT_EQ(rec->EncodeFields(), encoded) << rec->GetPersistentClassName() << " " << id;
    // Cleared first, as a Revert that did nothing would otherwise pass.
    rec->ClearFields();
    rec->Revert();
    EXPECT_EQ(rec->EncodeFields(), encoded) << rec->GetPersistentClassName() << ": Revert reads the loaded state";
  }
  std::filesystem::remove_all(dir);
}
