// The acquirers of the Feststellungserklärung of a property or of an agricultural return of the law before 2009:
// a title with the location, one line per acquirer with name and address, date of birth, share and mark.
#pragma once
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "reports/CTORMIKReport.h"

class CTORMIKBBW1ErwerberReport : public CTORMIKReport {
 public:
  // Either record may be null; the report releases each that is set.
  CTORMIKBBW1ErwerberReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                            ORMIKStamm* stamm, ORMIKBBW2* bbw2, ORMIKBBW20* bbw20);
  ~CTORMIKBBW1ErwerberReport() override;

 protected:
  bool PgPaint() override;
  void FillListKopfFuss(trListKopfFussInfo& info) override;

  unsigned char Obj_Liste(RepObj* liste);
  virtual unsigned char Obj_Listzeile(RepObj* zeile);

 private:
  ORMIKBBW2* m_pBBW2;
  ORMIKBBW20* m_pBBW20;
};
