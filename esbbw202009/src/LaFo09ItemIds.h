// The item ids of the repeated rows of the form LAFO09, built from the layouts' numbering: the crops of page 2, the
// forest tables of pages 3 and 4, the uses of pages 5 and 6, the livestock units of pages 7 and 8. An area item n
// prints its hectare split in the items n + 1 to n + 3 unless its row says otherwise.
#pragma once
#include <array>

#include "win/WinTypes.h"

namespace LaFo09ItemIds {

constexpr int Kulturen = 29;
constexpr int Tierarten = 20;
constexpr int Baumarten = 4;
constexpr int Ertragsklassen = 3;
constexpr int Altersklassen = 10;
constexpr int GaertnerischeNutzungen = 6;
constexpr int SonstigeNutzungen = 10;
constexpr int Nebenbetriebe = 6;
constexpr int VieheinheitenSeite7 = 9;
constexpr int VieheinheitenSeite8 = 30;

// The first of the three items (ha, ar, m²) that print the area of item `id`.
constexpr UINT Split(UINT id) { return id + 1; }

// Page 2: the area of crop k (0 to 28).
constexpr UINT Kultur(int k) { return static_cast<UINT>(15494 + 4 * k); }
// Page 3: the area of Baumart b (0 to 3) in Ertragsklasse e (0 to 2).
constexpr UINT BaumartFlaeche(int b, int e) { return static_cast<UINT>(15662 + 12 * b + 4 * e); }
// Page 4: the area of Baumart b, Altersklasse a (1 to 10) and Ertragsklasse e.
constexpr UINT BaumartAltersklasse(int b, int a, int e) { return static_cast<UINT>(15727 + 30 * b + 3 * (a - 1) + e); }
// Page 5: the Eigentumsfläche and the Besatzkapitalfläche of gärtnerische use k (0 to 5).
constexpr UINT EigentumsflaecheGartenbau(int k) { return static_cast<UINT>(15912 + 4 * k); }
constexpr UINT BesatzkapitalflaecheGartenbau(int k) { return static_cast<UINT>(15948 + 4 * k); }
// Page 6: Reingewinn and Besatzkapital of Nebenbetrieb k (0 to 5).
constexpr UINT ReingewinnNebenbetrieb(int k) { return static_cast<UINT>(14395 + 4 * k); }
constexpr UINT BesatzkapitalNebenbetrieb(int k) { return static_cast<UINT>(14397 + 4 * k); }

// Page 3: the animal counts in the order of m_AnzahlTiere.
const std::array<UINT, Tierarten>& Tiere();
// Page 6: the ten sonstige Nutzungen, in the order of their fields.
const std::array<UINT, SonstigeNutzungen>& EigentumsflaecheSonstigeNutzung();
const std::array<UINT, SonstigeNutzungen>& ReingewinnSonstigeNutzung();
const std::array<UINT, SonstigeNutzungen>& BesatzkapitalSonstigeNutzung();
// Pages 7 and 8: the inputs of the livestock units and their results (page 8 has one result more, the total).
const std::array<UINT, VieheinheitenSeite7>& EingabeVieheinheitenSeite7();
const std::array<UINT, VieheinheitenSeite7>& ErgebnisVieheinheitenSeite7();
const std::array<UINT, VieheinheitenSeite8>& EingabeVieheinheitenSeite8();
const std::array<UINT, VieheinheitenSeite8 + 1>& ErgebnisSeite8();

}  // namespace LaFo09ItemIds
