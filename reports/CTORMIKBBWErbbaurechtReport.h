// The particulars of an Erbbaurecht on a page of their own: when it ends, whether a claim to compensation exists at
// its end, and for a partial claim the share of the building value that belongs to the Erbbaurecht.
#pragma once
#include "records/ORMIKErbbaurecht.h"
#include "reports/CTORMIKReport.h"

class CTORMIKBBWErbbaurechtReport : public CTORMIKReport {
 public:
  // The Erbbaurecht data belong to their record; the report releases nothing.
  CTORMIKBBWErbbaurechtReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                              const PtString& titel, ORMIKStamm* stamm, ORMIKErbbaurecht* erbbaurecht);
  ~CTORMIKBBWErbbaurechtReport() override;

 protected:
  bool PgPaint() override;
  void FillListKopfFuss(trListKopfFussInfo& info) override;

  virtual unsigned char Obj_Listzeile(RepObj* zeile);

 private:
  ORMIKErbbaurecht* m_pErbbaurecht;
  PtString m_strTitel;
};
