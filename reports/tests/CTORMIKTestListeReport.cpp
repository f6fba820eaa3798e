#include "reports/tests/CTORMIKTestListeReport.h"

#include "records/ERBVermoegensgegenstand.h"

namespace {
// The next row to print; one printout of the class at a time.
int s_nZeile = 0;
}  // namespace

CTORMIKTestListeReport::CTORMIKTestListeReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                               PrinterInfo* printer, ORMIKStamm* stamm, ORMIKSt12* st12)
    : CTORMIKReport(parent, printer, stamm), m_pSt12(st12), m_dSumme(0) {
  // A printout that was ended early must not make this one start in the middle.
  s_nZeile = 0;
  InitReport(layout, info);
}

CTORMIKTestListeReport::~CTORMIKTestListeReport() {
  if (m_pSt12) m_pSt12->Forget();
}

int CTORMIKTestListeReport::GetZeile() { return s_nZeile; }

CString CTORMIKTestListeReport::GetTitelText() const {
  CString titel = "Wirtschaftsgüter des Betriebs\n";
  if (m_pSt12) titel += m_pSt12->m_Bezeichnung.c_str();
  return titel;
}

bool CTORMIKTestListeReport::PgPaint() {
  PrintRahmen();
  RepObj* liste = ArrangeHauptobjekt("Liste");
  PrintTitel(liste);
  Obj_Liste(liste);
  PrintPage(0, 0);
  return false;
}

unsigned char CTORMIKTestListeReport::Obj_Liste(RepObj* liste) {
  return DruckeListe(
      liste, s_nZeile, [&]() -> bool { return Obj_Listzeile(RepObj::FindObj(liste, "Listzeile")); },
      [&]() {
        // Never without the record: a null record prints header, footer and title only.
        if (!m_pSt12) return;
        RepObj* summe = liste->FindObj("Summenzeile");
        SetObjText(summe, "Summentext", "Summe", 1);
        SetObjText(summe, "Summe", m_bSummeBekannt ? CString(StrmFmt(m_dSumme, 1, 0)) : CString(NichtBekannt), 1);
      });
}

unsigned char CTORMIKTestListeReport::Obj_Listzeile(RepObj* zeile) {
  if (!m_pSt12) return true;
  return DruckeZeilen(
      zeile, m_pSt12->m_setVermoegensgegenstand, s_nZeile,
      [](RepObj* z, ERBVermoegensgegenstand& e) {
        SetObjText(z, "Spalte 1", e.m_Bezeichnung, 1);
        SetObjText(z, "Spalte 2", WertOderNichtBekannt(e, e.m_Wert), 1);
      },
      [this](ERBVermoegensgegenstand& e) {
        m_dSumme += e.m_Wert;
        if (e.IsNichtBekannt(&e.m_Wert)) m_bSummeBekannt = false;
      });
}
