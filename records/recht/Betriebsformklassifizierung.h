// The Betriebsform of the landwirtschaftliche Nutzung (§ 163 Abs. 3 Satz 2 and 3 BewG): the classification of
// Decision 85/377/EWG from the farm's Standarddeckungsbeiträge. The decision is not in the law folder, so no version
// is entered yet; a published version drops in as a table of rules below, and until then the Betriebsform is not
// known.
#pragma once
#include <cstddef>
#include <optional>
#include <span>

#include "ptdb/PtDate.h"

// Positions of the margin lines a rule names: the 29 crops in the order of ORMIKBBW202009::m_FlaecheKultur, then
// Grünland, Weideland, Spargel, then the 20 animals in the order of ORMIKBBW202009::m_AnzahlTiere.
inline constexpr size_t SDBPositionGruenland = 29;
inline constexpr size_t SDBPositionWeideland = 30;
inline constexpr size_t SDBPositionSpargel = 31;
inline constexpr size_t SDBPositionTiere = 32;
inline constexpr size_t SDBPositionen = 52;

// The margins of the lines `anteil` are more than `mehrAls` (a share, 2/3 = 0.667) of those of the lines `an`
// (empty: all lines of the farm).
struct Betriebsformbedingung {
  std::span<const size_t> anteil;
  std::span<const size_t> an;
  double mehrAls;
};
// A Betriebsform (0 to 6, the order of Anlage 14) when all its conditions hold; the first rule that holds decides.
struct Betriebsformregel {
  int betriebsform;
  std::span<const Betriebsformbedingung> bedingungen;
};
struct BetriebsformklassifizierungFassung {
  PtDate m_Ab;
  const char* m_Quelle;
  bool m_Geprueft;
  std::span<const Betriebsformregel> m_Regeln;
};

// The versions in the order of their first Stichtag (none so far).
std::span<const BetriebsformklassifizierungFassung> BetriebsformklassifizierungFassungen();
// The version a valuation on the Stichtag reads; null for the empty Stichtag and while none is entered.
const BetriebsformklassifizierungFassung* BetriebsformklassifizierungZurBewertung(const PtDate& stichtag);

// The Betriebsform of a farm whose margin lines give `deckungsbeitraege` (EUR, by the positions above); none when
// no rule holds, for a farm without margins and for a rule that names a position outside the lines or a
// Betriebsform outside 0 to 6.
std::optional<int> Betriebsform(const BetriebsformklassifizierungFassung& fassung,
                                std::span<const double, SDBPositionen> deckungsbeitraege);
