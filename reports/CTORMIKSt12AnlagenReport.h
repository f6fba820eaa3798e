// The list of the acquirers of one Anlage Betriebsvermögen with their shares and the share sum.
#pragma once
#include "records/ORMIKSt12.h"
#include "reports/CTORMIKReport.h"

class CTORMIKSt12AnlagenReport : public CTORMIKReport {
 public:
  CTORMIKSt12AnlagenReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                    ORMIKStamm* stamm, ORMIKSt12* st12);
  ~CTORMIKSt12AnlagenReport() override;

  // The acquirer that prints first on the next page.
  static int GetZeile();

 protected:
  bool PgPaint() override;
  const FormularDimensionMapBase* GetKopfRecord() const override { return m_pSt12; }
  const ORMIKBBW1* GetFeststellung() const override { return m_pSt12 ? m_pSt12->m_objBBW1 : nullptr; }

  virtual unsigned char Obj_Listzeile(RepObj* zeile);
  unsigned char Obj_Liste(RepObj* liste);

 private:
  ORMIKSt12* m_pSt12;
  double m_dSummeAnteile;
};
