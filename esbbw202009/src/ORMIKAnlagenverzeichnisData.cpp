/*
 * Feeds the asset-register grid from the bound list and reads the edited rows back. For each style
 * request catchGetStyleRowCol supplies a heading or the bound element's value, and PruefeZelle
 * checks a typed cell when it is left. ZeileLesen lays the cached edits over the element's values,
 * and Schreiben copies such a row into an element.
 */
#include "esbbw202009/src/ORMIKAnlagenverzeichnisData.h"

#include <string>

#include "frame/grid/GridZahlZelle.h"
#include "frame/grid/Zellenart.h"
#include "kvdoc/TDX.h"
#include "kvgrid/CGXGridCore.h"
#include "records/ORMIKAnlagenverzeichnis.h"
#include "records/ORMIKAnlagenverzeichnisSet.h"

namespace {
constexpr ROWCOL kBezeichnung = 1;
constexpr ROWCOL kJahr = 2;
constexpr ROWCOL kNutzflaeche = 3;
constexpr ROWCOL kKosten = 4;

// The year as its field holds it: a whole number of 32 bits.
bool JahrLesen(const CGXStyle& zelle, int32_t& jahr) {
  long long n = 0;
  // On refusal `jahr` keeps its old value. The limits are those of int32_t, so the cast below
  // loses nothing.
  if (!ParseGanzzahl(zelle.GetValue(), INT32_MIN, INT32_MAX, n)) return false;
  jahr = static_cast<int32_t>(n);
  return true;
}
}  // namespace

// Indexed by the grid's column number: entry 0 is the row header, and entries 1 to 4 must stay in
// step with kBezeichnung to kKosten.
const GridSpalte AnlagenverzeichnisSpalten[5] = {{"", 3, 2},
                                                 {"Bezeichnung", 42, 0},
                                                 {"Jahr der Anschaffung", 20, 2},
                                                 {"Nutzfläche in m²", 15, 2},
                                                 {"Anschaffungskosten", 20, 2}};

ORMIKAnlagenverzeichnisData::ORMIKAnlagenverzeichnisData(ORMIKAnlagenverzeichnisSet& set)
    : GebundeneZellenDaten(set, 4) {}

ORMIKAnlagenverzeichnis* ORMIKAnlagenverzeichnisData::Anlage(ROWCOL row) const {
  // The unchecked cast rests on the constructor accepting only an ORMIKAnlagenverzeichnisSet.
  return static_cast<ORMIKAnlagenverzeichnis*>(ZeilenElement(row));
}

int ORMIKAnlagenverzeichnisData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style,
                                                     int modifyType, int type) {
  handled = 0;
  // `handled` stays 0 for a removal and for type -1, so the grid is not told that a style was
  // supplied.
  if (modifyType == gxRemove || type == -1) return 0;
  handled = 1;
  if (row == 0) {
    if (col >= 1 && col <= 4) style.SetValue(AnlagenverzeichnisSpalten[col].m_Titel);
    return 0;
  }
  const Zeile z = Gezeigt(Anlage(row));
  switch (col) {
    case kBezeichnung: ZelleFormatieren(style, Zellenart::Text, row, CString(z.m_Bezeichnung.str())); break;
    case kJahr: ZelleFormatieren(style, Zellenart::Zahl, row, static_cast<double>(z.m_JahrAnschaffung)); break;
    case kNutzflaeche: ZelleFormatieren(style, Zellenart::Betrag, row, z.m_Nutzflaeche); break;
    case kKosten: ZelleFormatieren(style, Zellenart::Waehrung, row, z.m_Anschaffungskosten); break;
    default: break;
  }
  return 0;
}

bool ORMIKAnlagenverzeichnisData::PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col) {
  if (col == kJahr) {
    // The parsed year is dropped, as only the verdict counts here; ZeileLesen parses the cached
    // text again.
    int32_t jahr = 0;
    return ZelleAnnehmen(grid, row, col, [&jahr](const CGXStyle& zelle) { return JahrLesen(zelle, jahr); },
                         ErwartetGanzzahl(INT32_MIN, INT32_MAX));
  }
  // Bezeichnung passes without a check, since any text will do.
  return (col != kNutzflaeche && col != kKosten) || BetragAusZelle(grid, *this, row, col);
}

ORMIKAnlagenverzeichnisData::Zeile ORMIKAnlagenverzeichnisData::Gezeigt(const ORMIKAnlagenverzeichnis* anlage) {
  Zeile z;
  if (anlage) {
    z.m_Bezeichnung = anlage->m_Bezeichnung;
    z.m_JahrAnschaffung = anlage->m_JahrAnschaffung;
    z.m_Nutzflaeche = anlage->m_Nutzflaeche;
    z.m_Anschaffungskosten = anlage->m_Anschaffungskosten;
  }
  return z;
}

ORMIKAnlagenverzeichnisData::Zeile ORMIKAnlagenverzeichnisData::ZeileLesen(ROWCOL row) const {
  // Starting from the shown values lets a column without a cached cell keep its own: if only the
  // Kosten of an asset from 1998 were edited, the row returns 1998 with the new Kosten.
  Zeile z = Gezeigt(Anlage(row));
  // A refused text never stays in its cell, so every cached cell reads.
  if (const CGXStyle* zelle = CachedStyle(row, kBezeichnung)) z.m_Bezeichnung = zelle->GetValue().str();
  if (const CGXStyle* zelle = CachedStyle(row, kJahr)) JahrLesen(*zelle, z.m_JahrAnschaffung);
  if (const CGXStyle* zelle = CachedStyle(row, kNutzflaeche)) ZellenZahl(*zelle, z.m_Nutzflaeche);
  if (const CGXStyle* zelle = CachedStyle(row, kKosten)) ZellenZahl(*zelle, z.m_Anschaffungskosten);
  return z;
}

// Assigns the fields only; storing the element is left to the caller.
void ORMIKAnlagenverzeichnisData::Schreiben(const Zeile& zeile, ORMIKAnlagenverzeichnis& anlage) {
  anlage.m_Bezeichnung = zeile.m_Bezeichnung;
  anlage.m_JahrAnschaffung = zeile.m_JahrAnschaffung;
  anlage.m_Nutzflaeche = zeile.m_Nutzflaeche;
  anlage.m_Anschaffungskosten = zeile.m_Anschaffungskosten;
}
