// The business annexes of the law until 2008 (Anlage Betriebsvermögen, Aufteilung, Anteilsbewertung): from
// 01.01.2009 business assets and shares are valued at their gemeiner Wert (§§ 109, 11 Abs. 2 BewG) in the returns
// of business assets, and these annexes are not opened for such a case.
#pragma once
#include <string>

#include "ptdb/PtDate.h"

class ORMIKApp;

class AnlageBis2008 {
 public:
  enum class Anlage { Betriebsvermoegen, Aufteilung, Anteilsbewertung };

  // Why the annex does not hold on the Stichtag, naming the form to use; empty until 31.12.2008 and for a case
  // without a Stichtag.
  static std::string Sperre(Anlage anlage, const PtDate& stichtag);
  // Tells the person when the annex does not hold on the case's Stichtag; true then, and nothing is to open.
  static bool Verweigert(ORMIKApp& app, Anlage anlage);
};
