/*
 * Supplies the outdoor-facilities grid with titles, cell controls and record values, and turns
 * cell text back into record fields. When the grid asks for a cell, the style is filled from the
 * record one below the row number, as row 0 holds the titles. Lies holds the input rules of the
 * three columns; PruefeZelle runs it without a record, so checking a cell and storing it follow
 * the same rules.
 */
#include "esbbw2/src/ORMIKAussenAnlagenData.h"

#include <string>

#include "esbbw2/src/ORMIKAussenAnlagenGrid.h"
#include "frame/grundbesitz/Aussenanlagenliste.h"
#include "frame/GeholtesElement.h"
#include "kvdoc/TDX.h"
#include "kvgrid/CGXGridCore.h"
#include "kvgrid/GridZahl.h"
#include "records/ORMIKAussenAnlagen.h"
#include "records/ORMIKAussenAnlagenDSet.h"

// Keeps a pointer to the set, which must therefore outlive this object. The row count is taken
// once here.
ORMIKAussenAnlagenData::ORMIKAussenAnlagenData(ORMIKAussenAnlagenDSet& set)
    : ZellenCacheDaten(100, 3, 0), m_pSet(&set) {
  StoreRowCount(static_cast<ROWCOL>(set.GetNum()));
  // The position in this list is the number column 1 stores, so its order must match the index
  // range in Lies.
  for (const AussenanlagenZeile& zeile : Aussenanlagenliste) m_strAuswahl += CString(zeile.m_Bezeichnung) + "\n";
}

int ORMIKAussenAnlagenData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType,
                                                int type) {
  handled = 0;
  // Leaves handled at 0, so these requests count as not answered here.
  if (modifyType == gxRemove || type == -1) return 0;
  if (row == 0) {
    if (col >= 1 && col <= 3) style.SetValue(AussenAnlagenSpalten[col].m_Titel);
  } else if (m_pSet) {
    // Without a record the cell still gets its control and format, just no value.
    GeholtesElement<ORMIKAussenAnlagen> a(*m_pSet, static_cast<long>(row) - 1);
    if (col == 1) {
      style.SetHorizontalAlignment(0)
          .SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST)
          .SetChoiceList(m_strAuswahl)
          .SetUserAttribute(51028, "0")
          .SetUserAttribute(51029, "0")
          .SetUserAttribute(51030, "0");
      if (a) style.SetValue(CString(std::to_string(static_cast<int16_t>(a->m_Bezeichnung)).c_str()));
    } else if (col == 2) {
      style.SetHorizontalAlignment(1)
          .SetControl(GX_IDS_CTRL_MASKEDIT)
          .SetUserAttribute(51023, "####")
          .SetUserAttribute(51024, " ");
      if (a) style.SetValue(CString(std::to_string(static_cast<int16_t>(a->m_Baujahr)).c_str()));
    } else if (col == 3) {
      style.SetHorizontalAlignment(2)
          .SetControl(GX_IDS_CTRL_CURRENCY)
          .SetUserAttribute(51049, "9")
          .SetUserAttribute(51050, "0")
          .SetUserAttribute(kGridZahlMaske, ".,")
          .SetUserAttribute(51047, "1")
          .SetUserAttribute(51048, "5");
      if (a) style.SetValue(GridZahlText(a->m_Groesse));
    }
  }
  handled = 1;
  return 0;
}

// Returns 0 on success and 1 on failure; out is null after a failure.
int ORMIKAussenAnlagenData::GetORMIKAussenAnlagen(ORMIKAussenAnlagen*& out, int index) {
  out = nullptr;
  FormularDimensionMapBase* e = nullptr;
  if (!m_pSet || m_pSet->baseGet(e, index, MapSet::SeekFromStart) != 0) return 1;
  out = static_cast<ORMIKAussenAnlagen*>(e);
  return 0;
}

bool ORMIKAussenAnlagenData::Lies(ROWCOL col, const CGXStyle& zelle, ORMIKAussenAnlagen* anlage) {
  long long n = 0;
  if (col == 1) {
    if (!ParseGanzzahl(zelle.GetValue(), 0, AussenanlagenlisteZeilen - 1, n)) return false;
    if (anlage) anlage->m_Bezeichnung = static_cast<int32_t>(n);
  } else if (col == 2) {
    CString text = zelle.GetValue();
    text.Trim();
    // The length test refuses "01900", though its number is in range. An empty text skips the
    // checks and leaves n at 0, which is stored as the year.
    if (!text.IsEmpty() && (text.GetLength() != 4 || !ParseGanzzahl(text, 1800, 2200, n))) return false;
    if (anlage) anlage->m_Baujahr = static_cast<int32_t>(n);
  } else if (col == 3) {
    double groesse = 0;
    // Reads with the mask the cell itself carries, set to ".," in catchGetStyleRowCol; negative
    // sizes are refused.
    if (!GridZahlLesen(zelle.GetValue(), zelle.GetUserAttribute(kGridZahlMaske), groesse) || groesse < 0) return false;
    if (anlage) anlage->m_Groesse = groesse;
  }
  return true;
}

bool ORMIKAussenAnlagenData::PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col) {
  const char* erwartet = col == 1   ? "Bitte wählen Sie einen Eintrag der Liste."
                         : col == 2 ? kErwartetJahr
                                    : kErwartetBetrag;
  // The null record makes Lies check without writing, so a record is not touched when a cell is
  // left.
  return ZelleAnnehmen(grid, row, col, [col](const CGXStyle& zelle) { return Lies(col, zelle, nullptr); }, erwartet);
}
