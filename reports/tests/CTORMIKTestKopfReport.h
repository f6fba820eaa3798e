// A printout with the header of the acquirer list of the Feststellungserklärung: a title text handed over before the
// master data, a property and an agricultural record (either may be null), neither released by the report.
#pragma once
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "reports/CTORMIKReport.h"

class CTORMIKTestKopfReport : public CTORMIKReport {
 public:
  CTORMIKTestKopfReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                        const PtString& titel, ORMIKStamm* stamm, ORMIKBBW2* bbw2, ORMIKBBW20* bbw20);
  ~CTORMIKTestKopfReport() override;

 protected:
  bool PgPaint() override;
  void FillListKopfFuss(trListKopfFussInfo& info) override;

 private:
  ORMIKBBW2* m_pBBW2;
  ORMIKBBW20* m_pBBW20;
  PtString m_strTitel;
};
