/*
 * Looks up the forest rates per hectare by Stichtag. The public functions turn Baumart and
 * Ertragsklasse into a row of the law's table, and one shared helper picks the version and reads
 * the cell.
 */
#include "records/recht/Anlage15.h"

#include "records/Rechtsstand.h"
#include "records/recht/Anlage15Daten.h"
#include "records/recht/Fassung.h"

namespace {
// The law folder's text carries a note that Anlage 15 was amended after 2008 without saying what or from when.
const Anlage15Fassung kFassungen[] = {
    {DatumAb2009,
     "Anlage 15 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3060; nach 2008 geändert (was und ab "
     "wann, gibt der Gesetzesordner nicht an), daher ab 1.1.2009 mit dem Text von 2008 bis ein späterer vorliegt",
     Anlage15Text},
};
// 4 × 3 = 12, the row right after the Baumarten's rows 0 to 11.
constexpr size_t kUebrigeFlaeche = Baumarten * Ertragsklassen;
constexpr size_t kReingewinn = 0, kPachtpreis = 1;

// Each index needs its own check: Ertragsklasse 3 of Baumart 0 would otherwise read row 3, the
// first of Baumart 1.
bool Im(int index, int anzahl) { return index >= 0 && index < anzahl; }

std::optional<double> Wert(const PtDate& stichtag, size_t zeile, size_t spalte) {
  // Unlike the lookup behind Anlage15FassungAm, this one finds no version for the empty Stichtag.
  const Anlage15Fassung* f = FassungZurBewertung(kFassungen, stichtag);
  return f ? ZellwertAn(f->m_Zeilen, zeile, spalte) : std::nullopt;
}
}  // namespace

std::span<const Anlage15Fassung> Anlage15Fassungen() { return kFassungen; }

const Anlage15Fassung* Anlage15FassungAm(const PtDate& stichtag) { return FassungAm(kFassungen, stichtag); }

std::optional<double> Anlage15Reingewinn(const PtDate& stichtag, int baumart, int ertragsklasse) {
  if (!Im(baumart, Baumarten) || !Im(ertragsklasse, Ertragsklassen)) return std::nullopt;
  return Wert(stichtag, static_cast<size_t>(baumart * Ertragsklassen + ertragsklasse), kReingewinn);
}

std::optional<double> Anlage15Pachtpreis(const PtDate& stichtag, int baumart) {
  if (!Im(baumart, Baumarten)) return std::nullopt;
  // Only the first row of a Baumart holds its Pachtpreis, for Fichte row 2 × 3 = 6.
  return Wert(stichtag, static_cast<size_t>(baumart * Ertragsklassen), kPachtpreis);
}

std::optional<double> Anlage15ReingewinnUebrigeFlaeche(const PtDate& stichtag) {
  return Wert(stichtag, kUebrigeFlaeche, kReingewinn);
}

std::optional<double> Anlage15PachtpreisUebrigeFlaeche(const PtDate& stichtag) {
  return Wert(stichtag, kUebrigeFlaeche, kPachtpreis);
}
