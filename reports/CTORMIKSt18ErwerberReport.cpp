#include "reports/CTORMIKSt18ErwerberReport.h"

#include "reports/ErwerberListe.h"

namespace {
// The next acquirer to print; one printout of the class at a time.
int s_nZeile = 0;
}  // namespace

CTORMIKSt18ErwerberReport::CTORMIKSt18ErwerberReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                     PrinterInfo* printer, ORMIKStamm* stamm, ORMIKSt18* st18)
    : CTORMIKReport(parent, printer, stamm), m_pSt18(st18), m_dSummeWert(0), m_dSummeAnteile(0) {
  // A printout that was ended early must not make this one start in the middle.
  s_nZeile = 0;
  InitReport(layout, info);
}

CTORMIKSt18ErwerberReport::~CTORMIKSt18ErwerberReport() {
  if (m_pSt18) m_pSt18->Forget();
}

int CTORMIKSt18ErwerberReport::GetZeile() { return s_nZeile; }

bool CTORMIKSt18ErwerberReport::PgPaint() {
  CString titel = m_pSt18 ? ErwerberListe::Titel(ErwerberListe::St18, m_pSt18->m_Bezeichnung) : CString();
  return DruckeListenseite(m_pSt18 ? titel.GetString() : nullptr, [&](RepObj* liste) { Obj_Liste(liste); });
}

unsigned char CTORMIKSt18ErwerberReport::Obj_Liste(RepObj* liste) {
  if (!liste || !m_pSt18) return true;
  // The rows come through the row operation, so that it is the one that fills them.
  return DruckeListe(
      liste, s_nZeile, [&]() -> bool { return Obj_Listzeile(liste->FindObj("Listzeile")); },
      [&] { ErwerberListe::St18.summen(liste, m_dSummeAnteile, m_dSummeWert); });
}

unsigned char CTORMIKSt18ErwerberReport::Obj_Listzeile(RepObj* zeile) {
  if (!zeile || !m_pSt18) return true;
  return ErwerberListe::Zeilen(ErwerberListe::St18, zeile, m_pSt18->m_setErwerber, s_nZeile, m_dSummeAnteile,
                               &m_dSummeWert);
}
