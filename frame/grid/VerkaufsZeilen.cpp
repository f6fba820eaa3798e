/*
 * Shows sales in the grid, checks edits and writes rows back. The cells' first content comes from
 * the sale through catchGetStyleRowCol, while later reads go through GetStyleRowCol and see what
 * was typed. VerkaufsZellePruefen accepts a changed amount and then sets the row's Gemeiner Wert
 * from Nennwert and Kaufpreis. ZeileSchreiben finally copies the row into its sale.
 */
#include "frame/grid/VerkaufsZeilen.h"

#include "frame/grid/GridDatum.h"
#include "frame/grid/Zellenart.h"
#include "kvdoc/TDX.h"
#include "kvgrid/GridZahl.h"
#include "records/ORMIKVerkauf.h"

namespace {
// Both amount cells read a text alike, whatever their control.
const char* const kBetragMaske = ".,";

// The mask is given here because neither Zellenart::VerkaufsBetrag nor Zellenart::Zahl sets one on
// its cell.
bool Betrag(const CString& text, double& out) { return GridZahlLesen(text, kBetragMaske, out); }

double Zahl(VerkaufsZellenDaten& data, ROWCOL row, ROWCOL col) {
  CGXStyle zelle;
  double wert = 0;
  if (data.GetStyleRowCol(row, col, zelle, gxCopy, 0)) Betrag(zelle.GetValue(), wert);
  return wert;
}

CGXStyle ZahlWert(double wert) { return CGXStyle().SetValue(GridZahlText(wert)).SetValueType(GX_VT_NUMERIC); }
}  // namespace

VerkaufsZellenDaten::VerkaufsZellenDaten(MapSet& set, const GridSpalte (&spalten)[5])
    : DurchschnittsZellenDaten(set, 4, kVerkaufKaufpreis, kVerkaufWert), m_pSpalten(spalten) {}

ORMIKVerkauf* VerkaufsZellenDaten::Verkauf(ROWCOL row) const {
  // The cast relies on the set holding nothing but ORMIKVerkauf records.
  return IstDurchschnittsZeile(row) ? nullptr : static_cast<ORMIKVerkauf*>(ZeilenElement(row));
}

void VerkaufsZellenDaten::VerkaufsZelle(CGXStyle& style, ROWCOL row, ROWCOL col, const ORMIKVerkauf* v) {
  switch (col) {
    case kVerkaufZeitpunkt:
      ZelleFormatieren(style, Zellenart::Datum, row);
      if (v) style.SetValue(GridDatumText(v->m_Zeitpunkt));
      break;
    case kVerkaufNennwert:
      ZelleFormatieren(style, Zellenart::VerkaufsBetrag, row);
      if (v) style.SetValue(GridZahlText(v->m_Nennwert)).SetValueType(GX_VT_NUMERIC);
      break;
    case kVerkaufKaufpreis:
      if (v) ZelleFormatieren(style, Zellenart::Zahl, row, v->m_Kaufpreis);
      break;
    case kVerkaufWert:
      // Set before the test for a sale, so the cell is also closed to typing in a row that has no
      // sale yet.
      style.SetEnabled(false);
      if (v) ZelleFormatieren(style, Zellenart::Zahl, row, v->m_GemeinerWert);
      break;
    default:
      break;
  }
}

int VerkaufsZellenDaten::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType,
                                             int type) {
  // The answer lies in handled, as the return value is 0 on each path: 1 means the style was
  // supplied here, 0 leaves the request to the caller.
  handled = 0;
  if (modifyType == gxRemove || type == -1) return 0;
  handled = 1;
  if (row == 0) {
    // The table is indexed by grid column, entry 0 being the row header column, hence five entries
    // for four data columns.
    if (col >= 1 && col <= kVerkaufWert) style.SetValue(m_pSpalten[col].m_Titel);
    return 0;
  }
  VerkaufsZelle(style, row, col, Verkauf(row));
  return 0;
}

double VerkaufsZellenDaten::ZeileSchreiben(ROWCOL row, ORMIKVerkauf& v) {
  CGXStyle zelle;
  PtDate datum;
  // A text refused when its cell was left gave way to what the cell took before, so what the cell holds reads.
  if (GetStyleRowCol(row, kVerkaufZeitpunkt, zelle, gxCopy, 0) && GridDatumLesen(zelle.GetValue(), datum))
    v.m_Zeitpunkt = datum;
  double wert = 0;
  // The three fields are written independently; one whose cell cannot be read keeps its value in
  // the sale.
  if (GetStyleRowCol(row, kVerkaufNennwert, zelle, gxCopy, 0) && Betrag(zelle.GetValue(), wert)) v.m_Nennwert = wert;
  wert = 0;
  if (GetStyleRowCol(row, kVerkaufKaufpreis, zelle, gxCopy, 0) && Betrag(zelle.GetValue(), wert)) v.m_Kaufpreis = wert;
  // Handed back rather than stored, so the caller decides what to do with the Gemeiner Wert.
  return Zahl(*this, row, kVerkaufWert);
}

bool VerkaufsZellePruefen(CGXGridCore& grid, VerkaufsZellenDaten& data, ROWCOL row, ROWCOL col, OhneNennwert regel) {
  if (row == 0 || data.IstDurchschnittsZeile(row)) return true;
  if (col == kVerkaufZeitpunkt) return DatumAusZelle(grid, data, row, col);
  if (col != kVerkaufNennwert && col != kVerkaufKaufpreis) return true;
  double betrag = 0;
  auto liest = [&betrag](const CGXStyle& zelle) { return Betrag(zelle.GetValue(), betrag); };
  if (!data.ZelleAnnehmen(grid, row, col, liest, kErwartetBetrag)) return false;
  // The cell being left supplies the amount just read from its control, since the data may still
  // hold the former text; the other amount comes from the data.
  double nennwert = col == kVerkaufNennwert ? betrag : Zahl(data, row, kVerkaufNennwert);
  double kaufpreis = col == kVerkaufKaufpreis ? betrag : Zahl(data, row, kVerkaufKaufpreis);
  // Nennwert 200 and Kaufpreis 150 give 150 * 100 / 200 = 75. A Nennwert of 0 would divide by
  // zero, so the rule decides: the Kaufpreis is taken over, or the old value stays.
  if (nennwert != 0.0)
    grid.SetStyleRange(CGXRange(row, kVerkaufWert, row, kVerkaufWert), ZahlWert(kaufpreis * 100.0 / nennwert), 0, 0,
                       nullptr, 2, 0);
  else if (regel == OhneNennwert::Kaufpreis)
    grid.SetStyleRange(CGXRange(row, kVerkaufWert, row, kVerkaufWert), ZahlWert(kaufpreis), 0, 0, nullptr, 2, 0);
  // The mean row is drawn afresh, so it follows at once.
  return true;
}
