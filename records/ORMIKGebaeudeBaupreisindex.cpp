#include "records/ORMIKGebaeude.h"
#include "records/recht/Baupreisindex.h"

namespace {
// The garage rows of Gebaeudearten2016 (Garage, Hochgarage, Tiefgarage, Nfzgarage, Carport): non-residential.
constexpr int kErsteGarage = 28, kLetzteGarage = 32;

std::optional<double> Index(const ORMIKGebaeude& g, const PtDate& stichtag) {
  std::optional<Gebaeudeartzeile> art = g.GebaeudeartIn(Gebaeudeartentabelle::Ab2016);
  std::optional<bool> wohnen = art ? IstWohngebaeude2016(art->art) : std::nullopt;
  return wohnen ? Baupreisindex(stichtag, *wohnen) : std::nullopt;
}

std::optional<double> Index(const PtDate& stichtag, int code) {
  if (code < kErsteGarage || code > kLetzteGarage) return std::nullopt;
  return Baupreisindex(stichtag, false);
}
}  // namespace

// The index of the building's type for the Stichtag as a factor (1.0 = 100 %); 0 where it is not known (a year the
// table does not list, a building without a type).
double ORMIKGebaeude::GetBaupreisindex(const PtDate& stichtag) const { return Index(*this, stichtag).value_or(0.0); }

// The index of the garage kind whose Gebaeudearten2016 row the code names (28 to 32); 0 where it is not known.
double ORMIKGebaeude::GetBaupreisindex(const PtDate& stichtag, int code) const {
  return Index(stichtag, code).value_or(0.0);
}

bool ORMIKGebaeude::IsBaupreisindexNichtBekannt(const PtDate& stichtag) const { return !Index(*this, stichtag); }

bool ORMIKGebaeude::IsBaupreisindexNichtBekannt(const PtDate& stichtag, int code) const {
  return !Index(stichtag, code);
}
