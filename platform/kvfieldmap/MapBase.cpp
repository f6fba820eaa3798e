#include "kvfieldmap/MapBase.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "kvfieldmap/MapSet.h"
#include "ptdb/PtBase.h"

std::vector<const FieldDesc*> FieldTable::All() const {
  std::vector<const FieldDesc*> out = m_base ? m_base->All() : std::vector<const FieldDesc*>{};
  for (const FieldDesc& f : m_fields) out.push_back(&f);
  return out;
}

const FieldDesc* FieldTable::Find(const std::string& name) const {
  for (const FieldDesc& f : m_fields)
    if (name == f.name) return &f;
  return m_base ? m_base->Find(name) : nullptr;
}

namespace {

std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) { out += s[i]; continue; }
    ++i;
    out += s[i] == 'n' ? '\n' : s[i];
  }
  return out;
}

std::string ElementKey(const FieldDesc& f, int i) {
  return f.count == 1 ? std::string(f.name) : std::string(f.name) + "[" + std::to_string(i) + "]";
}

char* Elem(MapBase& rec, const FieldDesc& f, int i) {
  return static_cast<char*>(f.address(rec)) + static_cast<size_t>(i) * f.elemSize;
}

template <typename T>
T& As(char* p) { return *reinterpret_cast<T*>(p); }

std::string EncodeValue(char* p, const FieldDesc& f) {
  switch (f.type) {
    case FieldType::Bool: return As<bool>(p) ? "1" : "0";
    case FieldType::U8: return std::to_string(As<uint8_t>(p));
    case FieldType::I16: return std::to_string(As<int16_t>(p));
    case FieldType::U16: return std::to_string(As<uint16_t>(p));
    case FieldType::I32: return std::to_string(As<int32_t>(p));
    case FieldType::U32: return std::to_string(As<uint32_t>(p));
    case FieldType::I64: return std::to_string(As<int64_t>(p));
    case FieldType::Double: {
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.17g", As<double>(p));
      return buf;
    }
    case FieldType::Text: return Escape(As<PtString>(p).str());
    case FieldType::Date: {
      const PtDate& d = As<PtDate>(p);
      return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
    }
    case FieldType::Embedded: return Escape(As<MapBase>(p).EncodeFields());
    case FieldType::Ref: {
      auto* r = As<FormularDimensionMapBase*>(p);
      return std::to_string(r ? r->GetObjectId() : 0);
    }
    case FieldType::Set: {
      std::string ids;
      for (auto* e : As<MapSet>(p).Elements()) ids += (ids.empty() ? "" : ",") + std::to_string(e->GetObjectId());
      return ids;
    }
  }
  return {};
}

FormularDimensionMapBase* Resolve(PtBase* base, unsigned long id) {
  if (!base || id == 0) return nullptr;
  return dynamic_cast<FormularDimensionMapBase*>(base->Find(static_cast<uint32_t>(id)));
}

void DecodeValue(char* p, const FieldDesc& f, const std::string& v, PtBase* base) {
  long long n = std::strtoll(v.c_str(), nullptr, 10);
  switch (f.type) {
    case FieldType::Bool: As<bool>(p) = n != 0; break;
    case FieldType::U8: As<uint8_t>(p) = static_cast<uint8_t>(n); break;
    case FieldType::I16: As<int16_t>(p) = static_cast<int16_t>(n); break;
    case FieldType::U16: As<uint16_t>(p) = static_cast<uint16_t>(n); break;
    case FieldType::I32: As<int32_t>(p) = static_cast<int32_t>(n); break;
    case FieldType::U32: As<uint32_t>(p) = static_cast<uint32_t>(std::strtoull(v.c_str(), nullptr, 10)); break;
    case FieldType::I64: As<int64_t>(p) = static_cast<int64_t>(n); break;
    case FieldType::Double: As<double>(p) = std::strtod(v.c_str(), nullptr); break;
    case FieldType::Text: As<PtString>(p) = Unescape(v); break;
    case FieldType::Date: {
      unsigned y = 0, m = 0, d = 0;
      std::sscanf(v.c_str(), "%u-%u-%u", &y, &m, &d);
      As<PtDate>(p) = PtDate(static_cast<uint16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d));
      break;
    }
    case FieldType::Embedded: As<MapBase>(p).DecodeFields(Unescape(v)); break;
    case FieldType::Ref: As<FormularDimensionMapBase*>(p) = Resolve(base, std::strtoul(v.c_str(), nullptr, 10)); break;
    case FieldType::Set: {
      std::vector<FormularDimensionMapBase*> elems;
      std::stringstream ss(v);
      for (std::string id; std::getline(ss, id, ',');)
        if (auto* e = Resolve(base, std::strtoul(id.c_str(), nullptr, 10))) elems.push_back(e);
      As<MapSet>(p).AssignElements(std::move(elems));
      break;
    }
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

std::string JoinKeys(const std::set<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) out += (out.empty() ? "" : ",") + k;
  return out;
}

std::set<std::string> SplitKeys(const std::string& s) {
  std::set<std::string> out;
  std::stringstream ss(s);
  for (std::string k; std::getline(ss, k, ',');)
    if (!k.empty()) out.insert(k);
  return out;
}

}  // namespace

IMPLEMENT_DYNAMIC(MapBase, CObject)

const FieldTable& MapBase::StaticFieldTable() {
  static const FieldTable table(nullptr, {});
  return table;
}

const FieldTable& MapBase::GetFieldTable() const { return StaticFieldTable(); }

std::string MapBase::FieldKey(const void* fieldAddress) const {
  auto* self = const_cast<MapBase*>(this);
  auto* a = static_cast<const char*>(fieldAddress);
  for (const FieldDesc* f : GetFieldTable().All()) {
    auto* first = static_cast<const char*>(f->address(*self));
    size_t bytes = f->elemSize * static_cast<size_t>(f->count);
    if (a < first || a >= first + bytes) continue;
    int element = static_cast<int>(static_cast<size_t>(a - first) / f->elemSize);
    if (f->type != FieldType::Embedded) return ElementKey(*f, element);
    // A field of an embedded part is keyed by the part and its own field ("m_objErbbaurecht.m_Erbbauzins").
    auto* part = reinterpret_cast<const MapBase*>(first + static_cast<size_t>(element) * f->elemSize);
    std::string inner = part->FieldKey(fieldAddress);
    return inner.empty() ? std::string() : ElementKey(*f, element) + "." + inner;
  }
  return {};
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

bool MapBase::GetGetippteNullFlag(const void* fieldAddress) const {
  return m_typedZero.count(FieldKey(fieldAddress)) != 0;
}

void MapBase::SetGetippteNullFlag(const char* fieldName, bool typed) {
  std::string key = KeyOf(fieldName);
  if (key.empty()) return;
  if (typed) m_typedZero.insert(key);
  else m_typedZero.erase(key);
}

void MapBase::SetGetippteNullFlag(const void* fieldAddress, bool typed) {
  std::string key = FieldKey(fieldAddress);
  if (key.empty()) return;
  if (typed) m_typedZero.insert(key);
  else m_typedZero.erase(key);
}

bool MapBase::IsNichtBekannt(const void* fieldAddress) const { return m_notKnown.count(FieldKey(fieldAddress)) != 0; }

void MapBase::SetNichtBekannt(const void* fieldAddress, bool unknown) {
  std::string key = FieldKey(fieldAddress);
  if (key.empty()) return;
  if (unknown) m_notKnown.insert(key);
  else m_notKnown.erase(key);
}

std::string MapBase::EncodeFields() const {
  auto* self = const_cast<MapBase*>(this);
  std::string out;
  for (const FieldDesc* f : GetFieldTable().All())
    for (int i = 0; i < f->count; ++i) out += ElementKey(*f, i) + "=" + EncodeValue(Elem(*self, *f, i), *f) + "\n";
  out += "#typedzero=" + JoinKeys(m_typedZero) + "\n";
  out += "#notknown=" + JoinKeys(m_notKnown) + "\n";
  return out;
}

void MapBase::DecodeFields(const std::string& encoded) {
  std::map<std::string, std::string> values;
  std::stringstream ss(encoded);
  for (std::string line; std::getline(ss, line);) {
    size_t eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  PtBase* base = LookupBase();
  for (const FieldDesc* f : GetFieldTable().All())
    for (int i = 0; i < f->count; ++i) {
      auto it = values.find(ElementKey(*f, i));
      char* p = Elem(*this, *f, i);
      if (it == values.end()) ClearValue(p, *f);
      else DecodeValue(p, *f, it->second, base);
    }
  m_typedZero = SplitKeys(values["#typedzero"]);
  m_notKnown = SplitKeys(values["#notknown"]);
}

void MapBase::ClearFields() {
  for (const FieldDesc* f : GetFieldTable().All())
    for (int i = 0; i < f->count; ++i) ClearValue(Elem(*this, *f, i), *f);
  m_typedZero.clear();
  m_notKnown.clear();
}

void MapBase::CopyFieldsFrom(const MapBase& other) {
  if (&other == this || &other.GetFieldTable() != &GetFieldTable()) return;
  auto& src = const_cast<MapBase&>(other);
  for (const FieldDesc* f : GetFieldTable().All())
    for (int i = 0; i < f->count; ++i) CopyValue(Elem(*this, *f, i), Elem(src, *f, i), *f);
  m_typedZero = other.m_typedZero;
  m_notKnown = other.m_notKnown;
}
