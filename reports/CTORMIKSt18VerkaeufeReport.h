// The list of the sales of shares of one Anlage Anteilsbewertung: date, nominal value, price and the gemeiner Wert
// derived from them, one line per sale, without a sum.
#pragma once
#include "records/ORMIKSt18.h"
#include "reports/CTORMIKReport.h"

class CTORMIKSt18VerkaeufeReport : public CTORMIKReport {
 public:
  CTORMIKSt18VerkaeufeReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                             ORMIKStamm* stamm, ORMIKSt18* st18);
  ~CTORMIKSt18VerkaeufeReport() override;

  // The sale that prints first on the next page.
  static int GetZeile();

 protected:
  bool PgPaint() override;
  const FormularDimensionMapBase* GetKopfRecord() const override { return m_pSt18; }
  const ORMIKBBW1* GetFeststellung() const override { return m_pSt18 ? m_pSt18->m_objBBW1 : nullptr; }

  virtual unsigned char Obj_Listzeile(RepObj* zeile);

 private:
  ORMIKSt18* m_pSt18;
};
