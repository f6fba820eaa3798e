#include <algorithm>

#include "records/Grundstueckscodes.h"
#include "records/ORMIKErbbaurecht.h"
#include "records/Rechtsstand.h"
#include "records/bewertung/RestlaufzeitAnteile.h"

namespace {
// The compensated share that the claim names: a percentage, else a fraction, else the whole.
double EntschaedigterAnteil(const ORMIKErbbaurecht& e) {
  if (e.m_AnteilProzent != 0.0) return std::clamp(e.m_AnteilProzent, 0.0, 100.0);
  if (e.m_AnteilNenner > 0) return std::clamp(100.0 * e.m_AnteilZaehler / e.m_AnteilNenner, 0.0, 100.0);
  return 100.0;
}
}  // namespace

// The claim as the forms store it: 1 when the claim is marked (with the share where one is given), 16 when no claim
// is marked; the printouts and the valuation read it here alone.
Entschaedigungsanspruch ORMIKErbbaurecht::GetEntschaedigungsanspruch() const {
  if (m_Entschaedigung == JaNein::Nein) return Entschaedigungsanspruch::Kein;
  if (m_Entschaedigung != JaNein::Ja) return Entschaedigungsanspruch::KeineAngabe;
  bool anteil = m_AnteilProzent != 0.0 || m_AnteilNenner > 0;
  return anteil ? Entschaedigungsanspruch::Teilweise : Entschaedigungsanspruch::Voll;
}

// The share in percent of the Gebäudewert that falls to the Erbbaurecht, read by the valuation and the printouts
// alike. Until 2008 (§ 148 Abs. 3 BewG) a compensation claim (1) gives the compensated share; without a claim (16,
// or unanswered) the remaining term decides, and without an end of the right the share is not known. From 2009
// (§ 193 Abs. 5, § 194 Abs. 4 BewG) only the compensated share falls to the Erbbaurecht; the rest falls to the land.
Wert ORMIKErbbaurecht::GebaeudeanteilErbbaurecht(const PtDate& stichtag) const {
  Entschaedigungsanspruch anspruch = GetEntschaedigungsanspruch();
  bool entschaedigung = anspruch == Entschaedigungsanspruch::Teilweise || anspruch == Entschaedigungsanspruch::Voll;
  if (RechtsstandAm(stichtag) != Rechtsstand::Bis2008) return entschaedigung ? EntschaedigterAnteil(*this) : 0.0;
  if (entschaedigung) return EntschaedigterAnteil(*this);
  if (IsRestlaufzeitNichtBekannt(stichtag)) return std::nullopt;
  return RestlaufzeitAnteilFuer(CalcRestlaufzeit(stichtag)).prozent;
}
