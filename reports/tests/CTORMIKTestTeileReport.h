// A printout of three parts on the report model: each part starts on a page of its own, the second part lists
// numbered lines and continues on the next page where they do not fit.
#pragma once
#include "records/ORMIKSt12.h"
#include "reports/CTORMIKReport.h"

class CTORMIKTestTeileReport : public CTORMIKReport {
 public:
  CTORMIKTestTeileReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                         ORMIKStamm* stamm, ORMIKSt12* st12, int zeilen);
  ~CTORMIKTestTeileReport() override;

  static int GetTeil();

 protected:
  bool PgPaint() override;
  const FormularDimensionMapBase* GetKopfRecord() const override { return m_pSt12; }
  CString GetTitelText() const override { return "Anlage in drei Teilen"; }

  unsigned char Obj_Body(RepObj* body);
  unsigned char Obj_Zeilen(RepObj* abschnitt);

 private:
  ORMIKSt12* m_pSt12;
  int m_nZeilen;
};
