// Which Wirtschaftsgüter of each use of an agricultural return of the law before 2009 are leased in or out, and
// with which share of the Ertragswert each counts.
#pragma once
#include "records/ORMIKBBW20.h"
#include "reports/CTORMIKLandUndForstReport.h"
#include "reports/Nutzungszeilen.h"

class ORMIKNutzungenPacht;

class CTORMIKBBW20PachtReport : public CTORMIKLandUndForstReport {
 public:
  // The record comes pinned; the report releases it.
  CTORMIKBBW20PachtReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                          ORMIKStamm* stamm, ORMIKBBW20* bbw20);
  ~CTORMIKBBW20PachtReport() override;

 protected:
  bool Obj_Inhalt(RepObj* body) override;
  void ZustandZuruecksetzen() override;

  ORMIKBBW20* m_pBBW20;
  int m_nZaehler = 0;

 private:
  // The blocks of one use row; false when a print did not fit.
  bool Nutzungszeile(Nutzungszeilen& zeilen, RepObj* haupt, RepObj* abschnitt, RepObj* zeile,
                     const ORMIKNutzungenPacht& z) const;
};
