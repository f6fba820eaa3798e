// The field table of a record class: every persistent field once, with name, type and member.
#pragma once
#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>
#include "mfc/CObject.h"
#include "ptdb/PtDate.h"
#include "ptdb/PtName.h"
#include "ptdb/PtString.h"

class MapBase;
class MapSet;
class FormularDimensionMapBase;

enum class FieldType { Bool, U8, I16, U16, I32, U32, I64, Double, Text, Date, Embedded, Ref, Set };

struct FieldDesc {
  const char* name;
  FieldType type;
  int count;        // elements of an array field, 1 for a single value
  size_t elemSize;  // bytes between two elements
  void* (*address)(MapBase&);
  // The record class a reference points to or a set holds; null for other fields.
  CRuntimeClass* (*elementClass)() = nullptr;
  // The extents of an array of several indexes ({4, 3, 11} for double[4][3][11]); all 0 for a single value or an
  // array of one index.
  std::array<int, 3> extents{};
};

class FieldTable {
 public:
  FieldTable(const FieldTable* base, std::initializer_list<FieldDesc> fields) : m_base(base), m_fields(fields) {}
  const FieldTable* Base() const { return m_base; }
  const std::vector<FieldDesc>& Own() const { return m_fields; }
  // All fields of the class, base class fields first; built on first use, once per class.
  const std::vector<const FieldDesc*>& All() const;
  // The keys of each field's elements ("m_Ort", or "m_Miete[0]" ... for an array), in the order of All().
  const std::vector<std::vector<std::string>>& AllKeys() const;
  // The same keys as the case database names its columns, each with `prefix` before it (an embedded part's
  // "m_objTeil."); built once per class and prefix.
  const std::vector<std::vector<PtName>>& Names(const std::string& prefix) const;
  const FieldDesc* Find(const std::string& name) const;

  // Where each field lies in a record of the class, by its offset from the record, with the key of each element.
  struct Platz {
    ptrdiff_t offset;
    size_t bytes;
    const FieldDesc* desc;
    const std::vector<std::string>* keys;  // the field's entry of AllKeys()
  };
  // The places sorted by offset: built once per class, from the first record of it asked about (the offsets are
  // the same in every record of a class).
  const std::vector<Platz>& Plaetze(const MapBase& record) const;

 private:
  const FieldTable* m_base;
  std::vector<FieldDesc> m_fields;
  mutable std::vector<const FieldDesc*> m_all;
  mutable std::vector<std::vector<std::string>> m_allKeys;
  mutable bool m_allBuilt = false;
  mutable std::vector<std::vector<PtName>> m_names;
  mutable bool m_namesBuilt = false;
  mutable std::map<std::string, std::vector<std::vector<PtName>>, std::less<>> m_prefixed;
  mutable std::vector<Platz> m_plaetze;
  mutable bool m_plaetzeBuilt = false;
};

namespace fieldmap_detail {
template <typename M>
struct MemberOf;
template <typename C, typename T>
struct MemberOf<T C::*> {
  using Class = C;
  using Type = T;
};

template <typename E>
constexpr FieldType TypeOf() {
  if constexpr (std::is_same_v<E, bool>) return FieldType::Bool;
  else if constexpr (std::is_same_v<E, uint8_t>) return FieldType::U8;
  else if constexpr (std::is_same_v<E, int16_t>) return FieldType::I16;
  else if constexpr (std::is_same_v<E, uint16_t>) return FieldType::U16;
  else if constexpr (std::is_same_v<E, int32_t>) return FieldType::I32;
  else if constexpr (std::is_same_v<E, uint32_t>) return FieldType::U32;
  else if constexpr (std::is_same_v<E, int64_t>) return FieldType::I64;
  else if constexpr (std::is_same_v<E, double>) return FieldType::Double;
  else if constexpr (std::is_same_v<E, PtString>) return FieldType::Text;
  else if constexpr (std::is_same_v<E, PtDate>) return FieldType::Date;
  else if constexpr (std::is_pointer_v<E>) {
    static_assert(std::is_base_of_v<FormularDimensionMapBase, std::remove_pointer_t<E>>, "a reference field points to a record");
    return FieldType::Ref;
  } else if constexpr (std::is_base_of_v<MapSet, E>) return FieldType::Set;
  else {
    static_assert(std::is_base_of_v<MapBase, E>, "unsupported field type");
    return FieldType::Embedded;
  }
}

template <typename E>
constexpr auto ElementClassOf() -> CRuntimeClass* (*)() {
  if constexpr (std::is_pointer_v<E>) return &std::remove_pointer_t<E>::GetThisClass;
  else if constexpr (requires { typename E::Element; }) return &E::Element::GetThisClass;
  else return nullptr;
}
}  // namespace fieldmap_detail

template <auto Member>
FieldDesc MapField(const char* name) {
  using Info = fieldmap_detail::MemberOf<decltype(Member)>;
  using T = typename Info::Type;
  using E = std::remove_all_extents_t<T>;
  static_assert(std::rank_v<T> <= 3, "a field has at most three indexes");
  std::array<int, 3> extents{};
  if constexpr (std::rank_v<T> > 1)
    extents = {static_cast<int>(std::extent_v<T, 0>), static_cast<int>(std::extent_v<T, 1>),
               static_cast<int>(std::extent_v<T, 2>)};
  return FieldDesc{name,
                   fieldmap_detail::TypeOf<E>(),
                   static_cast<int>(sizeof(T) / sizeof(E)),
                   sizeof(E),
                   [](MapBase& b) -> void* { return &(static_cast<typename Info::Class&>(b).*Member); },
                   fieldmap_detail::ElementClassOf<E>(),
                   extents};
}

// One row of a field table: MAP_FIELD(ORMIKBBW2, m_Ort).
#define MAP_FIELD(cls, member) MapField<&cls::member>(#member)
