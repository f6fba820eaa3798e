/*
 * Joins the balance lines and the additions and deductions of the data library with the form items
 * and labels kept here. The two sides carry no common key: entry i of a table here belongs to line
 * i of the library. Each joined list is built on the first call and then handed out by reference,
 * so callers share one list. Its rows point into the library's vectors and are valid only while
 * those stay unchanged.
 */
#include "frame/betrieb/St12Bilanzzeilen.h"

#include <cstddef>
#include <iterator>

namespace St12Bilanzzeilen {
namespace {
struct Eintrag {
  UINT item;  // the StB item, or the one item of a line with a BewG value only
  const char* text;
};

// The BewG item stands 5 above the StB item but on these four lines of the layout.
UINT BewGItem(UINT stb) {
  switch (stb) {
    case 21175: return 21176;
    case 21179: return 21180;
    case 21283: return 21285;
    case 21305: return 21308;
    default: return stb + 5;
  }
}

// In the order of St12Bilanz::Zeilen(). An entry added, dropped or moved on one side only gives
// the lines after it the items and label of a neighbour.
const Eintrag kBilanz[] = {
    {21000, "Ausstehende Einlagen (nur bei Kapitalgesellschaften)"},
    {21010, "Konzessionen, gewerbliche Schutzrechte und ähnliche Rechte und Werte"},
    {21020, "Geschäfts- oder Firmenwert"},
    {21030, "Geleistete Anzahlungen auf immaterielle Vermögensgegenstände"},
    {21040, "Betriebe der Land- und Forstwirtschaft"},
    {21045, "Unbebaute Grundstücke"},
    {21050, "Bebaute Grundstücke"},
    {21055, "Grundstücke im Zustand der Bebauung"},
    {21060, "Erbbaurecht"},
    {21065, "Gebäude auf fremdem Grund und Boden"},
    {21070, "Ausländische Betriebsgrundstücke"},
    {21080, "Bodenschätze"},
    {21090, "Maschinen und maschinelle Anlagen"},
    {21100, "Betriebsvorrichtungen"},
    {21110, "Einrichtung und Inventar"},
    {21120, "Fahrzeuge"},
    {21130, "Einbauten in fremde Grundstücke"},
    {21140, "Sonstiges"},
    {21150, "Technische Maschinen und Anlagen im Bau"},
    {21160, "Beteiligung an Personengesellschaften"},
    {21165, "Anteile an Kapitalgesellschaften und Genußscheine"},
    {21170, "Andere Wertpapiere"},
    {21175, "Geschäftsguthaben bei Genossenschaften"},
    {21179, "Ausleihungen"},
    {21185, "Roh-, Hilfs- und Betriebsstoffe"},
    {21195, "Unfertige Erzeugnisse / Leistungen"},
    {21205, "Fertige Erzeugnisse und Waren"},
    {21215, "Forderungen aus Lieferungen und Leistungen"},
    {21225, "Forderungen gegen verbundene Unternehmen"},
    {21235, "Anzahlungen auf Betriebsgrundstücke"},
    {21245, "Übrige Anzahlungen"},
    {21255, "Übrige Forderungen"},
    {21265, "Steuererstattungs-/-vergütungsansprüche"},
    {21282, "Wertpapiere"},
    {21283, "Schecks, Kassenbestand und Guthaben bei Kreditinstituten"},
    {21290, "Rechnungsabgrenzungsposten"},
    {21305, "Rückstellungen für Pensionen und ähnliche Verpflichtungen"},
    {21310, "Steuerrückstellungen"},
    {21320, "Sonstige Rückstellungen"},
    {21330, "Kapitalschulden"},
    {21340, "Erhaltene Anzahlungen auf Bestellungen"},
    {21350, "Verbindlichkeiten aus Lieferungen und Leistungen"},
    {21360, "Schuldwechsel"},
    {21370, "Verbindlichkeiten bei verbundenen Unternehmen"},
    {21380, "Sonstige Verbindlichkeiten"},
    {21390, "Rechnungsabgrenzungsposten"},
    {21400, "Wertberichtigungsposten"},
};

// In the order of St12Bilanz::HinzuAbrechnungen(). The sign that opens each label must agree with
// the vorzeichen of the line at the same position.
const Eintrag kHinzuAbrechnungen[] = {
    {21435, "+ / - Vermögensveränderungen von Anlagevermögen"},
    {21440, "+ Einlagen (Anm.: nicht bei KapG)"},
    {21445, "- Entnahmen (Anm.: nicht bei KapG)"},
    {21450, "+ Kapitalerhöhungen (Anm.: nur bei KapG)"},
    {21455, "+ Verdeckte Einlagen (Anm.: nur bei KapG)"},
    {21460, "- Gewinnausschüttungen (Anm.: nur bei KapG)"},
    {21465, "- Kapitalherabsetzungen (Anm.: nur bei KapG)"},
};
}  // namespace

const std::vector<Zeile>& Bilanz() {
  static const std::vector<Zeile> zeilen = [] {
    const std::vector<St12Bilanz::Zeile>& posten = St12Bilanz::Zeilen();
    std::vector<Zeile> z;
    // Stops at the shorter side, so neither list is read past its end.
    for (size_t i = 0; i < posten.size() && i < std::size(kBilanz); ++i) {
      const Eintrag& e = kBilanz[i];
      bool beide = posten[i].stb != nullptr;
      // The library decides whether a line has two values, by its stb field. With stb set, 21000
      // gives the items 21000 and 21005, and 21175 gives 21175 and 21176. With stb null, the
      // entry's item is the BewG item itself: 21040 gives 0 and 21040.
      z.push_back({&posten[i], beide ? e.item : 0, beide ? BewGItem(e.item) : e.item, e.text});
    }
    return z;
  }();
  return zeilen;
}

const std::vector<HinzuAbrechnung>& HinzuAbrechnungen() {
  static const std::vector<HinzuAbrechnung> zeilen = [] {
    const std::vector<St12Bilanz::HinzuAbrechnung>& h = St12Bilanz::HinzuAbrechnungen();
    std::vector<HinzuAbrechnung> z;
    // Joined by position and bounded by the shorter side, as in Bilanz(); there is one item per
    // line, so nothing is derived.
    for (size_t i = 0; i < h.size() && i < std::size(kHinzuAbrechnungen); ++i)
      z.push_back({&h[i], kHinzuAbrechnungen[i].item, kHinzuAbrechnungen[i].text});
    return z;
  }();
  return zeilen;
}

}  // namespace St12Bilanzzeilen
