/*
 * Prints the title and list header on one page, then returns false without keeping any position
 * for a further page.
 */
#include "reports/tests/CTORMIKTestKopfReport.h"

CTORMIKTestKopfReport::CTORMIKTestKopfReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                             PrinterInfo* printer, const PtString& titel, ORMIKStamm* stamm,
                                             ORMIKBBW2* bbw2, ORMIKBBW20* bbw20)
    : CTORMIKReport(parent, printer, stamm), m_pBBW2(bbw2), m_pBBW20(bbw20), m_strTitel(titel) {
  // Called in the body, after the member initialisers, so anything it reaches already finds both
  // records and the title set.
  InitReport(layout, info);
}

CTORMIKTestKopfReport::~CTORMIKTestKopfReport() = default;

void CTORMIKTestKopfReport::FillListKopfFuss(trListKopfFussInfo& info) {
  // Guards the member access: a missing record is passed on as a null m_objBBW1.
  FuelleKopfFuss(info, FeststellungsKopf(m_pStamm, m_pBBW2 ? m_pBBW2->m_objBBW1 : nullptr,
                                         m_pBBW20 ? m_pBBW20->m_objBBW1 : nullptr));
}

bool CTORMIKTestKopfReport::PgPaint() {
  PrintRahmen();
  RepObj* liste = ArrangeHauptobjekt("Liste");
  SetObjText(liste, "Titelzeile", m_strTitel, 1);
  if (liste) liste->PrintObj(1);
  PrintPage(0, 0);
  return false;
}
