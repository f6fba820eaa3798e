// Anlage 24 Teil III BewG from 2016: the Wägungsanteile of the features of a building's standard, by which the
// Standardstufen of its features weigh the Regelherstellungskosten of Teil II. The law folder's text gives them for
// the residential classes 1.01 to 5.1 only; the tables of the other classes carry no Wägungsanteile there.
#pragma once
#include <array>
#include <optional>

#include "ptdb/PtDate.h"

struct Anlage24TeilIIIFassung {
  PtDate m_Ab;
  const char* m_Quelle;
  // Außenwände, Dach, Fenster und Außentüren, Innenwände und -türen, Deckenkonstruktion und Treppen, Fußböden,
  // Sanitäreinrichtungen, Heizung, Sonstige technische Ausstattung: the rows 1 to 9 of the 2016 Ausstattungsbogen.
  int m_WohnenAnteil[9];
};

// The version in force on the Stichtag; null before 2016 and for the empty Stichtag.
const Anlage24TeilIIIFassung* Anlage24TeilIIIFassungAm(const PtDate& stichtag);

// The share in percent of each Standardstufe 1 to 5 (index 0 to 4) that the nine feature rows of a residential
// building give, each row marked with one Stufe (0 = none); nullopt unless every row has one.
std::optional<std::array<int, 5>> StandardstufenAnteile(const Anlage24TeilIIIFassung& fassung, const int (&stufen)[9]);
