#include "kvfieldmap/MapBase.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "kvfieldmap/MapSet.h"
#include "ptdb/PtBase.h"

namespace {
// "m_Ort", "m_Miete[3]", or each index of an array of several ("m_FlaecheBaumart[2][1][3]").
std::string ElementKey(const FieldDesc& f, int i) {
  if (f.count == 1) return f.name;
  if (f.extents[0] == 0) return std::string(f.name) + "[" + std::to_string(i) + "]";
  std::string indexes;
  for (int k = static_cast<int>(f.extents.size()) - 1; k >= 0; --k) {
    int extent = f.extents[static_cast<size_t>(k)];
    if (extent == 0) continue;
    indexes = "[" + std::to_string(i % extent) + "]" + indexes;
    i /= extent;
  }
  return f.name + indexes;
}
}  // namespace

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

const std::vector<std::vector<std::string>>& FieldTable::AllKeys() const {
  All();
  return m_allKeys;
}

const FieldDesc* FieldTable::Find(const std::string& name) const {
  for (const FieldDesc& f : m_fields)
    if (name == f.name) return &f;
  return m_base ? m_base->Find(name) : nullptr;
}

namespace {

char* Elem(MapBase& rec, const FieldDesc& f, int i) {
  return static_cast<char*>(f.address(rec)) + static_cast<size_t>(i) * f.elemSize;
}

template <typename T>
T& As(char* p) { return *reinterpret_cast<T*>(p); }

// Dates as "yyyy-mm-dd" text; the empty date as no value.
PtValue DateValue(const PtDate& d) {
  if (d.IsEmpty()) return PtValue::Null();
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04u-%02u-%02u", unsigned(d.year), unsigned(d.month), unsigned(d.day));
  return PtValue::Of(std::string(buf));
}

PtDate DateOf(const PtValue& v) {
  unsigned y = 0, m = 0, d = 0;
  if (v.kind != PtValue::Kind::Text || std::sscanf(v.text.c_str(), "%u-%u-%u", &y, &m, &d) != 3 || y > 65535 ||
      m > 255 || d > 255)
    return PtDate();
  return PtDate(static_cast<uint16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d));
}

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

FormularDimensionMapBase* Resolve(PtBase* base, int64_t id) {
  if (!base || id <= 0 || id > static_cast<int64_t>(UINT32_MAX)) return nullptr;
  return dynamic_cast<FormularDimensionMapBase*>(base->Find(static_cast<uint32_t>(id)));
}

void SetValue(char* p, const FieldDesc& f, const PtValue& v, PtBase* base) {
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
    case FieldType::Ref: As<FormularDimensionMapBase*>(p) = Resolve(base, IntegerOf(v)); break;
    default: break;
  }
}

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
  static const FieldTable table(nullptr, {});
  return table;
}

const std::vector<FieldTable::Platz>& FieldTable::Plaetze(const MapBase& record) const {
  if (m_plaetzeBuilt) return m_plaetze;
  auto& rec = const_cast<MapBase&>(record);
  for (size_t n = 0; n < All().size(); ++n) {
    const FieldDesc* f = m_all[n];
    m_plaetze.push_back({static_cast<char*>(f->address(rec)) - reinterpret_cast<char*>(&rec),
                         f->elemSize * static_cast<size_t>(f->count), f, &m_allKeys[n]});
  }
  std::sort(m_plaetze.begin(), m_plaetze.end(), [](const Platz& a, const Platz& b) { return a.offset < b.offset; });
  m_plaetzeBuilt = true;
  return m_plaetze;
}

const FieldTable& MapBase::GetFieldTable() const { return StaticFieldTable(); }

std::string MapBase::FieldKey(const void* fieldAddress) const {
  std::string built;
  const std::string* key = FieldKeyRef(fieldAddress, built);
  return key ? *key : std::string();
}

const FieldTable::Platz* MapBase::PlatzAn(const void* fieldAddress, size_t& element, size_t& rest) const {
  const auto& plaetze = GetFieldTable().Plaetze(*this);
  ptrdiff_t offset = static_cast<const char*>(fieldAddress) - reinterpret_cast<const char*>(this);
  auto it = std::upper_bound(plaetze.begin(), plaetze.end(), offset,
                             [](ptrdiff_t o, const FieldTable::Platz& p) { return o < p.offset; });
  if (it == plaetze.begin()) return nullptr;
  const FieldTable::Platz& p = *std::prev(it);
  if (offset >= p.offset + static_cast<ptrdiff_t>(p.bytes)) return nullptr;
  element = static_cast<size_t>(offset - p.offset) / p.desc->elemSize;
  rest = static_cast<size_t>(offset - p.offset) % p.desc->elemSize;
  return &p;
}

const MapBase& MapBase::TeilAn(const FieldTable::Platz& p, size_t element) const {
  return *reinterpret_cast<const MapBase*>(reinterpret_cast<const char*>(this) + p.offset +
                                           static_cast<ptrdiff_t>(element * p.desc->elemSize));
}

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

bool MapBase::GetGetippteNullFlag(const char* fieldName) const { return m_typedZero.count(KeyOf(fieldName)) != 0; }

// A record without flags answers without looking its field up: most fields of most records carry none.
bool MapBase::GetGetippteNullFlag(const void* fieldAddress) const {
  if (m_typedZero.empty()) return false;
  std::string built;
  const std::string* key = FieldKeyRef(fieldAddress, built);
  return key && m_typedZero.count(*key) != 0;
}

void MapBase::SetGetippteNullFlag(const char* fieldName, bool typed) {
  std::string key = KeyOf(fieldName);
  if (key.empty()) return;
  if (typed) m_typedZero.insert(key);
  else m_typedZero.erase(key);
}

void MapBase::SetGetippteNullFlag(const void* fieldAddress, bool typed) {
  if (!typed && m_typedZero.empty()) return;
  std::string key = FieldKey(fieldAddress);
  if (key.empty()) return;
  if (typed) m_typedZero.insert(key);
  else m_typedZero.erase(key);
}

bool MapBase::IsNichtBekannt(const void* fieldAddress) const {
  // Only field elements are ever entered, so a hit needs no check of the address.
  ptrdiff_t offset = static_cast<const char*>(fieldAddress) - reinterpret_cast<const char*>(this);
  return std::binary_search(m_notKnown.begin(), m_notKnown.end(), offset);
}

void MapBase::SetNichtBekannt(const void* fieldAddress, bool unknown) {
  ptrdiff_t offset = static_cast<const char*>(fieldAddress) - reinterpret_cast<const char*>(this);
  auto it = std::lower_bound(m_notKnown.begin(), m_notKnown.end(), offset);
  bool gesetzt = it != m_notKnown.end() && *it == offset;
  if (gesetzt == unknown) return;
  if (!unknown) {
    m_notKnown.erase(it);
    return;
  }
  if (IstFeldelement(fieldAddress)) m_notKnown.insert(it, offset);
}

bool MapBase::IstFeldelement(const void* fieldAddress) const {
  size_t element = 0, rest = 0;
  const FieldTable::Platz* p = PlatzAn(fieldAddress, element, rest);
  if (!p) return false;
  if (p->desc->type != FieldType::Embedded) return rest == 0;
  return TeilAn(*p, element).IstFeldelement(fieldAddress);
}

ptrdiff_t MapBase::OffsetOf(const std::string& key) const {
  size_t punkt = key.find('.');
  std::string vorne = key.substr(0, punkt);
  for (const FieldTable::Platz& p : GetFieldTable().Plaetze(*this))
    for (size_t i = 0; i < p.keys->size(); ++i) {
      if ((*p.keys)[i] != vorne) continue;
      ptrdiff_t offset = p.offset + static_cast<ptrdiff_t>(i * p.desc->elemSize);
      if (punkt == std::string::npos) return p.desc->type == FieldType::Embedded ? -1 : offset;
      if (p.desc->type != FieldType::Embedded) return -1;
      ptrdiff_t innen = TeilAn(p, i).OffsetOf(key.substr(punkt + 1));
      return innen < 0 ? -1 : offset + innen;
    }
  return -1;
}

// The columns of a row by name, built once per load.
struct MapBase::RowIndex {
  explicit RowIndex(const PtRow& row) {
    for (const PtColumn& c : row.columns) columns.emplace(c.name, &c.value);
    for (const PtMembers& s : row.sets) sets.emplace(s.field, &s.members);
    for (const PtFlag& f : row.flags) flags[f.part].push_back(&f);
  }
  std::unordered_map<std::string, const PtValue*> columns;
  std::unordered_map<std::string, const std::vector<uint32_t>*> sets;
  std::unordered_map<std::string, std::vector<const PtFlag*>> flags;
};

void MapBase::SaveFields(PtRow& row, const std::string& prefix) const {
  auto* self = const_cast<MapBase*>(this);
  const FieldTable& table = GetFieldTable();
  const auto& all = table.All();
  const auto& allKeys = table.AllKeys();
  for (size_t n = 0; n < all.size(); ++n)
    for (int i = 0; i < all[n]->count; ++i) {
      const FieldDesc* f = all[n];
      char* p = Elem(*self, *f, i);
      const std::string& own = allKeys[n][static_cast<size_t>(i)];
      std::string key = prefix.empty() ? own : prefix + own;
      switch (f->type) {
        case FieldType::Embedded: As<MapBase>(p).SaveFields(row, key + "."); break;
        case FieldType::Ref: {
          auto* r = As<FormularDimensionMapBase*>(p);
          row.columns.push_back({std::move(key), r ? PtValue::Of(int64_t{r->GetObjectId()}) : PtValue::Null(), true});
          break;
        }
        case FieldType::Set: {
          PtMembers m{std::move(key), {}};
          for (auto* e : As<MapSet>(p).Elements()) m.members.push_back(e->GetObjectId());
          row.sets.push_back(std::move(m));
          break;
        }
        default: row.columns.push_back({std::move(key), ValueOf(p, *f), false}); break;
      }
    }
  std::string part = prefix.empty() ? std::string() : prefix.substr(0, prefix.size() - 1);
  std::set<std::string> unbekannt(m_notKnownOhneFeld);
  for (ptrdiff_t offset : m_notKnown) unbekannt.insert(FieldKey(reinterpret_cast<const char*>(this) + offset));
  std::set<std::string> keys(m_typedZero);
  keys.insert(unbekannt.begin(), unbekannt.end());
  for (const std::string& k : keys) row.flags.push_back({part, k, m_typedZero.count(k) != 0, unbekannt.count(k) != 0});
}

void MapBase::LoadFields(const PtRow& row) { LoadFields(RowIndex(row), std::string()); }

void MapBase::LoadFields(const RowIndex& index, const std::string& prefix) {
  PtBase* base = LookupBase();
  const FieldTable& table = GetFieldTable();
  const auto& all = table.All();
  const auto& allKeys = table.AllKeys();
  std::string prefixed;
  for (size_t n = 0; n < all.size(); ++n)
    for (int i = 0; i < all[n]->count; ++i) {
      const FieldDesc* f = all[n];
      char* p = Elem(*this, *f, i);
      const std::string& own = allKeys[n][static_cast<size_t>(i)];
      if (!prefix.empty()) prefixed = prefix + own;
      const std::string& key = prefix.empty() ? own : prefixed;
      if (f->type == FieldType::Embedded) {
        As<MapBase>(p).LoadFields(index, key + ".");
      } else if (f->type == FieldType::Set) {
        std::vector<FormularDimensionMapBase*> elems;
        auto it = index.sets.find(key);
        if (it != index.sets.end())
          for (uint32_t id : *it->second)
            if (auto* e = Resolve(base, id)) elems.push_back(e);
        As<MapSet>(p).AssignElements(std::move(elems));
      } else {
        auto it = index.columns.find(key);
        if (it == index.columns.end()) ClearValue(p, *f);
        else SetValue(p, *f, *it->second, base);
      }
    }
  m_typedZero.clear();
  m_notKnown.clear();
  m_notKnownOhneFeld.clear();
  auto it = index.flags.find(prefix.empty() ? std::string() : prefix.substr(0, prefix.size() - 1));
  if (it == index.flags.end()) return;
  for (const PtFlag* flag : it->second) {
    if (flag->typedZero) m_typedZero.insert(flag->field);
    if (!flag->notKnown) continue;
    ptrdiff_t offset = OffsetOf(flag->field);
    if (offset < 0) m_notKnownOhneFeld.insert(flag->field);
    else m_notKnown.push_back(offset);
  }
  std::sort(m_notKnown.begin(), m_notKnown.end());
  m_notKnown.erase(std::unique(m_notKnown.begin(), m_notKnown.end()), m_notKnown.end());
}

std::string MapBase::EncodeFields() const {
  PtRow row;
  SaveFields(row);
  std::string out;
  for (const PtColumn& c : row.columns) {
    out += c.name + "=";
    switch (c.value.kind) {
      case PtValue::Kind::Integer: out += std::to_string(c.value.integer); break;
      case PtValue::Kind::Real: {
        char buf[40];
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
  m_typedZero.clear();
  m_notKnown.clear();
  m_notKnownOhneFeld.clear();
}

void MapBase::CopyFieldsFrom(const MapBase& other) {
  if (&other == this || &other.GetFieldTable() != &GetFieldTable()) return;
  auto& src = const_cast<MapBase&>(other);
  for (const FieldDesc* f : GetFieldTable().All())
    for (int i = 0; i < f->count; ++i) CopyValue(Elem(*this, *f, i), Elem(src, *f, i), *f);
  m_typedZero = other.m_typedZero;
  m_notKnown = other.m_notKnown;
  m_notKnownOhneFeld = other.m_notKnownOhneFeld;
}
