// The Anlage Aufteilung des Grundbesitzwerts nach § 168 BewG of a farm held by a partnership: the owned areas, the
// Mindestwert of the Grund und Boden and of the Besatzkapital with the acquirer's shares, the acquirer's share less
// the liabilities, and the split in the ratio of the Mindestwert where the Fortführungswert is used.
#pragma once
#include "records/ORMIKBBW202009.h"
#include "reports/CTORMIKLandUndForstReport.h"

class CTORMIKBBW202009AufteilungReport : public CTORMIKLandUndForstReport {
 public:
  CTORMIKBBW202009AufteilungReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                   PrinterInfo* printer, ORMIKStamm* stamm, ORMIKBBW202009* bbw202009);
  ~CTORMIKBBW202009AufteilungReport() override;

  // Where printing resumes on the next page: the last main section whose callback finished (0 to 5). One printout
  // of the class at a time; its constructor resets it.
  struct Zustand {
    int nSchritt = 0;
  };

 protected:
  bool Obj_Inhalt(RepObj* body) override;
  void ZustandZuruecksetzen() override;

  unsigned char Obj_AufteilungGrundUndBoden(RepObj* abschnitt);
  unsigned char Obj_MindestwertGrundUndBoden(RepObj* abschnitt);
  unsigned char Obj_MindestwertBesatzkapital(RepObj* abschnitt);
  unsigned char Obj_AnteilDesErwerbers(RepObj* abschnitt);
  unsigned char Obj_GemeinerWert(RepObj* abschnitt);

  ORMIKBBW202009* m_pBBW202009;

 private:
  // The acquirer's share: the percentage when no denominator is given, else the fraction.
  CString AnteilErwerber() const;
};
