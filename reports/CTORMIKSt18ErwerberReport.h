// The list of the acquirers of the shares of one Anlage Anteilsbewertung: with or without influence, share and amount, and their sums.
#pragma once
#include "records/ORMIKSt18.h"
#include "reports/CTORMIKReport.h"

class CTORMIKSt18ErwerberReport : public CTORMIKReport {
 public:
  CTORMIKSt18ErwerberReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                    ORMIKStamm* stamm, ORMIKSt18* st18);
  ~CTORMIKSt18ErwerberReport() override;

  // The acquirer that prints first on the next page.
  static int GetZeile();

 protected:
  bool PgPaint() override;
  const FormularDimensionMapBase* GetKopfRecord() const override { return m_pSt18; }
  const ORMIKBBW1* GetFeststellung() const override { return m_pSt18 ? m_pSt18->m_objBBW1 : nullptr; }

  virtual unsigned char Obj_Listzeile(RepObj* zeile);
  unsigned char Obj_Liste(RepObj* liste);

 private:
  ORMIKSt18* m_pSt18;
  double m_dSummeWert;
  double m_dSummeAnteile;
};
