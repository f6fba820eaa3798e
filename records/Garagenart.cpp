/*
 * Turns the garage fields of a building record into a list of uniform parts, with the kinds, rates
 * and type rows chosen by the law in force at the Stichtag. Typed areas become BGF through one
 * helper and most rates are read from the record, while the carport's is looked up in Anlage 24.
 */
#include "records/Garagenart.h"

#include "records/Ergebnisfeld.h"
#include "records/ORMIKGebaeude.h"
#include "records/Rechtsstand.h"
#include "records/recht/Anlage24.h"

namespace {
// The BGF of a typed area; a Stellplatzfläche counts 1,55 times. No area is not known: the rate is per m².
Wert Bgf(int32_t flaeche, bool stellplatz) {
  // Zero or less gives no value rather than 0; a Stellplatzfläche of 20 m² gives 31.
  if (flaeche <= 0) return std::nullopt;
  return static_cast<double>(flaeche) * (stellplatz ? Garagenart::kStellplatzfaktor : 1.0);
}
}  // namespace

// In each part alter and gesamtnutzungsdauer are references into g, so the list must not outlive
// the record, and writing a gesamtnutzungsdauer changes the record.
std::vector<Garagenart> Garagenart::Von(ORMIKGebaeude& g, const PtDate& stichtag) {
  // Takes the field by reference because its not-known flag is found by address; a copy would lose
  // it.
  auto feld = [&](const double& satz) { return LiesWert(g, satz); };
  const Anlage24Fassung* anlage24 = Anlage24FassungAm(stichtag);
  if (RechtsstandAm(stichtag) == Rechtsstand::Ab2016) {
    Wert carport = anlage24 ? Anlage24Rhk(*anlage24, "14.5", 1) : std::nullopt;
    return {{g.m_AnzahlGaragen, Bgf(g.m_FlaecheGarage, false), feld(g.m_RegelherstellungskostenGarage),
             g.m_AlterGarage, g.m_GesamtnutzungsdauerGarage, g.m_BaujahrGarage, 28},
            {g.m_AnzahlHochgaragen, Bgf(g.m_FlaecheHochgarage, true), feld(g.m_RegelherstellungskostenHochgarage),
             g.m_AlterHochgarage, g.m_GesamtnutzungsdauerHochgarage, g.m_BaujahrHochgarage, 29},
            {g.m_AnzahlTiefgaragen, Bgf(g.m_FlaecheTiefgarage, true), feld(g.m_RegelherstellungskostenTiefgarage),
             g.m_AlterTiefgarage, g.m_GesamtnutzungsdauerTiefgarage, g.m_BaujahrTiefgarage, 30},
            {g.m_AnzahlNfzgaragen, Bgf(g.m_FlaecheNfzgarage, false), feld(g.m_RegelherstellungskostenNfzgarage),
             g.m_AlterNfzgarage, g.m_GesamtnutzungsdauerNfzgarage, g.m_BaujahrNfzgarage, 31},
            {g.m_AnzahlCarports, Bgf(g.m_FlaecheCarport, false), carport, g.m_AlterCarport,
             g.m_GesamtnutzungsdauerCarport, g.m_BaujahrCarport, 32}};
  }
  // Before 2016 the lookup also takes the carport's Baujahr, with the standard fixed at Mittel.
  Wert carport =
      anlage24 ? Anlage24Rhk(*anlage24, "4.12", g.m_BaujahrCarport, Ausstattungsstandard::Mittel) : std::nullopt;
  return {{g.m_AnzahlGaragen, Bgf(g.m_FlaecheGarage, false), feld(g.m_RegelherstellungskostenGarage), g.m_AlterGarage,
           g.m_GesamtnutzungsdauerGarage, g.m_BaujahrGarage, 33},
          {g.m_AnzahlCarports, Bgf(g.m_FlaecheCarport, false), carport, g.m_AlterCarport,
           g.m_GesamtnutzungsdauerCarport, g.m_BaujahrCarport, 34},
          {g.m_AnzahlTiefgaragen, Bgf(g.m_FlaecheTiefgarage, true), feld(g.m_RegelherstellungskostenTiefgarage),
           g.m_AlterTiefgarage, g.m_GesamtnutzungsdauerTiefgarage, g.m_BaujahrTiefgarage, 22}};
}
