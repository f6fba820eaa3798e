// The rounding of the Grundbesitzwert by the law of the valuation date.
#pragma once
#include "kvutil/CTBetrag.h"
#include "ptdb/PtDate.h"
#include "records/Rechtsstand.h"
#include "records/bewertung/RechtBis2008.h"

// Down to a whole multiple of the step; a value within 1e-6 of a multiple counts as that multiple, so that binary
// errors of sums never cost a step.
inline double AbrundenAuf(double wert, double schritt) { return AbrundenAufEuro(wert / schritt) * schritt; }

// Until 2001 full 1 000, from 2002 to 2008 full 500 euros (§ 139 BewG); from 2009 the law (§§ 157 to 198 BewG) has
// no rounding, and this system rounds down to whole euros by its own convention.
inline double AbrundungsschrittBis2001() { return RechtBis2008::AbrundungBis2001; }
inline double AbrundungsschrittBis2008() { return RechtBis2008::Abrundung; }
inline double AbrundungsschrittAb2009() { return 1.0; }

inline double Abrundungsschritt(const PtDate& stichtag) {
  if (IstRechtAb(stichtag, DatumAb2009)) return AbrundungsschrittAb2009();
  if (IstRechtAb(stichtag, DatumAb2002)) return AbrundungsschrittBis2008();
  return AbrundungsschrittBis2001();
}

inline double Abrunden(double wert, const PtDate& stichtag) { return AbrundenAuf(wert, Abrundungsschritt(stichtag)); }
