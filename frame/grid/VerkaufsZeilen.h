// The sale rows of a sales grid (Zeitpunkt, Nennwert, Kaufpreis, Gemeiner Wert above the mean row "Durchschnitt"):
// what each cell shows, how a cell a person leaves is checked and the Gemeiner Wert follows, and how OK reads a row
// into its sale.
#pragma once
#include "frame/grid/DurchschnittsZellenDaten.h"
#include "frame/grid/GridSpalte.h"

class ORMIKVerkauf;

inline constexpr ROWCOL kVerkaufZeitpunkt = 1;
inline constexpr ROWCOL kVerkaufNennwert = 2;
inline constexpr ROWCOL kVerkaufKaufpreis = 3;
inline constexpr ROWCOL kVerkaufWert = 4;

// The data of a sales grid: four data columns, "Durchschnitt" in column 3 and the mean of column 4 below the sales;
// row 0 shows the titles of the grid's column table.
class VerkaufsZellenDaten : public DurchschnittsZellenDaten {
 public:
  VerkaufsZellenDaten(MapSet& set, const GridSpalte (&spalten)[5]);

  // The sale row `row` shows; null for a row made with Neu or the mean row.
  ORMIKVerkauf* Verkauf(ROWCOL row) const;
  // Cell (row, col) of a sale row: the date cell, the Nennwert as an amount, the Kaufpreis as a plain number and the
  // Gemeiner Wert, which a person does not type; the values only when the row shows a sale.
  static void VerkaufsZelle(CGXStyle& style, ROWCOL row, ROWCOL col, const ORMIKVerkauf* verkauf);
  // Rows 0 and the sale rows as the pattern supplies them.
  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;

  // Writes the Zeitpunkt, Nennwert and Kaufpreis of sale row `row` into the sale; gives the Gemeiner Wert the row
  // shows (0 when empty).
  double ZeileSchreiben(ROWCOL row, ORMIKVerkauf& verkauf);

 private:
  const GridSpalte* m_pSpalten;
};

// What happens to the Gemeiner Wert of a row whose Nennwert is 0 while the person types.
enum class OhneNennwert { WertBleibt, Kaufpreis };

// The check of a cell of a sale row that a person leaves. The date must be a day; the Nennwert and the Kaufpreis,
// both read from the text in the cell's control by the amount's mask, must be amounts: a text that is no such value
// is refused, the person told and the cell shows again what it held before (ZellenCacheDaten::ZelleAnnehmen). After an amount the row's Gemeiner Wert
// becomes Kaufpreis x 100 / Nennwert (with Nennwert 0 as `regel` says) and the mean row follows. False when refused.
bool VerkaufsZellePruefen(CGXGridCore& grid, VerkaufsZellenDaten& data, ROWCOL row, ROWCOL col, OhneNennwert regel);
