// The calculation printout "Land- und forstwirtschaftlicher Grundbesitzwert" of an agricultural return of the law
// before 2009 (§ 144 BewG): the values of the Wohnteil and the Betriebswohnungen, the Betriebsteil by its use
// groups, a self-determined value, their sum, the Grundbesitzwert rounded down to full 500 EUR (§ 139) and the
// acquired share. The figures are the record's and its valuation's steps.
#pragma once
#include "records/ORMIKBBW20.h"
#include "reports/CTORMIKLandUndForstReport.h"

class CTORMIKBBW20BerechnungReport : public CTORMIKLandUndForstReport {
 public:
  // The record comes pinned; the report releases it.
  CTORMIKBBW20BerechnungReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                               ORMIKStamm* stamm, ORMIKBBW20* bbw20);
  ~CTORMIKBBW20BerechnungReport() override;

  // Where printing resumes on the next page: the parts finished so far (1 the Wohn values, 2 the Betriebsteil,
  // 3 the self-determined value, 4 the sum and the rounded value). One printout of the class at a time; its
  // constructor resets it.
  struct Zustand {
    int nSchritt = 0;
  };

 protected:
  bool Obj_Inhalt(RepObj* body) override;
  void ZustandZuruecksetzen() override;

  unsigned char Obj_GrundbesitzwertWohnen(RepObj* abschnitt);
  unsigned char Obj_GrundbesitzwertBetriebsteil(RepObj* abschnitt);
  unsigned char Obj_GrundbesitzwertAnteil(RepObj* abschnitt);

  ORMIKBBW20* m_pBBW20;

 private:
  // The sum of the parts and the rounded Grundbesitzwert.
  bool Summe(RepObj* abschnitt);
};
