// The building types of the 2009 rules with their total useful life.
#pragma once
#include "records/TabellenZeile.h"
#include <cstdint>

// One row; every cell is a text, numbers included, as the forms and printouts show them.
struct Gebaeudeart2009Zeile {
  const char* m_Gebaeudeart;  // name of the building type
  const char* m_Gesamtnutzungsdauer;  // total useful life in years
};

inline constexpr int Gebaeudearten2009Zeilen = 35;

// Row 0 is the row of nothing chosen.
inline constexpr Gebaeudeart2009Zeile Gebaeudearten2009[Gebaeudearten2009Zeilen] = {
    {"", "80"},
    {"Einfamilien- und Zweifamilienhaus", "80"},
    {"Mietwohngrundstück", "80"},
    {"Wohnungseigentum", "80"},
    {"Gemischt genutzte Grundstücke (mit Wohn- und Gewerbeflächen)", "70"},
    {"Hochschule (Universität)", "70 "},
    {"Saalbau (Veranstaltungszentrum)", "70"},
    {"Kur- und Heilbad", "70"},
    {"Verwaltungsgebäude", "60"},
    {"Bankgebäude", "60"},
    {"Schule", "60"},
    {"Kindergarten (Kindertagesstätte)", "60"},
    {"Altenwohnheim", "60"},
    {"Personalwohnheim (Schwesternwohnheim)", "60"},
    {"Hotel", "60"},
    {"Sporthalle (Turnhalle)", "60"},
    {"Kaufhaus, Warenhaus", "50"},
    {"Ausstellungsgebäude", "50"},
    {"Krankenhaus", "50"},
    {"Vereinsheim (Jugendheim, Tagesstätte)", "50"},
    {"Parkhaus (offene Ausführung, Parkpaletten)", "50"},
    {"Parkhaus (geschlossene Ausführung)", "50"},
    {"Tiefgarage", "50"},
    {"Funktionsgebäude für Sportanlagen (z.B. Sanitär- und Umkleideräume)", "50"},
    {"Hallenbad", "50"},
    {"Industriegebäude, Werkstätte ohne Büro- und Sozialtrakt", "50"},
    {"Industriegebäude, Werkstätte mit Büro- und Sozialtrakt", "50"},
    {"Lagergebäude (Kaltlager)", "50"},
    {"Lagergebäude (Warmlager)", "50"},
    {"Lagergebäude (Warmlager mit Büro- und Sozialtrakt)", "50"},
    {"Einkaufsmarkt, Großmarkt, Laden", "40"},
    {"Tennishalle", "40"},
    {"Reitsporthalle", "40"},
    {"Kleingarage freistehend", "50"},
    {"Carport", "50"},
};

// The row of a stored index; an index outside the table reads as row 0.
inline constexpr const Gebaeudeart2009Zeile& Gebaeudeart2009(uint32_t index) { return TabellenZeile(Gebaeudearten2009, index); }
