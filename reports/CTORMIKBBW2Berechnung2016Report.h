// The calculation printout of the Grundbesitzwert under the law from 2016: the printout from 2009 with the Sachwert
// of 2016 (Baupreisindex, the minimum value of 30 %, the Abbruchverpflichtung, five garage kinds), the Außenanlagen
// only where the property has some, the land value limited for agricultural use and the acquirers' shares also as
// fractions.
#pragma once
#include "reports/CTORMIKBBW2Berechnung2009Report.h"

class CTORMIKBBW2Berechnung2016Report : public CTORMIKBBW2Berechnung2009Report {
 public:
  CTORMIKBBW2Berechnung2016Report(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                  PrinterInfo* printer, ORMIKStamm* stamm, ORMIKBBW2* bbw2);

 protected:
  // The Baupreisindex of the buildings, from the first that has one for the Stichtag.
  double m_Baupreisindex = 0.0;
};
