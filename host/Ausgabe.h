// The editions of the forms a case is prepared in, as the host keeps them: the version vector that the module's
// version lists are compared with (FallModul::IsVersionMatch). Each edition is named by the year of its forms.
#pragma once
#include <string>
#include <vector>
#include "ptdb/PtDate.h"

class Ausgabe {
 public:
  // The version vector of the edition of that name ("2009", "2012", "2016"); false for any other word.
  static bool VonName(const std::string& name, std::vector<int>& version);
  // The names a person may give, for messages and the help.
  static const char* Namen();
  // The edition's name with its version ("2012 (3.7.91.0)"); the version alone where no edition has it.
  static std::string Text(const std::vector<int>& version);
  // The edition a case of that Stichtag is prepared in unless the person names another: the forms of 2016 for the
  // law of 2016, the newest earlier forms before (their date decides the law until 2008).
  static std::vector<int> ZumStichtag(const PtDate& stichtag);
  // Why the edition does not fit the Stichtag (the forms of 2016 belong to the law from 2016 and only to it); empty
  // when it fits or the case has no Stichtag.
  static std::string Passt(const std::vector<int>& version, const PtDate& stichtag);
};
