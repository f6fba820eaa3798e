// The rounding of the Grundbesitzwert by the law of the valuation date.
#pragma once
#include "kvutil/CTBetrag.h"
#include "ptdb/PtDate.h"
#include "records/recht/Bewertung2008.h"

// Down to a whole multiple of the step; a value within 1e-6 of a multiple counts as that multiple, so that binary
// errors of sums never cost a step.
inline double AbrundenAuf(double wert, double schritt) { return AbrundenAufEuro(wert / schritt) * schritt; }

// Until 2008 the step of the version of § 139 BewG in force (full 1 000 until 2001, full 500 euros from 2002); from
// 2009 the law (§§ 157 to 198 BewG) has no rounding, and this system rounds down to whole euros by its own convention.
inline double Abrundungsschritt(const PtDate& stichtag) {
  const Bewertung2008Fassung* fassung = Bewertung2008FassungAm(stichtag);
  return fassung ? fassung->m_Abrundung : 1.0;
}

inline double Abrunden(double wert, const PtDate& stichtag) { return AbrundenAuf(wert, Abrundungsschritt(stichtag)); }
