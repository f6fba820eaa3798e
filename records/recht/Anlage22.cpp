/*
 * Turns a building type number into years of useful life. The number picks a text from kZeilen2009
 * or kZeilen2016, and that text is the key by which the row of the matching version is found. The
 * two lookups take no Stichtag, so the caller must choose the one that fits the numbering of its
 * building type.
 */
#include "records/recht/Anlage22.h"

#include <iterator>

#include "records/Rechtsstand.h"
#include "records/TabellenZeile.h"
#include "records/recht/Anlage22Daten.h"
#include "records/recht/Fassung.h"

namespace {
// The positions count: Gesamtnutzungsdauer2009 reads entry 0 and Gesamtnutzungsdauer2016 entry 1,
// so a version put in front or between would give them the wrong table.
const Anlage22Fassung kFassungen[] = {
    {DatumAb2009, "Anlage 22 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3069", Anlage22Text2009},
    {DatumAb2016, "Anlage 22 BewG, BGBl. I 2015 S. 1846; § 265 Abs. 10 BewG", Anlage22Text2016},
};

// The row of Anlage 22 for each building type of Gebaeudearten2009 (rows 1 to 32 in the law's order; 33 and 34 are
// the garages of Anlage 24 Nr. 4).
const char* const kZeilen2009[] = {
    nullptr,
    "Einfamilien- und Zweifamilienhäuser",
    "Mietwohngrundstücke",
    "Wohnungseigentum",
    "Gemischt genutzte Grundstücke (mit Wohn- und Gewerbeflächen)",
    "Hochschulen (Universitäten)",
    "Saalbauten (Veranstaltungszentren)",
    "Kur- und Heilbäder",
    "Verwaltungsgebäude",
    "Bankgebäude",
    "Schulen",
    "Kindergärten (Kindertagesstätten)",
    "Altenwohnheime",
    "Personalwohnheime (Schwesternwohnheime)",
    "Hotels",
    "Sporthallen (Turnhallen)",
    "Kaufhäuser, Warenhäuser",
    "Ausstellungsgebäude",
    "Krankenhäuser",
    "Vereinsheime (Jugendheime, Tagesstätten)",
    "Parkhäuser (offene Ausführung, Parkpaletten)",
    "Parkhäuser (geschlossene Ausführung)",
    "Tiefgaragen",
    "Funktionsgebäude für Sportanlagen (z.B. Sanitär- und Umkleideräume)",
    "Hallenbäder",
    "Industriegebäude, Werkstätten ohne Büro- und Sozialtrakt",
    "Industriegebäude, Werkstätten mit Büro- und Sozialtrakt",
    "Lagergebäude (Kaltlager)",
    "Lagergebäude (Warmlager)",
    "Lagergebäude (Warmlager mit Büro- und Sozialtrakt)",
    "Einkaufsmärkte, Großmärkte, Läden",
    "Tennishallen",
    "Reitsporthallen",
};
// These two numbers lie just past the end of kZeilen2009, whose last index is 32.
constexpr uint32_t kKleingarage2009 = 33, kCarport2009 = 34;

// The row of Anlage 22 (2016) for each building type of Gebaeudearten2016.
const char* const kHaeuser = "Ein- und Zweifamilienhäuser";
const char* const kBanken = "Banken und ähnliche Geschäftshäuser";
const char* const kGemeinde = "Gemeindezentren, Saalbauten/Veranstaltungsgebäude, Vereinsheime";
const char* const kSchulen =
    "Kindergärten (Kindertagesstätten), Allgemeinbildende und Berufsbildende Schulen, Hochschulen, Sonderschulen";
const char* const kHeime = "Wohnheime/Internate, Alten-/Pflegeheime";
const char* const kKliniken = "Krankenhäuser, Tageskliniken, Ärztehäuser";
const char* const kSport = "Sport-/Tennishallen, Freizeitbäder/Kur- und Heilbäder";
// Serves the types 25 and 27; the Kauf-/Warenhäuser stand between them as 26 with a row of their
// own.
const char* const kMaerkte = "Verbrauchermärkte, Autohäuser";
// Like its neighbours this is a search key and not just a label: changing its wording or spacing
// here but not in the table can lose the row, and with it the years.
const char* const kGaragen = "Tief-,Hoch- und Nutzfahrzeuggaragen als Einzelbauwerke, Carports";
const char* const kBetriebe = "Betriebs-/Werkstätten, Industrie-/Produktionsgebäude";
const char* const kLager = "Lager-/Versandgebäude";
const char* const kKultur = "Museen, Theater, Sakralbauten, Friedhofsgebäude";
const char* const kHallen = "Reithallen, ehemalige landwirtschaftliche Mehrzweckhallen, u. Ä.";
const char* const kZeilen2016[] = {
    nullptr,   kHaeuser,  kHaeuser,  kHaeuser,  kHaeuser,
    "Mietwohngrundstücke, Mehrfamilienhäuser",
    "Wohnungseigentum",
    "Gemischt genutzte Grundstücke (Wohnhäuser mit Mischnutzung)",
    kBanken,   kBanken,
    "Bürogebäude/Verwaltungsgebäude",
    kGemeinde, kGemeinde, kSchulen,  kSchulen,  kSchulen,  kHeime,    kHeime,    kKliniken, kKliniken,
    "Beherbergungsstätten, Hotels, Verpflegungseinrichtungen",
    kSport,    kSport,    kSport,    kSport,    kMaerkte,
    "Kauf-/Warenhäuser",
    kMaerkte,
    "Einzelgaragen/Mehrfachgaragen",
    kGaragen,  kGaragen,  kGaragen,  kGaragen,  kBetriebe, kBetriebe, kBetriebe, kBetriebe, kBetriebe,
    kLager,    kLager,    kLager,    kKultur,   kKultur,   kKultur,   kKultur,   kHallen,   kHallen,
};

// The arrays are read by position, so one entry too few or too many would shift the types after it
// to a wrong row. The check catches a wrong count, but not two entries that changed places.
static_assert(std::size(kZeilen2009) == kKleingarage2009 && std::size(kZeilen2016) == 47, "one row for every building type");

// Gives nullopt at each point where the years can be missing: no key, no row for the key, or a row
// without a value in its first cell. The cast drops any fraction.
std::optional<int> Jahre(const Anlage22Fassung& fassung, const char* schluessel) {
  if (!schluessel) return std::nullopt;
  const RechtsZeile<1>* z = ZeileZu(fassung.m_Zeilen, schluessel);
  if (!z || z->m_Anzahl == 0 || !z->m_Wert[0]) return std::nullopt;
  return static_cast<int>(*z->m_Wert[0]);
}
}  // namespace

std::span<const Anlage22Fassung> Anlage22Fassungen() { return kFassungen; }

const Anlage22Fassung* Anlage22FassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

std::optional<int> Gesamtnutzungsdauer2009(uint32_t gebaeudeart) {
  // The garages must be answered before the table is read, since it has no entry for them.
  if (gebaeudeart == kKleingarage2009 || gebaeudeart == kCarport2009) return GesamtnutzungsdauerKleingaragen2009;
  // Type 14 gives the key "Hotels". Type 0 holds a null entry, which Jahre answers with nullopt.
  return Jahre(kFassungen[0], TabellenZeile(kZeilen2009, gebaeudeart));
}

std::optional<int> Gesamtnutzungsdauer2016(uint32_t gebaeudeart) {
  // The numbers differ from those of 2009: hotels are type 20 here, not 14.
  return Jahre(kFassungen[1], TabellenZeile(kZeilen2016, gebaeudeart));
}
