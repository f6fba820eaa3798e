#include "reports/CTORMIKSt12AnlagenReport.h"

#include "reports/ErwerberListe.h"

namespace {
// The next acquirer to print; one printout of the class at a time.
int s_nZeile = 0;
}  // namespace

CTORMIKSt12AnlagenReport::CTORMIKSt12AnlagenReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                     PrinterInfo* printer, ORMIKStamm* stamm, ORMIKSt12* st12)
    : CTORMIKReport(parent, printer, stamm), m_pSt12(st12), m_dSummeAnteile(0) {
  // A printout that was ended early must not make this one start in the middle.
  s_nZeile = 0;
  InitReport(layout, info);
}

CTORMIKSt12AnlagenReport::~CTORMIKSt12AnlagenReport() {
  if (m_pSt12) m_pSt12->Forget();
}

int CTORMIKSt12AnlagenReport::GetZeile() { return s_nZeile; }

bool CTORMIKSt12AnlagenReport::PgPaint() {
  CString titel = m_pSt12 ? ErwerberListe::Titel(ErwerberListe::St12, m_pSt12->m_Bezeichnung) : CString();
  return DruckeListenseite(m_pSt12 ? titel.GetString() : nullptr, [&](RepObj* liste) { Obj_Liste(liste); });
}

unsigned char CTORMIKSt12AnlagenReport::Obj_Liste(RepObj* liste) {
  if (!liste || !m_pSt12) return true;
  // The rows come through the row operation, so that it is the one that fills them.
  return DruckeListe(
      liste, s_nZeile, [&]() -> bool { return Obj_Listzeile(liste->FindObj("Listzeile")); },
      [&] { ErwerberListe::St12.summen(liste, m_dSummeAnteile, 0.0); });
}

unsigned char CTORMIKSt12AnlagenReport::Obj_Listzeile(RepObj* zeile) {
  if (!zeile || !m_pSt12) return true;
  return ErwerberListe::Zeilen(ErwerberListe::St12, zeile, m_pSt12->m_setErwerber, s_nZeile, m_dSummeAnteile,
                               nullptr);
}
