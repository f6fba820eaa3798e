// What the printouts of the agricultural return of the law before 2009 print beside the valuation's figures: the
// uses as these printouts name them (not as the lease dialog does), the forestry lines, the other uses and the
// Nebenbetriebe, and the rule of which amounts they show. The rates and values are the valuation's steps.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "kvfieldmap/MapBase.h"
#include "kvprint/RepObj.h"
#include "mfc/CString.h"
#include "records/ORMIKBBW20.h"
#include "records/bewertung/Wert.h"

namespace LandUndForstBis2008Druck {

// The use groups, each closed by its own subtotal line.
enum class Gruppe { Landwirtschaft, Weinbau, Gaertnerei };

struct Nutzung {
  const char* text;
  Gruppe gruppe;
};
// By ORMIKNutzungenPacht::m_Nutzungsart.
inline constexpr Nutzung Nutzungen[] = {
    {"Landwirtschaftliche Nutzung", Gruppe::Landwirtschaft},
    {"Nutzungsteil Hopfen", Gruppe::Landwirtschaft},
    {"Nutzungsteil Spargel", Gruppe::Landwirtschaft},
    {"Traubenerzeugung", Gruppe::Weinbau},
    {"Fassweinausbau", Gruppe::Weinbau},
    {"Flaschenweinausbau", Gruppe::Weinbau},
    {"Gemüsebau Freiland", Gruppe::Gaertnerei},
    {"Gemüsebau unter Glas", Gruppe::Gaertnerei},
    {"Blumen und Zierpflanzen Freiland", Gruppe::Gaertnerei},
    {"Blumen und Zierpflanzen unter Glas, beheizbar", Gruppe::Gaertnerei},
    {"Blumen und Zierpflanzen unter Glas", Gruppe::Gaertnerei},
    {"Baumschulen Freiland", Gruppe::Gaertnerei},
    {"Baumschulen unter Glas", Gruppe::Gaertnerei},
    {"Obstbau", Gruppe::Gaertnerei},
};
// The use of a code; null for a code the table does not have, whose row prints nothing.
inline const Nutzung* NutzungMitCode(int32_t code) {
  return code >= 0 && code < static_cast<int32_t>(std::size(Nutzungen)) ? &Nutzungen[code] : nullptr;
}

struct Betrag {
  double ORMIKBBW20::*feld;
  const char* text;
};
// The forestry areas in print order, with the rate as the line shows it ("Spalte 3l").
struct Forstzeile {
  double ORMIKBBW20::*flaeche;
  const char* text;
  const char* satz;
};
inline constexpr Forstzeile Forstzeilen[] = {
    {&ORMIKBBW20::m_FlaecheForstBis10ha, "Fläche bis 10 ha", " *   0,26 EUR/Ar"},
    {&ORMIKBBW20::m_FlaecheFichte60bis80, "Fichte über 60 bis 80 Jahre, Plenterwald", " *   7,50 EUR/Ar"},
    {&ORMIKBBW20::m_FlaecheFichte80bis100, "Fichte über 80 bis 100 Jahre", " * 15 EUR/Ar"},
    {&ORMIKBBW20::m_FlaecheFichteUeber100, "Fichte über 100 Jahre", " * 20 EUR/Ar"},
    {&ORMIKBBW20::m_FlaecheBucheUeber100, "Buche und sonstiges Laubholz über 100 Jahre", " *   5 EUR/Ar"},
    {&ORMIKBBW20::m_FlaecheEicheUeber140, "Eiche über 140 Jahre", " * 10 EUR/Ar"},
    {&ORMIKBBW20::m_FlaecheForstUebrige, "Übrige Flächen", " *   0,26 EUR/Ar"},
};
// The Einzelertragswerte of the other uses and the Nebenbetriebe, in print order.
inline constexpr Betrag Einzelertragswerte[] = {
    {&ORMIKBBW20::m_BinnenfischereiWert, "Binnenfischerei"},
    {&ORMIKBBW20::m_TeichwirtschaftWert, "Teichwirtschaft"},
    {&ORMIKBBW20::m_FischzuchtWert, "Fischzucht"},
    {&ORMIKBBW20::m_ImkereiWert, "Imkerei"},
    {&ORMIKBBW20::m_PilzanbauWert, "Pilzanbau"},
    {&ORMIKBBW20::m_SaatzuchtWert, "Saatzucht"},
    {&ORMIKBBW20::m_BesamungWert, "Besamung"},
    {&ORMIKBBW20::m_SonstigenutzungWert, "Sonstige"},
};
inline constexpr Betrag Nebenbetriebe[] = {
    {&ORMIKBBW20::m_BrennereiWert, "Brennerei"},   {&ORMIKBBW20::m_ForellenraeuchWert, "Forellenräucherei"},
    {&ORMIKBBW20::m_SaegewerkWert, "Sägewerk"},    {&ORMIKBBW20::m_KompostierungWert, "Kompostierung"},
    {&ORMIKBBW20::m_WinzersektWert, "Winzersekt"}, {&ORMIKBBW20::m_SonstNebenbetriebWert, "Sonstige"},
};

// An amount prints when it is not 0 or when the person typed the 0 (the record's flag of that field).
inline bool Vorhanden(const MapBase& record, const double& feld) {
  return feld != 0.0 || record.GetGetippteNullFlag(&feld);
}

// A figure of the valuation prints when it is not 0, and so does one not known (its line says so).
inline bool NichtNullWert(const Wert& w) { return !w || *w != 0.0; }

// Prints the object when everything in it fitted; else, or when it does not fit, empties it for the next page.
inline bool Schliesse(RepObj* obj, bool ok) {
  if (ok && obj->PrintObj(1)) return true;
  obj->ClearObj();
  return false;
}

// Sets the named children of the line (the others stay empty) and prints it; a missing line prints nothing.
inline bool DruckeZeile(RepObj* zeile, std::initializer_list<std::pair<const char*, CString>> spalten) {
  if (!zeile) return true;
  for (const auto& [name, text] : spalten) zeile->Set(zeile->FindObj(name), text.GetString(), 1);
  return zeile->PrintObj(1);
}

}  // namespace LandUndForstBis2008Druck
