// A list printout over the asset items of an Anlage Betriebsvermögen, built after the report model: title, one
// row per item with its value, and the sum ("nicht bekannt" where a value, or a value of the sum, is not known).
#pragma once
#include "records/ORMIKSt12.h"
#include "reports/CTORMIKReport.h"

class CTORMIKTestListeReport : public CTORMIKReport {
 public:
  CTORMIKTestListeReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                         ORMIKStamm* stamm, ORMIKSt12* st12);
  ~CTORMIKTestListeReport() override;

  // The row that prints first on the next page.
  static int GetZeile();
  double GetSumme() const { return m_dSumme; }

 protected:
  bool PgPaint() override;
  const FormularDimensionMapBase* GetKopfRecord() const override { return m_pSt12; }
  const ORMIKBBW1* GetFeststellung() const override { return m_pSt12 ? m_pSt12->m_objBBW1 : nullptr; }
  CString GetTitelText() const override;

  unsigned char Obj_Liste(RepObj* liste);
  unsigned char Obj_Listzeile(RepObj* zeile);

 private:
  ORMIKSt12* m_pSt12;
  double m_dSumme;
  bool m_bSummeBekannt = true;  // no row's value is not known
};
