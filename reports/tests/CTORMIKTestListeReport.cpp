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
  if (!liste) return true;
  bool zeilen = Obj_Listzeile(liste->FindObj("Listzeile"));
  // The sum belongs under the last row: only once every row has printed, and never without the record.
  if (zeilen && m_pSt12) {
    RepObj* summe = liste->FindObj("Summenzeile");
    SetObjText(summe, "Summentext", "Summe", 1);
    SetObjText(summe, "Summe", StrmFmt(m_dSumme, 1, 0), 1);
  }
  bool gedruckt = liste->PrintObj(1);
  return zeilen && gedruckt;
}

unsigned char CTORMIKTestListeReport::Obj_Listzeile(RepObj* zeile) {
  if (!zeile || !m_pSt12) return true;
  ERBVermoegensgegenstandQSet& set = m_pSt12->m_setVermoegensgegenstand;
  for (;;) {
    ERBVermoegensgegenstand* element = nullptr;
    int rc = set.baseGet(element, s_nZeile++, MapSet::SeekFromStart);
    if (rc != 0 || !element) {
      if (element) set.baseUnget(element);
      s_nZeile = 0;
      return true;
    }
    SetObjText(zeile, "Spalte 1", element->m_Bezeichnung, 1);
    SetObjText(zeile, "Spalte 2", StrmFmt(element->m_Wert, 1, 0), 1);
    if (!zeile->PrintObj(1)) {
      --s_nZeile;
      zeile->ClearObj();
      set.baseUnget(element);
      return false;
    }
    set.baseUnget(element);
    m_dSumme += element->m_Wert;
  }
}
