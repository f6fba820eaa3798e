#include "records/recht/Anlage24.h"

#include "records/Rechtsstand.h"
#include "records/recht/Anlage24TeilIIDaten.h"
#include "records/recht/Fassung.h"

namespace {

// RHK 2007 rows that anlage24-2009.md lacks: the Tiefgarage (3.353, six Baujahr groups of einfach, mittel, gehoben
// in EUR per place), the Kleingarage (4.11) and the Carport (4.12) in EUR per garage.
const RechtsZeile<18> kErgaenzung2009[] = {
    {"3.353", "Tiefgaragen", 18,
     {540.0, 540.0, 540.0, 540.0, 700.0, 700.0, 580.0, 750.0, 750.0, 610.0, 790.0, 790.0, 650.0, 850.0, 850.0, 680.0,
      890.0, 890.0}},
    {"4.11", "Kleingaragen, freistehend", 1, {290.0}},
    {"4.12", "Carports", 1, {170.0}},
};

const Anlage24Fassung kFassungen[] = {
    {DatumAb2009,
     "Anlage 24 Teil II BewG (RHK 2007) in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3018, 3071 ff.; "
     "bekannt nur Nr. 1.11 bis 1.22 (teilweise), nicht am BGBl. geprüft",
     Anlage24Aufbau::Baujahrgruppen, Anlage24TeilII2009, kErgaenzung2009,
     "Nr. 3.353, 4.11 und 4.12 aus den Sätzen der Berechnungsausdrucke ab 2009 (RHK 2007), nicht am BGBl. geprüft"},
    {DatumAb2012,
     "Anlage 24 Teil II BewG (RHK 2010) in der Fassung des Art. 10 des Gesetzes vom 7.12.2011, BGBl. I 2011 S. 2592; "
     "§ 205 Abs. 4 BewG",
     Anlage24Aufbau::Baujahrgruppen, Anlage24TeilII2012},
    {DatumAb2016, "Anlage 24 Teil II BewG (NHK 2010), BGBl. I 2015 S. 1847 - 1862; § 265 Abs. 10 BewG",
     Anlage24Aufbau::Standardstufen, Anlage24TeilII2016},
};

// Baujahr groups of RHK 2007 and 2010: bis 1945, 1946 - 1959, 1960 - 1969, 1970 - 1984, 1985 - 1999, ab 2000.
int Baujahrgruppe(int baujahr) {
  const int bis[] = {1945, 1959, 1969, 1984, 1999};
  int gruppe = 0;
  while (gruppe < 5 && baujahr > bis[gruppe]) ++gruppe;
  return gruppe;
}

// Gebaeudearten2009 rows 1 to 34; rows 1 and 8 take their class from the sub-type.
const char* const kKlassen2009[] = {
    "",      "",      "",      "2.11",  "3.11",  "3.12",  "3.13", "3.14", "",     "3.22",  "3.23", "3.24",
    "3.25",  "3.26",  "3.27",  "3.28",  "3.31",  "3.32",  "3.33", "3.34", "3.351", "3.352", "3.353", "3.36",
    "3.37",  "3.381", "3.382", "3.391", "3.392", "3.393", "3.41", "3.42", "3.43", "4.11",  "4.12"};
// Sub-types of an Einfamilien- und Zweifamilienhaus (1 to 6) and of a Verwaltungsgebäude (1 to 3).
const char* const kHaus2009[] = {"1.11", "1.12", "1.13", "1.21", "1.22", "1.23"};
const char* const kVerwaltung2009[] = {"3.211", "3.212", "3.213"};

// Gebaeudearten2016 rows 0 to 46.
const char* const kKlassen2016[] = {
    "",     "1.",   "1.",   "2.",   "3.",   "",     "4.",   "5.1",  "5.2",  "5.3",  "6.1",  "7.1",
    "7.2",  "8.1",  "8.2",  "8.3",  "9.1",  "9.2",  "10.1", "10.2", "11.1", "12.1", "12.2", "12.3",
    "12.4", "13.1", "13.2", "13.3", "14.1", "14.2", "14.3", "14.4", "14.5", "15.1", "15.2", "15.3",
    "15.4", "15.5", "16.1", "16.2", "16.3", "17.1", "17.2", "17.3", "17.4", "18.1", "18.2"};

template <size_t N>
const char* Eintrag(const char* const (&tabelle)[N], uint32_t index) {
  return index < N ? tabelle[index] : "";
}

}  // namespace

std::span<const Anlage24Fassung> Anlage24Fassungen() { return kFassungen; }

const Anlage24Fassung* Anlage24FassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

std::optional<double> Anlage24Rhk(const Anlage24Fassung& fassung, const std::string& klasse, int baujahr,
                                  Ausstattungsstandard standard) {
  if (fassung.m_Aufbau != Anlage24Aufbau::Baujahrgruppen) return std::nullopt;
  const RechtsZeile<18>* zeile = ZeileZu(fassung.m_Zeilen, klasse.c_str());
  if (!zeile) zeile = ZeileZu(fassung.m_Ergaenzung, klasse.c_str());
  if (!zeile) return std::nullopt;
  if (zeile->m_Anzahl == 1) return zeile->m_Wert[0];
  if (baujahr <= 0) return std::nullopt;
  size_t spalte = 3 * Baujahrgruppe(baujahr) + static_cast<size_t>(standard);
  return spalte < zeile->m_Anzahl ? zeile->m_Wert[spalte] : std::nullopt;
}

std::optional<double> Anlage24Rhk(const Anlage24Fassung& fassung, const std::string& klasse, int standardstufe) {
  if (fassung.m_Aufbau != Anlage24Aufbau::Standardstufen || standardstufe < 1 || standardstufe > 5)
    return std::nullopt;
  const RechtsZeile<18>* zeile = ZeileZu(fassung.m_Zeilen, klasse.c_str());
  if (!zeile) return std::nullopt;
  size_t stufe = static_cast<size_t>(standardstufe);
  size_t spalte = zeile->m_Anzahl == 1 ? 0 : zeile->m_Anzahl == 3 ? (stufe <= 3 ? 0 : stufe - 3) : stufe - 1;
  return spalte < zeile->m_Anzahl ? zeile->m_Wert[spalte] : std::nullopt;
}

std::string Anlage24Klasse2009(uint32_t gebaeudeart, uint32_t detail) {
  if (gebaeudeart == 1) return detail >= 1 ? Eintrag(kHaus2009, detail - 1) : "";
  if (gebaeudeart == 8) return detail >= 1 ? Eintrag(kVerwaltung2009, detail - 1) : "";
  return Eintrag(kKlassen2009, gebaeudeart);
}

// The houses (rows 1 to 4) by the twelve sub-types: Keller mit EG (x.0y), Keller mit EG und OG (x.1y), kein Keller
// mit EG (x.2y), kein Keller mit EG und OG (x.3y), each with DG ausgebaut (y = 1), nicht ausgebaut (2) and Flachdach
// (3); a freistehendes Zweifamilienhaus has the class of the Einfamilienhaus with a 1 added ("1.011").
// Wohnungseigentum (row 6) by its three sizes (4.1 to 4.3).
std::string Anlage24Klasse2016(uint32_t gebaeudeart, uint32_t detail) {
  std::string klasse = Anlage24Gebaeudeklasse2016(gebaeudeart);
  if (gebaeudeart >= 1 && gebaeudeart <= 4) {
    if (detail < 1 || detail > 12) return "";
    klasse += std::to_string((detail - 1) / 3) + std::to_string((detail - 1) % 3 + 1);
    return gebaeudeart == 2 ? klasse + "1" : klasse;
  }
  if (gebaeudeart == 6) return detail >= 1 && detail <= 3 ? klasse + std::to_string(detail) : "";
  return klasse;
}

const char* Anlage24Gebaeudeklasse2016(uint32_t gebaeudeart) { return Eintrag(kKlassen2016, gebaeudeart); }
