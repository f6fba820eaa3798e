// The table of building types a stored type row belongs to: that of the forms from 2009 (Gebaeudearten2009, the
// law of 2009 and 2012) or that of the 2016 forms (Gebaeudearten2016, the law from 2016), and the counterpart of a
// row in the other table.
#pragma once
#include <cstdint>
#include <optional>

#include "ptdb/PtDate.h"

// The stored values of ORMIKGebaeude::m_GebaeudeartTabelle; a record stored before the field existed has none and
// is read in the table of the Stichtag's law.
enum class Gebaeudeartentabelle : uint32_t { Ungenannt = 0, Ab2009 = 2009, Ab2016 = 2016 };

// A building type with its sub-type (ORMIKGebaeude::m_Gebaeudeart, m_GebaeudeartDetail) in one table.
struct Gebaeudeartzeile {
  uint32_t art;
  uint32_t detail;
};

// The table whose types the law of the Stichtag values (the empty Stichtag: the newest).
Gebaeudeartentabelle GebaeudeartentabelleAm(const PtDate& stichtag);

// The row of table `von` as a row of table `nach`: the same row in the same table; in the other table the one type
// that is the same building, with the sub-type where both tables have it (a house of 2016 keeps its Keller and its
// roof; the 2009 sub-types do not say the storeys 2016 asks for). nullopt where `nach` has no single counterpart
// (a type that the other table splits or does not have). Row 0, nothing chosen, stays row 0.
std::optional<Gebaeudeartzeile> GebaeudeartIn(Gebaeudeartzeile zeile, Gebaeudeartentabelle von,
                                              Gebaeudeartentabelle nach);

// Why a type of table `von` is not valued by the law of table `nach`, for the printouts; empty where one table is
// not named or both are the same.
const char* OhneEntsprechung(Gebaeudeartentabelle von, Gebaeudeartentabelle nach);
