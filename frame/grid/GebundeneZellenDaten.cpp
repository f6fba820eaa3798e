/*
 * Keeps a vector of element pointers in step with the cached rows, entry r-1 belonging to row r.
 * Adding and removing rows changes the vector first and the cache second. On OK, InSatzUebernehmen
 * fills the unbound entries above the footer rows and hands the list to ZeilenZusammenfuehren.
 */
#include "frame/grid/GebundeneZellenDaten.h"

#include <algorithm>

#include "frame/grid/KopieZusammenfuehren.h"
#include "kvfieldmap/MapSet.h"
#include "kvgrid/CGXGridCore.h"

GebundeneZellenDaten::GebundeneZellenDaten(MapSet& set, ROWCOL cols)
    : ZellenCacheDaten(100, cols, 0), m_pSatz(&set), m_Zeilen(set.Elements()) {
  ZellenCacheDaten::StoreRowCount(static_cast<ROWCOL>(m_Zeilen.size()));
}

BOOL GebundeneZellenDaten::StoreRowCount(ROWCOL rows) {
  // Growing appends null bindings; shrinking drops the bindings of the last rows.
  m_Zeilen.resize(rows, nullptr);
  return ZellenCacheDaten::StoreRowCount(rows);
}

BOOL GebundeneZellenDaten::StoreRemoveRows(ROWCOL from, ROWCOL to) {
  if (from < 1 || to < from || from > m_Zeilen.size()) return FALSE;
  if (to > m_Zeilen.size()) to = static_cast<ROWCOL>(m_Zeilen.size());
  // The end of erase is exclusive: rows 2 to 3 erase indexes 1 and 2.
  m_Zeilen.erase(m_Zeilen.begin() + static_cast<long>(from - 1), m_Zeilen.begin() + static_cast<long>(to));
  return ZellenCacheDaten::StoreRemoveRows(from, to);
}

FormularDimensionMapBase* GebundeneZellenDaten::ZeilenElement(ROWCOL row) const {
  return row >= 1 && row <= m_Zeilen.size() ? m_Zeilen[row - 1] : nullptr;
}

void GebundeneZellenDaten::ZeileAnhaengen(FormularDimensionMapBase* elem) {
  // With 4 entries and one footer row the element goes in at index 3, so the footer becomes row 5.
  // The minimum keeps the position inside the vector when it holds fewer entries than footer rows.
  m_Zeilen.insert(m_Zeilen.end() - static_cast<long>(std::min<size_t>(m_nFusszeilen, m_Zeilen.size())), elem);
  ZellenCacheDaten::StoreRowCount(static_cast<ROWCOL>(m_Zeilen.size()));
}

void GebundeneZellenDaten::InSatzUebernehmen(const std::function<FormularDimensionMapBase*()>& neu) {
  std::vector<FormularDimensionMapBase*> neue;
  size_t n = m_Zeilen.size() > m_nFusszeilen ? m_Zeilen.size() - m_nFusszeilen : 0;
  for (size_t i = 0; i < n; ++i) {
    // A reference, so that a new element is also bound to its row.
    FormularDimensionMapBase*& e = m_Zeilen[i];
    if (e) continue;
    e = neu ? neu() : nullptr;
    if (e) neue.push_back(e);
  }
  ZeilenZusammenfuehren(*m_pSatz, std::vector<FormularDimensionMapBase*>(m_Zeilen.begin(), m_Zeilen.begin() + static_cast<long>(n)));
  // Released after the merge, because the new records must stay pinned until the set has them.
  for (FormularDimensionMapBase* e : neue) e->Forget();
}

bool GebundeneZellenDaten::LoeschbareZeilen(CGXGridCore& grid, ROWCOL& top, ROWCOL& bottom) {
  CGXRangeList* list = grid.GetParam()->GetRangeList();
  if (list->GetCount() != 1 || !list->IsAnyCellFromCol(0)) return false;
  CGXRange range = list->GetAt(0);
  // Limits the selection to the existing rows; the header row is then cut off below.
  range.ExpandRange(0, 0, GetRowCount(), 0);
  if (range.top < 1) range.top = 1;
  if (range.bottom < range.top) return false;
  top = range.top;
  bottom = range.bottom;
  return true;
}

void GebundeneZellenDaten::AusgewaehlteZeilenLoeschen(CGXGridCore& grid) {
  ROWCOL top = 0, bottom = 0;
  // Virtual, so a derived class can keep its footer row from being removed.
  if (!LoeschbareZeilen(grid, top, bottom)) return;
  grid.RemoveRows(top, bottom, 2, nullptr);
  grid.Redraw(2, TRUE);
}
