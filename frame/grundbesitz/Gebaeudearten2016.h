// The building types of the 2016 rules with their total useful life and building-class number.
#pragma once
#include "records/TabellenZeile.h"
#include <cstdint>

// One row; every cell is a text, numbers included, as the forms and printouts show them.
struct Gebaeudeart2016Zeile {
  const char* m_Gebaeudeart;  // name of the building type
  const char* m_Gesamtnutzungsdauer;  // total useful life in years
  const char* m_Gebaeudeklasse;  // building class in the table of standard construction costs
};

inline constexpr int Gebaeudearten2016Zeilen = 47;

// Row 0 is the row of nothing chosen.
inline constexpr Gebaeudeart2016Zeile Gebaeudearten2016[Gebaeudearten2016Zeilen] = {
    {"", "70", ""},
    {"freistehendes Einfamilienhaus", "70", "1."},
    {"freistehendes Zweifamilienhaus", "70", "1."},
    {"Doppel-/Reihenendhaus", "70", "2."},
    {"Reihenmittelhaus", "70", "3."},
    {"Mietwohngrundstück", "70", ""},
    {"Wohnungseigentum", "70", "4."},
    {"Gemischt genutzte Grundstücke (Wohnhäuser mit Mischnutzung)", "70", "5.1"},
    {"Banken und ähnliche Geschäftshäuser (mit Wohnanteil) ", "60", "5.2"},
    {"Banken und ähnliche Geschäftshäuser (ohne Wohnanteil)", "60", "5.3"},
    {"Bürogebäude/Verwaltungsgebäude", "60", "6.1"},
    {"Gemeindezentren, Vereinsheime", "40", "7.1"},
    {"Saalbauten/Veranstaltungsgebäude", "40", "7.2"},
    {"Kindergärten (Kindertagesstätte)", "50", "8.1"},
    {"Allgemein- und Berufsbildende Schulen, Hochschulen", "50", "8.2"},
    {"Sonderschulen", "50", "8.3"},
    {"Wohnheime/Internate", "50", "9.1"},
    {"Alten-/Pflegeheime", "50", "9.2"},
    {"Krankenhäuser/Kliniken", "40", "10.1"},
    {"Tageskliniken/Ärztehäuser", "40", "10.2"},
    {"Beherbergungsstätten, Hotels, Verpflegungseinrichtungen", "40", "11.1"},
    {"Sporthallen (Einfeldhallen)", "40", "12.1"},
    {"Sporthallen (Dreifeldhallen/Mehrzweckhallen)", "40", "12.2"},
    {"Tennishallen", "40", "12.3"},
    {"Freizeitbäder/ Kur- und Heilbäder", "40", "12.4"},
    {"Verbrauchermärkte", "30", "13.1"},
    {"Kauf-/Warenhäuser", "50", "13.2"},
    {"Autohäuser ohne Werkstatt", "30", "13.3"},
    {"Einzelgaragen/Mehrfachgaragen", "60", "14.1"},
    {"Hochgaragen als Einzelbauwerke", "40", "14.2"},
    {"Tiefgaragen als Einzelbauwerke", "40", "14.3"},
    {"Nutzfahrzeuggaragen als Einzelbauwerke", "40", "14.4"},
    {"Carports", "40", "14.5"},
    {"Betriebs-/Werkstätten, eingeschossig", "40", "15.1"},
    {"Betriebs-/Werkstätten, mehrgeschossig, ohne Hallenanteil", "40", "15.2"},
    {"Betriebs-/Werkstätten, mehrgeschossig, hoher Hallenanteil", "40", "15.3"},
    {"Industrie/Produktionsgebäude, Massivbauweise", "40", "15.4"},
    {"Industrie/Produktionsgebäude, überwiegend Skelettbauweise", "40", "15.5"},
    {"Lagergebäude ohne Mischnutzung/Kaltlager", "40", "16.1"},
    {"Lagergebäude mit bis zu 25% Mischnutzung", "40", "16.2"},
    {"Lagergebäude mit mehr als 25% Mischnutzung", "40", "16.3"},
    {"Museum", "70", "17.1"},
    {"Theater", "70", "17.2"},
    {"Sakralbauten", "70", "17.3"},
    {"Friedhofsgebäude", "70", "17.4"},
    {"Reithallen", "30", "18.1"},
    {"ehemalige landwirtschaftliche Mehrzweckhallen, u.Ä.", "30", "18.2"},
};

// The row of a stored index; an index outside the table reads as row 0.
inline constexpr const Gebaeudeart2016Zeile& Gebaeudeart2016(uint32_t index) { return TabellenZeile(Gebaeudearten2016, index); }
