/*
 * Fills the main section with numbered lines, with m_nNaechste carrying the position from one call
 * of Obj_Inhalt to the next.
 */
#include "reports/tests/CTORMIKTestLandUndForstReport.h"

#include <string>

#include "reports/Berechnungszeilen.h"

CTORMIKTestLandUndForstReport::CTORMIKTestLandUndForstReport(CWnd* parent, const char* layout,
                                                             const CTKDXProtokollInfo& info, PrinterInfo* printer,
                                                             ORMIKStamm* stamm, ORMIKBBW20* bbw20, int zeilen,
                                                             bool antwortenUebergehen)
    : CTORMIKLandUndForstReport(parent, layout, info, printer, stamm, Titel, bbw20),
      m_pBBW20(bbw20),
      m_nZeilen(zeilen),
      m_bAntwortenUebergehen(antwortenUebergehen) {}

CTORMIKTestLandUndForstReport::~CTORMIKTestLandUndForstReport() {
  // The report takes over the caller's claim to the record.
  if (m_pBBW20) m_pBBW20->Forget();
}

bool CTORMIKTestLandUndForstReport::Obj_Inhalt(RepObj* body) {
  RepObj* haupt = body->FindObj("Hauptabschnitt");
  RepObj* abschnitt = RepObj::FindObj(haupt, "Abschnitt");
  Berechnungszeilen z(abschnitt);
  bool ok = true;
  for (; m_nNaechste <= m_nZeilen && (ok || m_bAntwortenUebergehen); ++m_nNaechste) {
    ok = z.Zeile("Zeile " + std::to_string(m_nNaechste));
    if (!ok && !m_bAntwortenUebergehen) break;
  }
  // The call stands left of && so that it runs even when ok is already false; the two PrintObj
  // calls below do likewise.
  ok = z.Drucke() && ok;
  if (abschnitt) ok = abschnitt->PrintObj(1) && ok;
  if (haupt) ok = haupt->PrintObj(1) && ok;
  return ok || m_bAntwortenUebergehen;
}
