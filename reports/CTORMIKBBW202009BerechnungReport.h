// The calculation printout of the land- und forstwirtschaftlicher Grundbesitzwert under the law from 2009: the
// Wirtschaftswerte (§ 163 BewG), the Mindestwerte (§ 164), the Wirtschaftsteil by the Fortführungswert (§ 165) with
// the Wohn values and deductions up to the Grundbesitzwert of the farm, and a self-determined value.
#pragma once
#include "records/ORMIKBBW202009.h"
#include "reports/CTORMIKLandUndForstReport.h"

class CTORMIKBBW202009BerechnungReport : public CTORMIKLandUndForstReport {
 public:
  CTORMIKBBW202009BerechnungReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                   PrinterInfo* printer, ORMIKStamm* stamm, ORMIKBBW202009* bbw202009);
  ~CTORMIKBBW202009BerechnungReport() override;

  // Where printing resumes on the next page: the sections finished so far (1 Reingewinn, 2 Mindestwert,
  // 3 Fortführungswert, 4 the self-determined value). One printout of the class at a time; its constructor resets it.
  struct Zustand {
    int nSchritt = 0;
  };

 protected:
  bool Obj_Inhalt(RepObj* body) override;
  void ZustandZuruecksetzen() override;

  unsigned char Obj_GrundbesitzwertReingewinn(RepObj* abschnitt);
  unsigned char Obj_GrundbesitzwertMindestwert(RepObj* abschnitt);
  unsigned char Obj_GrundbesitzwertFortfuehrungswert(RepObj* abschnitt);

  ORMIKBBW202009* m_pBBW202009;

 private:
  bool Regulaer() const;
  bool Vereinfacht() const;
};
