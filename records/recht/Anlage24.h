// Anlage 24 Teil II BewG: the Regelherstellungskosten in EUR/m² BGF of the version in force on a Stichtag.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "records/recht/RechtsZeile.h"
#include "ptdb/PtDate.h"

// How a version's rows are laid out: six Baujahr groups of einfach, mittel, gehoben (RHK 2007 and 2010), or the
// five Standardstufen (NHK 2010). A row with one value holds it for every column; a 2016 row with three values
// holds Standardstufe 1 to 3, 4 and 5.
enum class Anlage24Aufbau { Baujahrgruppen, Standardstufen };
enum class Ausstattungsstandard { Einfach = 0, Mittel = 1, Gehoben = 2 };

struct Anlage24Fassung {
  PtDate m_Ab;
  const char* m_Quelle;
  Anlage24Aufbau m_Aufbau;
  std::span<const RechtsZeile<18>> m_Zeilen;
  // Rows of the version that the law folder lacks, taken from another source (m_ErgaenzungQuelle) and not checked
  // against the law; a class of m_Zeilen comes first.
  std::span<const RechtsZeile<18>> m_Ergaenzung = {};
  const char* m_ErgaenzungQuelle = nullptr;
};

// The versions from 2009, 2012 and 2016, in that order.
std::span<const Anlage24Fassung> Anlage24Fassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage24Fassung* Anlage24FassungAm(const PtDate& stichtag);

// A cell of a version with Baujahr groups, by the year of completion; nullopt where the version is laid out
// otherwise, has no such class or does not give the cell, and where the year is needed but not given (0).
std::optional<double> Anlage24Rhk(const Anlage24Fassung& fassung, const std::string& klasse, int baujahr,
                                  Ausstattungsstandard standard);
// A cell of a version with Standardstufen (1 to 5); nullopt as above.
std::optional<double> Anlage24Rhk(const Anlage24Fassung& fassung, const std::string& klasse, int standardstufe);

// The class of the table for a building type and sub-type of the forms from 2009 (a row of Gebaeudearten2009)
// and of the 2016 form (a row of Gebaeudearten2016); empty where the law gives the type no class (a
// Mietwohngrundstück, which is valued by its Ertragswert) or the sub-type is needed but not chosen.
std::string Anlage24Klasse2009(uint32_t gebaeudeart, uint32_t detail);
std::string Anlage24Klasse2016(uint32_t gebaeudeart, uint32_t detail);
// The class number that a 2016 building type names before any sub-type ("1." for the houses, "4." for
// Wohnungseigentum, "5.1" …), as the form's table of building types shows it; empty for rows 0 and 5.
const char* Anlage24Gebaeudeklasse2016(uint32_t gebaeudeart);
