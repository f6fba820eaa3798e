// The land value of a parcel by the law of the valuation date.
#pragma once
#include "ptdb/PtDate.h"
#include "records/Rechtsstand.h"
#include "records/bewertung/Unbebaut2008.h"

// Until 2008 the Bodenrichtwert is reduced (§ 145 Abs. 3, § 147 Abs. 2 BewG); from 2009 it counts in full (§ 179).
inline double BodenwertBis2008(double wertGrundUndBoden, bool sonderfall) {
  return Unbebaut2008::Bodenwert(wertGrundUndBoden, sonderfall);
}
inline double BodenwertAb2009(double wertGrundUndBoden) { return wertGrundUndBoden; }

inline double Bodenwert(const PtDate& stichtag, double wertGrundUndBoden, bool sonderfall) {
  return RechtsstandAm(stichtag) == Rechtsstand::Bis2008 ? BodenwertBis2008(wertGrundUndBoden, sonderfall)
                                                         : BodenwertAb2009(wertGrundUndBoden);
}
