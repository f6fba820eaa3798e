// The agricultural forms of the law until 2008 (the return, its Sondernutzungen and its Einlageblätter): from
// 01.01.2009 agricultural property is valued by the law from 2009, and these forms are not opened for such a case.
#pragma once
#include <string>

struct PtDate;
class ORMIKApp;

class LandUndForstBis2008 {
 public:
  // Why the forms do not hold on the Stichtag, naming the return that holds.
  static std::string Abgelehnt(const PtDate& stichtag);
  // Tells the person when the case's Stichtag is of the law from 2009; true then, and nothing is to open. A case
  // without a Stichtag opens them.
  static bool Verweigert(ORMIKApp& app);
};
