// An agricultural printout over a record of the law until 2008 on the frame of the agricultural printouts: its
// content is `zeilen` lines "Zeile 1" … in the main section; with `antwortenUebergehen` it goes on past a line that
// did not fit and calls itself finished, as a section does whose prints the printout does not look at; else the
// next page goes on with the line that did not fit.
#pragma once
#include "records/ORMIKBBW20.h"
#include "reports/CTORMIKLandUndForstReport.h"

class CTORMIKTestLandUndForstReport : public CTORMIKLandUndForstReport {
 public:
  CTORMIKTestLandUndForstReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                PrinterInfo* printer, ORMIKStamm* stamm, ORMIKBBW20* bbw20, int zeilen = 1,
                                bool antwortenUebergehen = false);
  ~CTORMIKTestLandUndForstReport() override;

  static constexpr const char* Titel = "Land- und forstwirtschaftlicher Grundbesitzwert - Test\n";

 protected:
  bool Obj_Inhalt(RepObj* body) override;

 private:
  ORMIKBBW20* m_pBBW20;
  int m_nZeilen;
  bool m_bAntwortenUebergehen;
  // The next line; a line that did not fit comes first on the next page.
  int m_nNaechste = 1;
};
