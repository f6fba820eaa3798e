// The Regelherstellungskosten of the particularly valuable outdoor facilities (R B 190.5 ErbStR; not in the law
// folder, so not checked against a law text) in EUR per m² or per lfd. m, by the row of the facility
// (ORMIKAussenAnlagen::m_Bezeichnung, the rows of frame/Aussenanlagenliste.h, which shows the same figures).
#pragma once
#include <cstdint>
#include <optional>

struct AussenanlagenSatz {
  double m_Rhk2009;  // Stichtage 2009 to 2015
  double m_Rhk2016;  // from 2016, before the Baupreisindex
};

inline constexpr const char* AussenanlagenQuelle =
    "R B 190.5 ErbStR, Sätze ab 2009 und ab 2016; nicht im Gesetz, nicht am Text geprüft";
inline constexpr int AussenanlagenZeilen = 30;

// The rates of a row; nullopt for row 0 (nothing chosen) and rows outside the table.
std::optional<AussenanlagenSatz> Aussenanlagensatz(uint32_t zeile);

// The useful life of a facility: 40 years, the Schwimmbecken (rows 27 to 29) 30 years.
int AussenanlagenNutzungsdauer(uint32_t zeile);
