/*
 * Sets the headings of the use rows and keeps the state that lets a printout resume. The two title
 * flags last for a page and are cleared in Umbruch, while the two printed flags are never cleared,
 * since a closing line can fall on a later page.
 */
#include "reports/Nutzungszeilen.h"

#include "records/LandUndForstBis2008Listen.h"
#include "reports/CTORMIKReport.h"

using LandUndForstBis2008Druck::Gruppe;

void Nutzungszeilen::Ueberschrift(RepObj* haupt, const LandUndForstBis2008Druck::Nutzung& n, int32_t weinbaugebiet) {
  CString text = n.text;
  if (n.gruppe != Gruppe::Landwirtschaft) {
    if (n.gruppe == Gruppe::Weinbau) text = CString(::Weinbaugebiet(weinbaugebiet)) + ", " + text;
    (n.gruppe == Gruppe::Weinbau ? m_bWeinGedruckt : m_bGartenGedruckt) = true;
    if (!m_bWeinTitel) {
      CTORMIKReport::SetObjText(haupt, "Titel1", "Weinbauliche Nutzung", 1);
      m_bWeinTitel = true;
    }
    if (n.gruppe == Gruppe::Gaertnerei && !m_bGartenTitel) {
      CTORMIKReport::SetObjText(haupt, "Titel1", "Gärtnerische Nutzung", 1);
      m_bGartenTitel = true;
    }
  }
  CTORMIKReport::SetObjText(haupt, "Titel", text, 1);
}

void Nutzungszeilen::Umbruch(RepObj* haupt, int32_t code) {
  haupt->ClearObj();
  // Only titles the failed row needs are set again: code 4 clears the wine flag alone, code 7
  // clears both, code 1 neither.
  if (code > Nutzungsart::Spargel) m_bWeinTitel = false;
  if (code > Nutzungsart::WeinbauFlaschenwein) m_bGartenTitel = false;
}

// The second group of wine rows begins after the first Flaschenweinausbau row, once that row is through.
void Nutzungszeilen::Fertig(int32_t code) {
  ++m_nZeile;
  if (code == Nutzungsart::WeinbauFlaschenwein) m_nWeinbaugebiet = 1;
}
