// The stored state of one object as the case database keeps it: a column per field element, the ordered members
// of each set, and the typed-zero and "not known" flags of its fields.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ptdb/PtName.h"

struct PtValue {
  enum class Kind : uint8_t { Null, Integer, Real, Text };
  Kind kind = Kind::Null;
  int64_t integer = 0;
  double real = 0.0;
  std::string text;

  static PtValue Null() { return {}; }
  static PtValue Of(int64_t v) { PtValue p; p.kind = Kind::Integer; p.integer = v; return p; }
  static PtValue Of(double v) { PtValue p; p.kind = Kind::Real; p.real = v; return p; }
  static PtValue Of(std::string v) { PtValue p; p.kind = Kind::Text; p.text = std::move(v); return p; }
  friend bool operator==(const PtValue&, const PtValue&) = default;
};

struct PtColumn {
  PtName name;  // the field element: "m_Ort", "m_Miete[3]", "m_objErbbaurecht.m_Ende"
  PtValue value;
  bool reference = false;  // the id of a record the object points to
  friend bool operator==(const PtColumn&, const PtColumn&) = default;
};

struct PtMembers {
  std::string field;              // the set field: "m_setGebaeude"
  std::vector<uint32_t> members;  // ids in set order
  friend bool operator==(const PtMembers&, const PtMembers&) = default;
};

struct PtFlag {
  std::string part;   // empty for the object's own flags, else the embedded part that keeps them ("m_objTeil")
  std::string field;  // the flagged field element as the keeper names it
  bool typedZero = false;
  bool notKnown = false;
  friend bool operator==(const PtFlag&, const PtFlag&) = default;
};

struct PtRow {
  std::string className;
  std::vector<PtColumn> columns;
  std::vector<PtMembers> sets;
  std::vector<PtFlag> flags;

  // Every id the object holds through a reference or a set, once per holding.
  std::vector<uint32_t> HeldIds() const {
    std::vector<uint32_t> ids;
    for (const PtColumn& c : columns)
      if (c.reference && c.value.kind == PtValue::Kind::Integer) ids.push_back(static_cast<uint32_t>(c.value.integer));
    for (const PtMembers& s : sets) ids.insert(ids.end(), s.members.begin(), s.members.end());
    return ids;
  }
  friend bool operator==(const PtRow&, const PtRow&) = default;
};
