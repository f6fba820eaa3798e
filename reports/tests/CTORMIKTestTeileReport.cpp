/*
 * Paints one page per PgPaint call and resumes through two file-level counters: the current part
 * and the next line of the second part. PgPaint hands the part counter to NaechsterTeil after the
 * page is out and returns its answer. All objects of the class share the counters, so the
 * constructor resets them; an abandoned printout would otherwise leave its position to the next.
 */
#include "reports/tests/CTORMIKTestTeileReport.h"

namespace {
constexpr int kTeile = 3;
int s_nTeil = 0;
int s_nZeile = 0;
}  // namespace

CTORMIKTestTeileReport::CTORMIKTestTeileReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                               PrinterInfo* printer, ORMIKStamm* stamm, ORMIKSt12* st12, int zeilen)
    : CTORMIKReport(parent, printer, stamm), m_pSt12(st12), m_nZeilen(zeilen) {
  s_nTeil = 0;
  s_nZeile = 0;
  InitReport(layout, info);
}

CTORMIKTestTeileReport::~CTORMIKTestTeileReport() {
  if (m_pSt12) m_pSt12->Forget();
}

int CTORMIKTestTeileReport::GetTeil() { return s_nTeil; }

bool CTORMIKTestTeileReport::PgPaint() {
  PrintRahmen();
  RepObj* body = ArrangeHauptobjekt("Body");
  if (s_nTeil == 0) PrintTitel(body);
  Obj_Body(body);
  PrintPage(0, 0);
  return NaechsterTeil(s_nTeil, kTeile);
}

unsigned char CTORMIKTestTeileReport::Obj_Body(RepObj* body) {
  if (!body) return true;
  RepObj* abschnitt = body->FindObj("Abschnitt");
  SetObjText(abschnitt, "Titel", CString(FormatString("Teil %d", s_nTeil + 1)), 1);
  bool fertig = s_nTeil == 1 ? Obj_Zeilen(abschnitt) : true;
  if (abschnitt && !abschnitt->PrintObj(1)) {
    abschnitt->ClearObj();
    fertig = false;
  }
  return body->PrintObj(1) && fertig;
}

unsigned char CTORMIKTestTeileReport::Obj_Zeilen(RepObj* abschnitt) {
  RepObj* zeile = RepObj::FindObj(abschnitt, "Listzeile");
  if (!zeile) return true;
  // The counter moves on only after a line has printed: if index 4 does not fit, it stays 4 and
  // the next call begins again with "Zeile 5".
  for (; s_nZeile < m_nZeilen; ++s_nZeile) {
    zeile->Build("Text", "Zeile %d von %d", 1, s_nZeile + 1, m_nZeilen);
    if (!zeile->PrintObj(1)) {
      zeile->ClearObj();
      return false;
    }
  }
  s_nZeile = 0;
  return true;
}
