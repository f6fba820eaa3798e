#include "records/Gebaeudeartentabelle.h"

#include <iterator>

#include "records/Rechtsstand.h"

namespace {
constexpr int kKeine = -1;

// For each row of Gebaeudearten2009 the row of Gebaeudearten2016 that is the same building. None where 2016 splits
// the type (Einfamilien- und Zweifamilienhaus into four houses, Bankgebäude by its Wohnanteil, Sporthalle by its
// fields, Industriegebäude and Warmlager into the Betriebs-, Produktions- and Lagergebäude, Einkaufsmarkt, Laden)
// or has none (Ausstellungsgebäude, Funktionsgebäude für Sportanlagen).
constexpr int kNach2016[] = {
    0,       // nothing chosen
    kKeine,  // Einfamilien- und Zweifamilienhaus
    5,       // Mietwohngrundstück
    6,       // Wohnungseigentum
    7,       // Gemischt genutzte Grundstücke
    14,      // Hochschule: Allgemein- und Berufsbildende Schulen, Hochschulen
    12,      // Saalbau: Saalbauten/Veranstaltungsgebäude
    24,      // Kur- und Heilbad: Freizeitbäder/ Kur- und Heilbäder
    10,      // Verwaltungsgebäude: Bürogebäude/Verwaltungsgebäude
    kKeine,  // Bankgebäude
    14,      // Schule
    13,      // Kindergarten
    17,      // Altenwohnheim: Alten-/Pflegeheime
    16,      // Personalwohnheim: Wohnheime/Internate
    20,      // Hotel: Beherbergungsstätten, Hotels, Verpflegungseinrichtungen
    kKeine,  // Sporthalle (Turnhalle)
    26,      // Kaufhaus, Warenhaus
    kKeine,  // Ausstellungsgebäude
    18,      // Krankenhaus: Krankenhäuser/Kliniken
    11,      // Vereinsheim: Gemeindezentren, Vereinsheime
    29,      // Parkhaus (offen): Hochgaragen als Einzelbauwerke
    29,      // Parkhaus (geschlossen): Hochgaragen als Einzelbauwerke
    30,      // Tiefgarage
    kKeine,  // Funktionsgebäude für Sportanlagen
    24,      // Hallenbad: Freizeitbäder/ Kur- und Heilbäder
    kKeine,  // Industriegebäude, Werkstätte ohne Büro- und Sozialtrakt
    kKeine,  // Industriegebäude, Werkstätte mit Büro- und Sozialtrakt
    38,      // Lagergebäude (Kaltlager): Lagergebäude ohne Mischnutzung/Kaltlager
    kKeine,  // Lagergebäude (Warmlager)
    kKeine,  // Lagergebäude (Warmlager mit Büro- und Sozialtrakt)
    kKeine,  // Einkaufsmarkt, Großmarkt, Laden
    23,      // Tennishalle
    45,      // Reitsporthalle: Reithallen
    28,      // Kleingarage freistehend: Einzelgaragen/Mehrfachgaragen
    32,      // Carport
};

// For each row of Gebaeudearten2016 the row of Gebaeudearten2009 that is the same building. None where 2009 splits
// the type (Schulen und Hochschulen, Freizeitbäder und Kurbäder, Hochgaragen into the two Parkhäuser, Betriebs- and
// Produktionsgebäude, Lagergebäude mit Mischnutzung) or has none (Tageskliniken, Autohäuser, Nutzfahrzeuggaragen,
// Museen, Theater, Sakralbauten, Friedhofsgebäude, landwirtschaftliche Mehrzweckhallen).
constexpr int kNach2009[] = {
    0,                                   // nothing chosen
    1,      1,      1,      1,           // the houses: Einfamilien- und Zweifamilienhaus
    2,                                   // Mietwohngrundstück
    3,                                   // Wohnungseigentum
    4,                                   // Gemischt genutzte Grundstücke
    9,      9,                           // Banken: Bankgebäude
    8,                                   // Bürogebäude/Verwaltungsgebäude
    19,                                  // Gemeindezentren, Vereinsheime: Vereinsheim
    6,                                   // Saalbauten: Saalbau
    11,                                  // Kindergärten
    kKeine,                              // Allgemein- und Berufsbildende Schulen, Hochschulen
    10,                                  // Sonderschulen: Schule
    13,                                  // Wohnheime/Internate: Personalwohnheim
    12,                                  // Alten-/Pflegeheime: Altenwohnheim
    18,                                  // Krankenhäuser/Kliniken
    kKeine,                              // Tageskliniken/Ärztehäuser
    14,                                  // Beherbergungsstätten, Hotels: Hotel
    15,     15,                          // Sporthallen: Sporthalle
    31,                                  // Tennishallen
    kKeine,                              // Freizeitbäder/ Kur- und Heilbäder
    30,                                  // Verbrauchermärkte: Einkaufsmarkt, Großmarkt
    16,                                  // Kauf-/Warenhäuser
    kKeine,                              // Autohäuser ohne Werkstatt
    33,                                  // Einzelgaragen/Mehrfachgaragen: Kleingarage
    kKeine,                              // Hochgaragen
    22,                                  // Tiefgaragen
    kKeine,                              // Nutzfahrzeuggaragen
    34,                                  // Carports
    kKeine, kKeine, kKeine, kKeine, kKeine,  // Betriebs-/Werkstätten, Industrie/Produktionsgebäude
    27,                                  // Lagergebäude ohne Mischnutzung/Kaltlager: Kaltlager
    kKeine, kKeine,                      // Lagergebäude mit Mischnutzung
    kKeine, kKeine, kKeine, kKeine,      // Museum, Theater, Sakralbauten, Friedhofsgebäude
    32,                                  // Reithallen: Reitsporthalle
    kKeine,                              // ehemalige landwirtschaftliche Mehrzweckhallen
};
static_assert(std::size(kNach2016) == 35 && std::size(kNach2009) == 47, "one entry for every building type");

constexpr uint32_t kLetztesHaus2016 = 4;

// The twelve sub-types of a 2016 house (Keller mit EG, Keller mit EG und OG, kein Keller mit EG, kein Keller mit EG
// und OG, each with DG ausgebaut, nicht ausgebaut, Flachdach) as the six of 2009 (mit Keller, ohne Keller, each with
// the three roofs).
uint32_t HausDetail2009(uint32_t detail2016) {
  if (detail2016 < 1 || detail2016 > 12) return 0;
  bool keller = (detail2016 - 1) / 3 < 2;
  return (keller ? 0 : 3) + (detail2016 - 1) % 3 + 1;
}

template <size_t N>
std::optional<Gebaeudeartzeile> Zeile(const int (&tabelle)[N], uint32_t art) {
  if (art >= N || tabelle[art] == kKeine) return std::nullopt;
  return Gebaeudeartzeile{static_cast<uint32_t>(tabelle[art]), 0};
}
}  // namespace

const char* OhneEntsprechung(Gebaeudeartentabelle von, Gebaeudeartentabelle nach) {
  if (von == nach || von == Gebaeudeartentabelle::Ungenannt || nach == Gebaeudeartentabelle::Ungenannt) return "";
  return nach == Gebaeudeartentabelle::Ab2016
             ? "nicht bekannt: Die Gebäudeart der Formulare bis 2015 hat unter den Gebäudearten des Rechts ab 2016 "
               "(Anlagen 22 und 24 BewG) keine Entsprechung."
             : "nicht bekannt: Die Gebäudeart der Formulare ab 2016 hat unter den Gebäudearten des Rechts bis 2015 "
               "(Anlagen 22 und 24 BewG) keine Entsprechung.";
}

Gebaeudeartentabelle GebaeudeartentabelleAm(const PtDate& stichtag) {
  return IstRechtAb(stichtag, DatumAb2016) ? Gebaeudeartentabelle::Ab2016 : Gebaeudeartentabelle::Ab2009;
}

std::optional<Gebaeudeartzeile> GebaeudeartIn(Gebaeudeartzeile zeile, Gebaeudeartentabelle von,
                                              Gebaeudeartentabelle nach) {
  if (von == nach || von == Gebaeudeartentabelle::Ungenannt || nach == Gebaeudeartentabelle::Ungenannt) return zeile;
  if (nach == Gebaeudeartentabelle::Ab2016) return Zeile(kNach2016, zeile.art);
  std::optional<Gebaeudeartzeile> z = Zeile(kNach2009, zeile.art);
  if (z && zeile.art >= 1 && zeile.art <= kLetztesHaus2016) z->detail = HausDetail2009(zeile.detail);
  return z;
}
