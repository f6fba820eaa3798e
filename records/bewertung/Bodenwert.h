// The land value of a parcel by the law of the valuation date.
#pragma once
#include "ptdb/PtDate.h"
#include "records/Grundstueckscodes.h"
#include "records/Rechtsstand.h"
#include "records/bewertung/Unbebaut2008.h"

// A built property valued by § 147 (the Sonderfall, and the Mischverfahren until 2001) takes the deduction of § 147
// Abs. 2 Satz 1 in place of that of § 145 Abs. 3.
inline bool BodenwertMitSonderfallAbschlag(uint32_t bebauung, uint32_t verfahren) {
  return bebauung != Bebauung::Unbebaut &&
         (verfahren == Bewertungsverfahren::Sonderfall || verfahren == Bewertungsverfahren::Mischverfahren);
}

// Until 2008 the Bodenrichtwert is reduced (§ 145 Abs. 3, § 147 Abs. 2 BewG); from 2009 it counts in full (§ 179).
inline double BodenwertBis2008(double wertGrundUndBoden, bool sonderfall) {
  return Unbebaut2008::Bodenwert(wertGrundUndBoden, sonderfall);
}
inline double BodenwertAb2009(double wertGrundUndBoden) { return wertGrundUndBoden; }

inline double Bodenwert(const PtDate& stichtag, double wertGrundUndBoden, bool sonderfall) {
  return RechtsstandAm(stichtag) == Rechtsstand::Bis2008 ? BodenwertBis2008(wertGrundUndBoden, sonderfall)
                                                         : BodenwertAb2009(wertGrundUndBoden);
}
