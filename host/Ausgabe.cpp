/*
 * Maps edition names to version vectors and back, and decides which edition suits a Stichtag. The
 * name table is built once from the version lists of ORMIKDocument, and DatumAb2016 is the one
 * date on which the choice turns. ZumStichtag proposes an edition, Passt explains a mismatch.
 */
#include "host/Ausgabe.h"

#include "frame/ORMIKDocument.h"
#include "records/Rechtsstand.h"

namespace {

struct Eintrag {
  const char* name;
  std::vector<int> version;
};

// The module's own version lists mark where the editions of 2012 and 2016 begin; the forms of 2009 lie before both.
const std::vector<Eintrag>& Eintraege() {
  static const std::vector<Eintrag> eintraege = [] {
    std::vector<int> v2012, v2016;
    ORMIKDocument::GetMatchVersion(v2012);
    ORMIKDocument::GetMatchVersion2016(v2016);
    return std::vector<Eintrag>{{"2009", {3, 0, 0, 0}}, {"2012", v2012}, {"2016", v2016}};
  }();
  return eintraege;
}

// Vectors compare number by number from the left, so a version later than the first of 2016 counts
// as 2016 too.
bool Ist2016(const std::vector<int>& version) {
  std::vector<int> v2016;
  ORMIKDocument::GetMatchVersion2016(v2016);
  return version >= v2016;
}

std::string Punkte(const std::vector<int>& version) {
  std::string text;
  for (int n : version) text += (text.empty() ? "" : ".") + std::to_string(n);
  return text;
}

}  // namespace

bool Ausgabe::VonName(const std::string& name, std::vector<int>& version) {
  for (const Eintrag& e : Eintraege())
    if (name == e.name) {
      version = e.version;
      return true;
    }
  return false;
}

const char* Ausgabe::Namen() { return "2009, 2012 oder 2016"; }

std::string Ausgabe::Text(const std::vector<int>& version) {
  for (const Eintrag& e : Eintraege())
    if (version == e.version) return std::string(e.name) + " (" + Punkte(version) + ")";
  return Punkte(version);
}

std::vector<int> Ausgabe::ZumStichtag(const PtDate& stichtag) {
  std::vector<int> version;
  VonName(!stichtag.IsEmpty() && stichtag >= DatumAb2016 ? "2016" : "2012", version);
  return version;
}

std::string Ausgabe::Passt(const std::vector<int>& version, const PtDate& stichtag) {
  // Two yes-or-no answers must agree: the edition is that of 2016, and the date lies in the law of
  // 2016. The edition 2009 therefore passes for an earlier Stichtag just as 2012 does.
  if (stichtag.IsEmpty() || Ist2016(version) == (stichtag >= DatumAb2016)) return "";
  if (Ist2016(version))
    return "Die Ausgabe 2016 gilt für Stichtage ab dem " + DatumAb2016.ToString() + ", nicht für den " +
           stichtag.ToString() + ".";
  return "Für den Stichtag " + stichtag.ToString() + " gilt die Ausgabe 2016, nicht " + Text(version) + ".";
}
