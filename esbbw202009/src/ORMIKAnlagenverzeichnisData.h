// The data of an asset-register grid: row r shows the register element it is bound to (a row made with Neu none,
// shown as an empty Bezeichnung and zeros); what the person types stays in the cache until OK writes each row into
// its own element.
#pragma once
#include <cstdint>

#include "frame/grid/GebundeneZellenDaten.h"
#include "frame/grid/GridSpalte.h"
#include "ptdb/PtString.h"

class CGXGridCore;
class ORMIKAnlagenverzeichnis;
class ORMIKAnlagenverzeichnisSet;

// The row header, "Bezeichnung", "Jahr der Anschaffung", "Nutzfläche in m²" and "Anschaffungskosten".
extern const GridSpalte AnlagenverzeichnisSpalten[5];

class ORMIKAnlagenverzeichnisData : public GebundeneZellenDaten {
 public:
  explicit ORMIKAnlagenverzeichnisData(ORMIKAnlagenverzeichnisSet& set);

  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;

  // The element row `row` is bound to; null for a row made with Neu.
  ORMIKAnlagenverzeichnis* Anlage(ROWCOL row) const;
  // The check of the cell the person leaves: the year a whole number of its field, the Nutzfläche and the
  // Anschaffungskosten amounts read by the cell's mask; anything else is told and the cell shows what it held before.
  bool PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col);

  // What a row holds: the cells the person edited as they read, the others as the row shows them.
  struct Zeile {
    PtString m_Bezeichnung;
    int32_t m_JahrAnschaffung = 0;
    double m_Nutzflaeche = 0;
    double m_Anschaffungskosten = 0;
  };
  Zeile ZeileLesen(ROWCOL row) const;
  static void Schreiben(const Zeile& zeile, ORMIKAnlagenverzeichnis& anlage);

 private:
  // What a row shows before the person edits it: the element's values, or the empty Bezeichnung and zeros.
  static Zeile Gezeigt(const ORMIKAnlagenverzeichnis* anlage);
};
