/*
 * Carries the fields of a record to and from the named columns of a database row, guided by the
 * class's FieldTable instead of code for each class. SaveFields and LoadFields walk the fields in
 * the same order and descend into embedded parts with a longer name prefix, which lets a load take
 * column after column without a search. A loaded value must pass Fits before SetValue or Resolve
 * puts it into the member, and the first misfit ends the walk. Beside its values a record keeps
 * two marks for fields: typed zeros by key, unknown values by offset from the record. The sorted
 * places of the table turn a member's address into its field and so serve both marks.
 */
#include "kvfieldmap/MapBase.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <cmath>
#include <unordered_map>

#include "kvfieldmap/MapSet.h"
#include "ptdb/PtBase.h"

namespace {
// "m_Ort", "m_Miete[3]", or each index of an array of several ("m_FlaecheBaumart[2][1][3]").
std::string ElementKey(const FieldDesc& f, int i) {
  // An array declared with a single element has count 1 too and so gets the plain name without
  // "[0]".
  if (f.count == 1) return f.name;
  if (f.extents[0] == 0) return std::string(f.name) + "[" + std::to_string(i) + "]";
  std::string indexes;
  // Takes the last index first, since it runs fastest in memory. For extents {4, 3, 11} and i =
  // 80: 80 % 11 = 3, then 7 % 3 = 1, then 2 % 4 = 2, giving "[2][1][3]".
  for (int k = static_cast<int>(f.extents.size()) - 1; k >= 0; --k) {
    int extent = f.extents[static_cast<size_t>(k)];
    // An array of two indexes has 0 as its third extent; without the skip the remainder would
    // divide by zero.
    if (extent == 0) continue;
    indexes = "[" + std::to_string(i % extent) + "]" + indexes;
    i /= extent;
  }
  return f.name + indexes;
}
}  // namespace

// Builds the field list and the keys in one pass, so entry n of m_allKeys belongs to entry n of
// m_all. The list holds pointers into m_fields of this table and of its bases, so those vectors
// must neither change nor go away afterwards.
const std::vector<const FieldDesc*>& FieldTable::All() const {
  if (!m_allBuilt) {
    if (m_base) m_all = m_base->All();
    for (const FieldDesc& f : m_fields) m_all.push_back(&f);
    for (const FieldDesc* f : m_all) {
      std::vector<std::string>& keys = m_allKeys.emplace_back();
      for (int i = 0; i < f->count; ++i) keys.push_back(ElementKey(*f, i));
    }
    m_allBuilt = true;
  }
  return m_all;
}

// The call to All() is made for its side effect: it fills m_allKeys on first use.
const std::vector<std::vector<std::string>>& FieldTable::AllKeys() const {
  All();
  return m_allKeys;
}

// The plain names and those of each prefix are kept apart. References handed out earlier stay
// valid when another prefix is added, because a std::map does not move its entries.
const std::vector<std::vector<PtName>>& FieldTable::Names(const std::string& prefix) const {
  if (prefix.empty() && m_namesBuilt) return m_names;
  std::vector<std::vector<PtName>>* names = &m_names;
  if (!prefix.empty()) {
    auto it = m_prefixed.find(prefix);
    if (it != m_prefixed.end()) return it->second;
    names = &m_prefixed[prefix];
  }
  for (const std::vector<std::string>& keys : AllKeys()) {
    std::vector<PtName>& out = names->emplace_back();
    for (const std::string& k : keys) out.emplace_back(prefix + k);
  }
  if (prefix.empty()) m_namesBuilt = true;
  return *names;
}

// The class's own fields are searched before those of its base, so a field of the same name in a
// derived class hides the base's. The name is the bare member name, without index or part.
const FieldDesc* FieldTable::Find(const std::string& name) const {
  for (const FieldDesc& f : m_fields)
    if (name == f.name) return &f;
  return m_base ? m_base->Find(name) : nullptr;
}

namespace {

// Steps in bytes from the first element; i must be below f.count, which is not checked here.
char* Elem(MapBase& rec, const FieldDesc& f, int i) {
  return static_cast<char*>(f.address(rec)) + static_cast<size_t>(i) * f.elemSize;
}

// Reinterprets the address without adjusting it. Reading an embedded part as MapBase, or a
// reference as FormularDimensionMapBase*, therefore relies on that base lying at the very start of
// the object.
template <typename T>
T& As(char* p) { return *reinterpret_cast<T*>(p); }

// Dates as "yyyy-mm-dd" text; the empty date as no value.
PtValue DateValue(const PtDate& d) {
  if (d.IsEmpty()) return PtValue::Null();
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04u-%02u-%02u", unsigned(d.year), unsigned(d.month), unsigned(d.day));
  return PtValue::Of(std::string(buf));
}

// Gives the empty date for whatever does not read as three numbers. The limits are tested before
// the casts, which would otherwise wrap: a day 257 would turn into day 1.
PtDate DateOf(const PtValue& v) {
  unsigned y = 0, m = 0, d = 0;
  if (v.kind != PtValue::Kind::Text || std::sscanf(v.text.c_str(), "%u-%u-%u", &y, &m, &d) != 3 || y > 65535 ||
      m > 255 || d > 255)
    return PtDate();
  return PtDate(static_cast<uint16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d));
}

// Null becomes 0. LoadFields lets only Null and integers through Fits for the fields that are read
// with this, so the conversions of reals and texts do not come into play there.
int64_t IntegerOf(const PtValue& v) {
  switch (v.kind) {
    case PtValue::Kind::Integer: return v.integer;
    case PtValue::Kind::Real: return static_cast<int64_t>(v.real);
    case PtValue::Kind::Text: return std::strtoll(v.text.c_str(), nullptr, 10);
    default: return 0;
  }
}

double RealOf(const PtValue& v) {
  switch (v.kind) {
    case PtValue::Kind::Real: return v.real;
    case PtValue::Kind::Integer: return static_cast<double>(v.integer);
    case PtValue::Kind::Text: return std::strtod(v.text.c_str(), nullptr);
    default: return 0.0;
  }
}

// Each whole number widens to int64_t, which holds the full range of uint32_t as well. Embedded
// parts, references and sets do not come here: SaveFields treats them itself.
PtValue ValueOf(char* p, const FieldDesc& f) {
  switch (f.type) {
    case FieldType::Bool: return PtValue::Of(int64_t{As<bool>(p) ? 1 : 0});
    case FieldType::U8: return PtValue::Of(int64_t{As<uint8_t>(p)});
    case FieldType::I16: return PtValue::Of(int64_t{As<int16_t>(p)});
    case FieldType::U16: return PtValue::Of(int64_t{As<uint16_t>(p)});
    case FieldType::I32: return PtValue::Of(int64_t{As<int32_t>(p)});
    case FieldType::U32: return PtValue::Of(int64_t{As<uint32_t>(p)});
    case FieldType::I64: return PtValue::Of(As<int64_t>(p));
    case FieldType::Double: return PtValue::Of(As<double>(p));
    case FieldType::Text: return PtValue::Of(As<PtString>(p).str());
    case FieldType::Date: return DateValue(As<PtDate>(p));
    default: return PtValue::Null();
  }
}

// A value as a message shows it.
std::string Shown(const PtValue& v) {
  switch (v.kind) {
    case PtValue::Kind::Integer: return std::to_string(v.integer);
    case PtValue::Kind::Real: {
      char buf[40];
      // "%g" keeps six significant digits, enough for a message but not the exact value: 1234567
      // shows as 1.23457e+06.
      std::snprintf(buf, sizeof buf, "%g", v.real);
      return buf;
    }
    case PtValue::Kind::Text: return "\"" + v.text + "\"";
    default: return "NULL";
  }
}

// Null fits, as it loads as zero. The upper limit is tested as an unsigned distance from the
// minimum, because the span of int64_t would overflow a signed difference. For int16_t and 40000
// the distance is 40000 + 32768 = 72768, above the span of 65535, so the value is refused.
template <typename T>
bool Within(const PtValue& v) {
  return v.kind == PtValue::Kind::Null ||
         (v.kind == PtValue::Kind::Integer && v.integer >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
          static_cast<uint64_t>(v.integer) - static_cast<uint64_t>(std::numeric_limits<T>::min()) <=
              static_cast<uint64_t>(std::numeric_limits<T>::max()) - static_cast<uint64_t>(std::numeric_limits<T>::min()));
}

// Whether a stored value is one the field can hold: a number of its range, a text, a date, an id.
bool Fits(const FieldDesc& f, const PtValue& v) {
  switch (f.type) {
    case FieldType::Bool: return v.kind == PtValue::Kind::Null || (v.kind == PtValue::Kind::Integer && (v.integer == 0 || v.integer == 1));
    case FieldType::U8: return Within<uint8_t>(v);
    case FieldType::I16: return Within<int16_t>(v);
    case FieldType::U16: return Within<uint16_t>(v);
    case FieldType::I32: return Within<int32_t>(v);
    case FieldType::U32: return Within<uint32_t>(v);
    case FieldType::I64: return Within<int64_t>(v);
    case FieldType::Double:
      // Whole numbers are accepted for a double; infinities and NaN are refused.
      return v.kind == PtValue::Kind::Null || v.kind == PtValue::Kind::Integer ||
             (v.kind == PtValue::Kind::Real && std::isfinite(v.real));
    case FieldType::Text: return v.kind == PtValue::Kind::Null || v.kind == PtValue::Kind::Text;
    // A text that does not read as a date is refused here; SetValue alone would turn it into the
    // empty date without a word.
    case FieldType::Date: return v.kind == PtValue::Kind::Null || !DateOf(v).IsEmpty();
    case FieldType::Ref: return v.kind == PtValue::Kind::Null || v.kind == PtValue::Kind::Integer;
    default: return true;
  }
}

// The record an id names among the database's objects; null for none. One of another class than the field
// declares is no record of the field: with `why` given it is told there, the load fails, and `ok` turns false.
FormularDimensionMapBase* Resolve(PtBase* base, int64_t id, const FieldDesc& f, const std::string& key,
                                  std::string* why, bool& ok) {
  // The range is tested before the id is narrowed to 32 bits; 4294967297 would otherwise name
  // record 1. An id without a record is no failure: `ok` stays as it is and the caller gets null.
  if (!base || id <= 0 || id > static_cast<int64_t>(UINT32_MAX)) return nullptr;
  PtObject* obj = base->Find(static_cast<uint32_t>(id));
  if (!obj) return nullptr;
  auto* rec = dynamic_cast<FormularDimensionMapBase*>(obj);
  CRuntimeClass* want = f.elementClass ? f.elementClass() : RUNTIME_CLASS(FormularDimensionMapBase);
  if (rec && rec->IsKindOf(want)) return rec;
  // Only the first wrong record is described. The loop over a set's ids goes on after a failure,
  // and a later one must not overwrite the message.
  if (why && ok)
    *why = std::string(f.type == FieldType::Set ? "hält die Menge " : "hält die Spalte ") + key + " den Datensatz id " +
           std::to_string(id) + " der Art " + obj->GetPersistentClassName() + ", wo einer der Art " +
           want->m_lpszClassName + " stehen muss";
  ok = false;
  return nullptr;
}

// The narrowing casts lose nothing, because LoadFields has passed the value through Fits first.
// Null gives 0, false, the empty text or the empty date. References, sets and embedded parts are
// filled by LoadFields itself.
void SetValue(char* p, const FieldDesc& f, const PtValue& v) {
  switch (f.type) {
    case FieldType::Bool: As<bool>(p) = IntegerOf(v) != 0; break;
    case FieldType::U8: As<uint8_t>(p) = static_cast<uint8_t>(IntegerOf(v)); break;
    case FieldType::I16: As<int16_t>(p) = static_cast<int16_t>(IntegerOf(v)); break;
    case FieldType::U16: As<uint16_t>(p) = static_cast<uint16_t>(IntegerOf(v)); break;
    case FieldType::I32: As<int32_t>(p) = static_cast<int32_t>(IntegerOf(v)); break;
    case FieldType::U32: As<uint32_t>(p) = static_cast<uint32_t>(IntegerOf(v)); break;
    case FieldType::I64: As<int64_t>(p) = IntegerOf(v); break;
    case FieldType::Double: As<double>(p) = RealOf(v); break;
    case FieldType::Text: As<PtString>(p) = v.kind == PtValue::Kind::Text ? v.text : std::string(); break;
    case FieldType::Date: As<PtDate>(p) = DateOf(v); break;
    default: break;
  }
}

// Handles every field type, unlike SetValue, since ClearFields runs it over the whole table. An
// embedded part clears its marks along with its fields; a reference is only set to null, and the
// record it pointed to is left alone.
void ClearValue(char* p, const FieldDesc& f) {
  switch (f.type) {
    case FieldType::Bool: As<bool>(p) = false; break;
    case FieldType::U8: As<uint8_t>(p) = 0; break;
    case FieldType::I16: As<int16_t>(p) = 0; break;
    case FieldType::U16: As<uint16_t>(p) = 0; break;
    case FieldType::I32: As<int32_t>(p) = 0; break;
    case FieldType::U32: As<uint32_t>(p) = 0; break;
    case FieldType::I64: As<int64_t>(p) = 0; break;
    case FieldType::Double: As<double>(p) = 0.0; break;
    case FieldType::Text: As<PtString>(p) = ""; break;
    case FieldType::Date: As<PtDate>(p) = PtDate(); break;
    case FieldType::Embedded: As<MapBase>(p).ClearFields(); break;
    case FieldType::Ref: As<FormularDimensionMapBase*>(p) = nullptr; break;
    case FieldType::Set: As<MapSet>(p).RemoveAll(); break;
  }
}

// References and sets are copied shallowly: both records then point to the same other records. The
// default copies raw bytes, which suits only the plain numbers and bool; a new field type with a
// class of its own needs its own case.
void CopyValue(char* to, char* from, const FieldDesc& f) {
  switch (f.type) {
    case FieldType::Text: As<PtString>(to) = As<PtString>(from); break;
    case FieldType::Date: As<PtDate>(to) = As<PtDate>(from); break;
    case FieldType::Embedded: As<MapBase>(to).CopyFieldsFrom(As<MapBase>(from)); break;
    case FieldType::Ref: As<FormularDimensionMapBase*>(to) = As<FormularDimensionMapBase*>(from); break;
    case FieldType::Set: As<MapSet>(to).AssignElements(As<MapSet>(from).Elements()); break;
    default: std::memcpy(to, from, f.elemSize); break;
  }
}

}  // namespace

IMPLEMENT_DYNAMIC(MapBase, CObject)

const FieldTable& MapBase::StaticFieldTable() {
  // The empty table without a base, for a record class that declares no fields.
  static const FieldTable table(nullptr, {});
  return table;
}

// Offsets count from the MapBase part of the record, the same origin that PlatzAn and the unknown
// marks use. The loop condition calls All(), which fills m_all and m_allKeys before they are
// indexed; m_allKeys does not grow later, so the stored pointers to its entries hold.
const std::vector<FieldTable::Platz>& FieldTable::Plaetze(const MapBase& record) const {
  if (m_plaetzeBuilt) return m_plaetze;
  auto& rec = const_cast<MapBase&>(record);
  for (size_t n = 0; n < All().size(); ++n) {
    const FieldDesc* f = m_all[n];
    m_plaetze.push_back({static_cast<char*>(f->address(rec)) - reinterpret_cast<char*>(&rec),
                         f->elemSize * static_cast<size_t>(f->count), f, &m_allKeys[n]});
  }
  // PlatzAn searches by halving and needs this order; the table's own order follows the
  // declarations in the field list instead.
  std::sort(m_plaetze.begin(), m_plaetze.end(), [](const Platz& a, const Platz& b) { return a.offset < b.offset; });
  m_plaetzeBuilt = true;
  return m_plaetze;
}

const FieldTable& MapBase::GetFieldTable() const { return StaticFieldTable(); }

// The copying form of FieldKeyRef; an address that lies in no field gives the empty string.
std::string MapBase::FieldKey(const void* fieldAddress) const {
  std::string built;
  const std::string* key = FieldKeyRef(fieldAddress, built);
  return key ? *key : std::string();
}

// Finds the field whose bytes contain the address; null for an address outside the fields, and
// then `element` and `rest` stay untouched. For a double[4] at offset 40, offset 60 lies 20 bytes
// in: element 2, rest 4.
const FieldTable::Platz* MapBase::PlatzAn(const void* fieldAddress, size_t& element, size_t& rest) const {
  const auto& plaetze = GetFieldTable().Plaetze(*this);
  ptrdiff_t offset = static_cast<const char*>(fieldAddress) - reinterpret_cast<const char*>(this);
  // Finds the first place that begins behind the address, so the one before it is the only
  // candidate.
  auto it = std::upper_bound(plaetze.begin(), plaetze.end(), offset,
                             [](ptrdiff_t o, const FieldTable::Platz& p) { return o < p.offset; });
  if (it == plaetze.begin()) return nullptr;
  const FieldTable::Platz& p = *std::prev(it);
  // The address lies behind the end of the candidate, in a gap between fields or past the last
  // one.
  if (offset >= p.offset + static_cast<ptrdiff_t>(p.bytes)) return nullptr;
  element = static_cast<size_t>(offset - p.offset) / p.desc->elemSize;
  rest = static_cast<size_t>(offset - p.offset) % p.desc->elemSize;
  return &p;
}

// Valid only for a place of type Embedded; callers test the type first.
const MapBase& MapBase::TeilAn(const FieldTable::Platz& p, size_t element) const {
  return *reinterpret_cast<const MapBase*>(reinterpret_cast<const char*>(this) + p.offset +
                                           static_cast<ptrdiff_t>(element * p.desc->elemSize));
}

// The result points either into the class's shared key table or to `built`, so `built` must live
// as long as the pointer is used. Only embedded fields need a string put together. An address in
// the middle of an element still yields that element's key.
const std::string* MapBase::FieldKeyRef(const void* fieldAddress, std::string& built) const {
  size_t element = 0, rest = 0;
  const FieldTable::Platz* p = PlatzAn(fieldAddress, element, rest);
  if (!p) return nullptr;
  if (p->desc->type != FieldType::Embedded) return &(*p->keys)[element];
  // A field of an embedded part is keyed by the part and its own field ("m_objErbbaurecht.m_Erbbauzins").
  std::string inner = TeilAn(*p, element).FieldKey(fieldAddress);
  if (inner.empty()) return nullptr;
  built = (*p->keys)[element] + "." + inner;
  return &built;
}

// Looks up only the part before the first "[" or "." and returns the whole name when it has the
// right shape: "m_Miete[3]" is found as m_Miete and returned with its index. An embedded part
// needs a dot and a field behind it, since the part itself carries no mark; any other field must
// have no dot.
std::string MapBase::KeyOf(const char* fieldName) const {
  if (!fieldName) return {};
  std::string name(fieldName);
  std::string plain = name.substr(0, name.find_first_of("[."));
  const FieldDesc* f = GetFieldTable().Find(plain);
  if (!f) return {};
  size_t dot = name.find('.');
  if (dot == std::string::npos) return f->type == FieldType::Embedded ? std::string() : name;
  return f->type == FieldType::Embedded ? name : std::string();
}

// An unknown name gives the empty key, which the setters do not enter, so the answer is false.
bool MapBase::GetGetippteNullFlag(const char* fieldName) const { return m_typedZero.count(KeyOf(fieldName)) != 0; }

// A record without flags answers without looking its field up: most fields of most records carry none.
bool MapBase::GetGetippteNullFlag(const void* fieldAddress) const {
  if (m_typedZero.empty()) return false;
  std::string built;
  const std::string* key = FieldKeyRef(fieldAddress, built);
  return key && m_typedZero.count(*key) != 0;
}

// Enters the same keys as the overload by address, so a mark set one way is found the other. A
// field of an embedded part marked through the outer record goes into the outer record's set as
// "part.field", not into the part's own.
void MapBase::SetGetippteNullFlag(const char* fieldName, bool typed) {
  std::string key = KeyOf(fieldName);
  if (key.empty()) return;
  if (typed) m_typedZero.insert(key);
  else m_typedZero.erase(key);
}

void MapBase::SetGetippteNullFlag(const void* fieldAddress, bool typed) {
  // With no marks there is nothing to remove, which spares the search for the key.
  if (!typed && m_typedZero.empty()) return;
  std::string key = FieldKey(fieldAddress);
  if (key.empty()) return;
  if (typed) m_typedZero.insert(key);
  else m_typedZero.erase(key);
}

bool MapBase::IsNichtBekannt(const void* fieldAddress) const {
  // Only field elements are ever entered, so a hit needs no check of the address.
  ptrdiff_t offset = static_cast<const char*>(fieldAddress) - reinterpret_cast<const char*>(this);
  // The search needs m_notKnown sorted; SetNichtBekannt and LoadFields keep it that way.
  return std::binary_search(m_notKnown.begin(), m_notKnown.end(), offset);
}

void MapBase::SetNichtBekannt(const void* fieldAddress, bool unknown) {
  ptrdiff_t offset = static_cast<const char*>(fieldAddress) - reinterpret_cast<const char*>(this);
  // One search answers both questions: whether the mark is there, and where to insert it so that
  // the list stays sorted and without duplicates.
  auto it = std::lower_bound(m_notKnown.begin(), m_notKnown.end(), offset);
  bool gesetzt = it != m_notKnown.end() && *it == offset;
  if (gesetzt == unknown) return;
  if (!unknown) {
    m_notKnown.erase(it);
    return;
  }
  // The address is checked only when a mark is added, and one that is not the start of a field
  // element is ignored. This keeps the rule on which IsNichtBekannt relies.
  if (IstFeldelement(fieldAddress)) m_notKnown.insert(it, offset);
}

// True only for the first byte of an element (`rest` is 0), so each element has exactly one offset
// that can be marked. In an embedded part the part's own fields decide.
bool MapBase::IstFeldelement(const void* fieldAddress) const {
  size_t element = 0, rest = 0;
  const FieldTable::Platz* p = PlatzAn(fieldAddress, element, rest);
  if (!p) return false;
  if (p->desc->type != FieldType::Embedded) return rest == 0;
  return TeilAn(*p, element).IstFeldelement(fieldAddress);
}

// Turns a key from a row's flags back into an offset, the reverse of FieldKey; -1 when the class
// has no such field element.
ptrdiff_t MapBase::OffsetOf(const std::string& key) const {
  size_t punkt = key.find('.');
  std::string vorne = key.substr(0, punkt);
  for (const FieldTable::Platz& p : GetFieldTable().Plaetze(*this))
    for (size_t i = 0; i < p.keys->size(); ++i) {
      if ((*p.keys)[i] != vorne) continue;
      ptrdiff_t offset = p.offset + static_cast<ptrdiff_t>(i * p.desc->elemSize);
      if (punkt == std::string::npos) return p.desc->type == FieldType::Embedded ? -1 : offset;
      if (p.desc->type != FieldType::Embedded) return -1;
      // The rest of the key is resolved within the part and the two offsets are added: a part at
      // 200 with the field at 24 gives 224.
      ptrdiff_t innen = TeilAn(p, i).OffsetOf(key.substr(punkt + 1));
      return innen < 0 ? -1 : offset + innen;
    }
  return -1;
}

// The columns of a row as a load asks for them: a row read from its table holds them in the order of the fields,
// so each is where the last one ended; only a row of another order (an older file's) is looked up by name.
struct MapBase::RowIndex {
  // `own` is the same row as `r`, but writable. LoadStored passes it so that the row can be put
  // right in place; a plain load passes none and leaves the row unchanged.
  explicit RowIndex(const PtRow& r, PtRow* own = nullptr) : row(r), mine(own) {}
  const PtValue* Column(const PtName& name, bool reference) {
    if (next < row.columns.size() && row.columns[next].name == name) {
      // The kept row must mark its references as SaveFields does, so the mark is taken from the
      // field and not from what was read.
      if (mine) mine->columns[next].reference = reference;
      return &row.columns[next++].value;
    }
    // A miss leaves `next` where it is. If the row merely lacks this column, the next field
    // matches at `next` again; if the row has a column no field asks for, `next` stays on it and
    // the remaining fields go through byName.
    exact = false;
    if (byName.empty())
      for (const PtColumn& c : row.columns) byName.emplace(&c.name.str(), &c.value);
    // The map compares the addresses of the name strings, not their letters, so it relies on equal
    // PtNames sharing one string. Of two columns with the same name the first counts.
    auto it = byName.find(&name.str());
    return it == byName.end() ? nullptr : it->second;
  }
  // Null when the row has no such set; LoadFields then leaves the field's set empty. This does not
  // touch `exact`, as LoadStored writes the sets anew in either case.
  const std::vector<uint32_t>* Members(const std::string& field) const {
    for (const PtMembers& m : row.sets)
      if (m.field == field) return &m.members;
    return nullptr;
  }
  const PtRow& row;
  PtRow* mine;  // the row to be kept as the record's stored state, when it is
  // Columns before this position have been taken in order; LoadStored compares it with the column
  // count to notice columns left over.
  size_t next = 0;
  // Every column was where the fields expect it, as SaveFields writes it: the row's columns are the record's.
  bool exact = true;
  // Filled on the first miss only, so a row in the expected order never pays for it.
  std::unordered_map<const std::string*, const PtValue*> byName;
};

namespace {
// Whether SaveFields writes the value as it stands: a number of its kind, a text, a date in its form, a
// reference to a record there is.
bool AsSaved(const FieldDesc& f, const PtValue& v, const FormularDimensionMapBase* resolved) {
  switch (f.type) {
    // A whole number loads into a double field but would be saved as a real, so the row then has
    // to be written anew.
    case FieldType::Double: return v.kind == PtValue::Kind::Real;
    case FieldType::Text: return v.kind == PtValue::Kind::Text;
    // "2020-1-5" loads as a date but is saved as "2020-01-05"; the round trip shows the
    // difference.
    case FieldType::Date: return v == DateValue(DateOf(v));
    case FieldType::Ref: return v.kind == PtValue::Kind::Null || resolved;
    // Null in a number or bool column loads as 0 and is saved as the integer 0, so it does not
    // count as saved.
    default: return v.kind == PtValue::Kind::Integer;
  }
}
}  // namespace

// The order of the columns written here is the one RowIndex expects; a change to the walk must be
// made in LoadFields too. With `columns` false only sets and flags are written, for a row whose
// columns are kept.
void MapBase::SaveFields(PtRow& row, const std::string& prefix, bool columns) const {
  auto* self = const_cast<MapBase*>(this);
  const FieldTable& table = GetFieldTable();
  const auto& all = table.All();
  const auto& names = table.Names(prefix);
  for (size_t n = 0; n < all.size(); ++n)
    for (int i = 0; i < all[n]->count; ++i) {
      const FieldDesc* f = all[n];
      char* p = Elem(*self, *f, i);
      const PtName& name = names[n][static_cast<size_t>(i)];
      switch (f->type) {
        // An embedded part writes into the same row, its columns named "part.field" and placed
        // between those of the fields around it.
        case FieldType::Embedded: As<MapBase>(p).SaveFields(row, name.str() + ".", columns); break;
        case FieldType::Ref: {
          if (!columns) break;
          auto* r = As<FormularDimensionMapBase*>(p);
          row.columns.push_back({name, r ? PtValue::Of(int64_t{r->GetObjectId()}) : PtValue::Null(), true});
          break;
        }
        case FieldType::Set: {
          row.sets.push_back({name.str(), As<MapSet>(p).Ids()});
          break;
        }
        default:
          if (columns) row.columns.push_back({name, ValueOf(p, *f), false});
          break;
      }
    }
  if (m_typedZero.empty() && m_notKnown.empty() && m_notKnownOhneFeld.empty()) return;
  // Flags name their part without the trailing dot: the prefix "m_objTeil." becomes "m_objTeil",
  // and the record itself is the empty part.
  std::string part = prefix.empty() ? std::string() : prefix.substr(0, prefix.size() - 1);
  // Names that came with a row but match no field of the class are written back with the rest, so
  // loading and saving does not drop them.
  std::set<std::string> unbekannt(m_notKnownOhneFeld);
  for (ptrdiff_t offset : m_notKnown) unbekannt.insert(FieldKey(reinterpret_cast<const char*>(this) + offset));
  // Joins both kinds of mark so that a field with both gets one flag, not two; the set also puts
  // the flags in a fixed order.
  std::set<std::string> keys(m_typedZero);
  keys.insert(unbekannt.begin(), unbekannt.end());
  for (const std::string& k : keys) row.flags.push_back({part, k, m_typedZero.count(k) != 0, unbekannt.count(k) != 0});
}

bool MapBase::LoadFields(const PtRow& row, std::string* why) {
  RowIndex index(row);
  return LoadFields(index, std::string(), why);
}

// Loads the record and leaves `row` as SaveFields would write it, so it can stand as the record's
// stored state. On failure the row is no longer of use as that state, since it has not been
// brought into this form.
bool MapBase::LoadStored(PtRow& row, std::string& why) {
  RowIndex index(row, &row);
  if (!LoadFields(index, std::string(), &why)) return false;
  // `exact` covers the columns that were asked for; the count catches surplus columns at the end
  // of the row.
  if (index.exact && index.next == row.columns.size()) {
    // The columns stay as read; sets and flags come in the order SaveFields gives them.
    row.sets.clear();
    // SaveFields appends, so without the clearing the flags would stand in the row twice.
    row.flags.clear();
    SaveFields(row, std::string(), false);
  } else {
    // Built in a separate row because `index` still refers to the old one; after the assignment
    // below `index` must not be used again.
    PtRow saved;
    saved.className = std::move(row.className);
    saved.columns.reserve(row.columns.size());
    SaveFields(saved);
    row = std::move(saved);
  }
  return true;
}

// The walk stops at the first failure, and fields behind it keep the values they had; the marks
// are replaced all the same. Embedded parts share `index`, so the column position runs on through
// them and back out.
bool MapBase::LoadFields(RowIndex& index, const std::string& prefix, std::string* why) {
  PtBase* base = LookupBase();
  const FieldTable& table = GetFieldTable();
  const auto& all = table.All();
  const auto& names = table.Names(prefix);
  bool ok = true;
  for (size_t n = 0; ok && n < all.size(); ++n)
    for (int i = 0; ok && i < all[n]->count; ++i) {
      const FieldDesc* f = all[n];
      char* p = Elem(*this, *f, i);
      const PtName& name = names[n][static_cast<size_t>(i)];
      const std::string& key = name.str();
      if (f->type == FieldType::Embedded) {
        ok = As<MapBase>(p).LoadFields(index, key + ".", why);
      } else if (f->type == FieldType::Set) {
        std::vector<FormularDimensionMapBase*> elems;
        if (const std::vector<uint32_t>* ids = index.Members(key)) {
          elems.reserve(ids->size());
          // Ids without a record are left out, and the others keep their order.
          for (uint32_t id : *ids)
            if (auto* e = Resolve(base, id, *f, key, why, ok)) elems.push_back(e);
        }
        As<MapSet>(p).AssignElements(std::move(elems));
      } else {
        const PtValue* v = index.Column(name, f->type == FieldType::Ref);
        if (!v) {
          // A field the row has no column for gets its zero value, not what the record held
          // before.
          ClearValue(p, *f);
        } else if (!Fits(*f, *v)) {
          if (why) *why = "hält die Spalte " + key + " den Wert " + Shown(*v) + ", der nicht in das Feld passt";
          ClearValue(p, *f);
          ok = false;
        } else if (f->type == FieldType::Ref) {
          // `r` is null for a record that is not there; AsSaved then reports a difference, and
          // LoadStored writes the column as Null.
          auto* r = Resolve(base, IntegerOf(*v), *f, key, why, ok);
          As<FormularDimensionMapBase*>(p) = r;
          index.exact = index.exact && AsSaved(*f, *v, r);
        } else {
          SetValue(p, *f, *v);
          index.exact = index.exact && AsSaved(*f, *v, nullptr);
        }
      }
    }
  m_typedZero.clear();
  m_notKnown.clear();
  m_notKnownOhneFeld.clear();
  // Each part takes only the flags filed under its own name; the view cuts the dot off the prefix
  // without copying it.
  std::string_view part(prefix.data(), prefix.empty() ? 0 : prefix.size() - 1);
  for (const PtFlag& flag : index.row.flags) {
    if (flag.part != part) continue;
    if (flag.typedZero) m_typedZero.insert(flag.field);
    if (!flag.notKnown) continue;
    ptrdiff_t offset = OffsetOf(flag.field);
    // The name fits no field of this class; it is kept as text for the next save.
    if (offset < 0) m_notKnownOhneFeld.insert(flag.field);
    else m_notKnown.push_back(offset);
  }
  // The flags come in the order of the row, by name when SaveFields wrote them, where
  // "m_Miete[10]" stands before "m_Miete[2]". The searches in m_notKnown need the order of the
  // offsets, each once.
  std::sort(m_notKnown.begin(), m_notKnown.end());
  m_notKnown.erase(std::unique(m_notKnown.begin(), m_notKnown.end()), m_notKnown.end());
  return ok;
}

// Writes the saved state as text, one line for each column, set and flag. Null leaves nothing
// behind the "=", which tells it from the empty text, written as two quotation marks.
std::string MapBase::EncodeFields() const {
  PtRow row;
  SaveFields(row);
  std::string out;
  for (const PtColumn& c : row.columns) {
    out += c.name.str() + "=";
    switch (c.value.kind) {
      case PtValue::Kind::Integer: out += std::to_string(c.value.integer); break;
      case PtValue::Kind::Real: {
        char buf[40];
        // "%a" writes the double in hexadecimal without rounding, so two values that differ only
        // in the last bit give different texts.
        std::snprintf(buf, sizeof buf, "%a", c.value.real);
        out += buf;
        break;
      }
      case PtValue::Kind::Text: out += '"' + c.value.text + '"'; break;
      case PtValue::Kind::Null: break;
    }
    out += '\n';
  }
  for (const PtMembers& m : row.sets) {
    out += m.field + "=";
    for (uint32_t id : m.members) out += std::to_string(id) + ",";
    out += '\n';
  }
  for (const PtFlag& f : row.flags)
    out += "#" + f.part + "/" + f.field + "=" + (f.typedZero ? "0" : "") + (f.notKnown ? "?" : "") + '\n';
  return out;
}

void MapBase::ClearFields() {
  for (const FieldDesc* f : GetFieldTable().All())
    for (int i = 0; i < f->count; ++i) ClearValue(Elem(*this, *f, i), *f);
  // These are the record's own marks; the parts have cleared theirs through ClearValue.
  m_typedZero.clear();
  m_notKnown.clear();
  m_notKnownOhneFeld.clear();
}

void MapBase::CopyFieldsFrom(const MapBase& other) {
  // Compares the tables by address: both records must use the very same table, as the fields are
  // copied pairwise by their place in it. Otherwise nothing is copied and the caller is not told.
  if (&other == this || &other.GetFieldTable() != &GetFieldTable()) return;
  auto& src = const_cast<MapBase&>(other);
  for (const FieldDesc* f : GetFieldTable().All())
    for (int i = 0; i < f->count; ++i) CopyValue(Elem(*this, *f, i), Elem(src, *f, i), *f);
  m_typedZero = other.m_typedZero;
  // The offsets count from the start of the record, so they hold in another record with the same
  // table; addresses would not.
  m_notKnown = other.m_notKnown;
  m_notKnownOhneFeld = other.m_notKnownOhneFeld;
}
