/*
 * Classifies a farm by testing rules against its margins. A caller first fetches the version for
 * the Stichtag, then passes it with the 52 margins to Betriebsform, which tries the rules in order
 * and compares sums of margin lines for their conditions. A faulty rule stops the classification
 * instead of being skipped.
 */
#include "records/recht/Betriebsformklassifizierung.h"

#include "records/Rechtsstand.h"
#include "records/recht/Anlage14.h"

namespace {
// Decision 85/377/EWG with its amendments: enter a version here with its first Stichtag and its source.
constexpr std::span<const BetriebsformklassifizierungFassung> kFassungen{};

std::optional<double> Summe(std::span<const double, SDBPositionen> db, std::span<const size_t> zeilen) {
  double s = 0.0;
  // An empty list stands for the whole farm, which gives a condition its usual denominator.
  if (zeilen.empty()) {
    for (double x : db) s += x;
    return s;
  }
  for (size_t z : zeilen) {
    if (z >= SDBPositionen) return std::nullopt;
    s += db[z];
  }
  return s;
}

// A rule that names a line the farm does not have decides nothing.
std::optional<bool> Gilt(const Betriebsformbedingung& b, std::span<const double, SDBPositionen> db) {
  std::optional<double> teil = Summe(db, b.anteil), ganz = Summe(db, b.an);
  if (!teil || !ganz) return std::nullopt;
  // The share must be exceeded, not just reached: with mehrAls 0.5 and a total of 100, 50 fails
  // and 51 holds. A total of zero or less meets no condition.
  return *ganz > 0.0 && *teil > b.mehrAls * *ganz;
}
}  // namespace

std::span<const BetriebsformklassifizierungFassung> BetriebsformklassifizierungFassungen() { return kFassungen; }

const BetriebsformklassifizierungFassung* BetriebsformklassifizierungZurBewertung(const PtDate& stichtag) {
  if (stichtag.IsEmpty()) return nullptr;
  const BetriebsformklassifizierungFassung* gilt = nullptr;
  for (const BetriebsformklassifizierungFassung& f : kFassungen)
    if (IstRechtAb(stichtag, f.m_Ab)) gilt = &f;
  return gilt;
}

std::optional<int> Betriebsform(const BetriebsformklassifizierungFassung& fassung,
                                std::span<const double, SDBPositionen> deckungsbeitraege) {
  for (const Betriebsformregel& regel : fassung.m_Regeln) {
    // A rule without conditions therefore holds for any farm and shuts out the rules after it.
    bool alle = true;
    for (const Betriebsformbedingung& b : regel.bedingungen) {
      std::optional<bool> gilt = Gilt(b, deckungsbeitraege);
      if (!gilt) return std::nullopt;
      alle = alle && *gilt;
    }
    if (alle) {
      if (regel.betriebsform < 0 || regel.betriebsform >= Betriebsformen) return std::nullopt;
      return regel.betriebsform;
    }
  }
  return std::nullopt;
}
