// The walk over the use rows of an agricultural return of the law before 2009 that its Betriebsteil and lease
// printouts share, with its resume position: the rows in set order (codes 0 to 2, two groups of wine rows 3 to 5,
// then 6 to 13), the group headings once a page and the row's heading.
#pragma once
#include <cstdint>

#include "kvprint/RepObj.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKNutzungenPacht.h"
#include "reports/LandUndForstBis2008Druck.h"

class Nutzungszeilen {
 public:
  // The Weinbaugebiet of the group of wine rows in progress: m_Weinbaugebiet, after the first group m_Weinbaugebiet2.
  int32_t Weinbaugebiet(const ORMIKBBW20& b) const {
    return m_nWeinbaugebiet == 0 ? b.m_Weinbaugebiet : b.m_Weinbaugebiet2;
  }
  // The row's heading on the main section: the heading of its group when this page has none yet, and the use text,
  // for a wine row after the Weinbaugebiet's name.
  void Ueberschrift(RepObj* haupt, const LandUndForstBis2008Druck::Nutzung& n, int32_t weinbaugebiet);
  // A row of the wine or garden group printed lines of its own in this printout, on this page or an earlier one:
  // the group's closing line is due, also when it falls onto the next page behind a row that prints nothing.
  bool WeinGedruckt() const { return m_bWeinGedruckt; }
  bool GartenGedruckt() const { return m_bGartenGedruckt; }
  bool ZweiteWeingruppe() const { return m_nWeinbaugebiet == 1; }
  // The index of the row in progress in the set.
  long Zeile() const { return m_nZeile; }

  // Prints the rows from the resume position on, each by `drucke`(row), false when something of it did not fit.
  // Each row is given back before the next is fetched or the page ends. A row that did not fit empties the main
  // section and comes first on the next page, its group heading set again there; false then. True after the last.
  template <class Drucke>
  bool DruckeZeilen(ORMIKNutzungenPachtSet& set, RepObj* haupt, Drucke drucke) {
    for (;;) {
      ORMIKNutzungenPacht* z = nullptr;
      if (set.baseGet(z, m_nZeile, MapSet::SeekFromStart) != 0 || !z) {
        if (z) set.baseUnget(z);
        return true;
      }
      const int32_t code = z->m_Nutzungsart;
      const bool passt = drucke(*z);
      set.baseUnget(z);
      if (!passt) {
        Umbruch(haupt, code);
        return false;
      }
      Fertig(code);
    }
  }

 private:
  void Umbruch(RepObj* haupt, int32_t code);
  void Fertig(int32_t code);

  long m_nZeile = 0;
  int m_nWeinbaugebiet = 0;
  bool m_bWeinTitel = false;
  bool m_bGartenTitel = false;
  bool m_bWeinGedruckt = false;
  bool m_bGartenGedruckt = false;
};
