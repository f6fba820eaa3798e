/*
 * Finds a farm's cells in the tables of its Land. The lookups first go through PlatzAm, which
 * checks the whole Betriebslage and yields the Land's table set and the row of the
 * Regierungsbezirk; the crop, grassland and animal lookups then read a column of that row.
 * Asparagus and the Anlage 14 rates take their value from elsewhere, but still need a valid place.
 */
#include "records/recht/Betriebslage.h"

#include <array>
#include <span>

#include "records/recht/Anlage14.h"
#include "records/recht/LandTabellensatz.h"
#include "records/recht/Standarddeckungsbeitraege.h"

namespace {
// The farm's set and row; null when any index is out of range, before 2009 and for the empty Stichtag.
struct Platz {
  // Null marks an invalid place; the row means something only when this is set.
  const LandTabellensatz* satz = nullptr;
  size_t zeile = 0;
};

Platz PlatzAm(const PtDate& stichtag, const Betriebslage& lage) {
  const LandTabellensatz* satz = LandTabellensatzFuer(stichtag, lage.m_Bundesland);
  if (!satz || lage.m_Regierungsbezirk < 0 || lage.m_Betriebsform < 0 || lage.m_Betriebsform >= Betriebsformen ||
      lage.m_Betriebsgroesse < 0 || lage.m_Betriebsgroesse >= Betriebsgroessen)
    return {};
  // The cast is sound only after the check for negative values above.
  size_t zeile = static_cast<size_t>(lage.m_Regierungsbezirk);
  if (zeile >= satz->m_Regierungsbezirke.size()) return {};
  return {satz, zeile};
}

// The row is checked again here because PlatzAm measured it against the list of Regierungsbezirke,
// not against the table being read.
template <size_t N>
std::optional<int> Zelle(std::span<const std::array<std::optional<int>, N>> zeilen, size_t zeile, int spalte) {
  if (zeile >= zeilen.size() || spalte < 0 || static_cast<size_t>(spalte) >= N) return std::nullopt;
  return zeilen[zeile][static_cast<size_t>(spalte)];
}
}  // namespace

std::optional<int> StandarddeckungsbeitragKultur(const PtDate& stichtag, const Betriebslage& lage, int kultur) {
  Platz p = PlatzAm(stichtag, lage);
  return p.satz ? Zelle(p.satz->m_StandarddeckungsbeitraegeKulturen, p.zeile, kultur) : std::nullopt;
}

std::optional<int> StandarddeckungsbeitragGruenland(const PtDate& stichtag, const Betriebslage& lage, int art) {
  Platz p = PlatzAm(stichtag, lage);
  return p.satz ? Zelle(p.satz->m_StandarddeckungsbeitraegeGruenland, p.zeile, art) : std::nullopt;
}

std::optional<int> StandarddeckungsbeitragTier(const PtDate& stichtag, const Betriebslage& lage, int tier) {
  Platz p = PlatzAm(stichtag, lage);
  return p.satz ? Zelle(p.satz->m_StandarddeckungsbeitraegeTiere, p.zeile, tier) : std::nullopt;
}

std::optional<int> StandarddeckungsbeitragSpargel(const PtDate& stichtag, const Betriebslage& lage) {
  if (!PlatzAm(stichtag, lage).satz) return std::nullopt;
  // One figure for the whole version, whatever the region. The pointer needs no check: a set is
  // found only when this same call gives a version for the Stichtag.
  return StandarddeckungsbeitraegeFassungAm(stichtag)->m_Spargel;
}

HektarSaetze Anlage14Saetze(const PtDate& stichtag, const Betriebslage& lage) {
  Platz p = PlatzAm(stichtag, lage);
  const Anlage14Fassung* f = Anlage14FassungAm(stichtag);
  if (!p.satz || !f) return {};
  // The row leads to the region's entry in the set, and that entry selects the region within
  // Anlage 14.
  return Anlage14Region(*f, p.satz->m_Regierungsbezirke[p.zeile]).Saetze(lage.m_Betriebsform, lage.m_Betriebsgroesse);
}
