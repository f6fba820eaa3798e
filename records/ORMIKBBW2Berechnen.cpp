#include <cmath>

#include "records/FuerJedesElement.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGrundstueck.h"
#include "records/Rechtsstand.h"

namespace {
constexpr uint32_t Unbebaut = 1;
constexpr uint32_t Ja = 1;
constexpr uint32_t Sachwertverfahren = 4;
constexpr uint32_t Sonderfall = 16;
constexpr uint32_t Mischverfahren = 256;

// Until 2008 Grundbesitzwerte are rounded down to full 500 euros (§ 139 BewG). From 2009 the law (§§ 157 to 198
// BewG) has no rounding; this system rounds them down to whole euros by its own convention.
constexpr double AbrundungBis2008 = 500.0;

// Down to a whole multiple of the step; a value within 1e-6 of a multiple counts as that multiple, so that binary
// errors of sums never cost a step.
double AbrundenAuf(double wert, double schritt) {
  double n = wert / schritt;
  double r = std::round(n);
  return (std::fabs(n - r) < 1e-6 ? r : std::floor(n)) * schritt;
}

double Abrunden(double wert, const PtDate& stichtag) {
  return AbrundenAuf(wert, IstRechtAb(stichtag, DatumAb2009) ? 1.0 : AbrundungBis2008);
}

// Degree of completion in percent: the construction costs incurred up to the valuation date (22240) in
// proportion to the total construction costs (22245) (§ 149 Abs. 2 BewG), at most 100. Needs the total costs.
double Fertigstellungsgrad(double entstanden, double gesamt) {
  if (gesamt <= 0.0 || entstanden <= 0.0) return 0.0;
  double grad = 100.0 * entstanden / gesamt;
  return grad > 100.0 ? 100.0 : grad;
}
}  // namespace

// Recalculates the property for the valuation date (an empty date counts as the newest law). Fills:
//   every building         ORMIKGebaeude::Berechnen; under the Sachwertverfahren from 2009 also its
//                          ErmittleRegelherstellungskosten (from 2016 its 2016 form)
//   every land parcel      ORMIKGrundstueck::Berechnen, as a Sonderfall for a built property valued by method 16
//                          or 256
//   m_Bodenwert            sum of the parcels' land values (not known when one of them is not known)
//   m_Gesamtgrundstuecksflaeche  sum of the parcels' areas
//   m_Fertigstellungsgrad  from the construction costs m_Seite1Betrag[0] and [1]; not known without total costs
//   m_Jahresrohertrag      twelve months of the rents that count, over all buildings
//   m_Grundbesitzwert      the self-determined value; else the value determined here, or the claimed Verkehrswert
//                          where that is lower (§ 138 Abs. 4, § 198 BewG); not known while nothing can be determined,
//                          since a lower value needs one to compare with; rounded down as
//                          Abrunden does. Only an unbebautes Grundstück has a value determined here (its land
//                          value); the Ertragswert and Sachwert valuation of built properties is not made here, so
//                          their value is not known.
void ORMIKBBW2::Berechnen(const PtDate& stichtag) {
  double monatsmieten = 0.0;
  bool sachwert = m_Bewertungsverfahren == Sachwertverfahren && IstRechtAb(stichtag, DatumAb2009);
  FuerJedesElement<ORMIKGebaeude>(m_setGebaeude, [&](ORMIKGebaeude& g) {
    g.Berechnen(stichtag);
    // The Stichtag chooses the law; from 2016 the building holds the inputs of the 2016 form.
    if (sachwert && IstRechtAb(stichtag, DatumAb2016)) g.ErmittleRegelherstellungskosten2016(stichtag);
    else if (sachwert) g.ErmittleRegelherstellungskosten(stichtag);
    monatsmieten += g.m_SummeMieten;
  });
  m_Jahresrohertrag = 12.0 * monatsmieten;

  double bodenwert = 0.0;
  int64_t flaeche = 0;
  bool bodenwertBekannt = true;
  bool sonderfall = m_Bebauung != Unbebaut &&
                    (m_Bewertungsverfahren == Sonderfall || m_Bewertungsverfahren == Mischverfahren);
  FuerJedesElement<ORMIKGrundstueck>(m_setGrundstueck, [&](ORMIKGrundstueck& p) {
    p.Berechnen(stichtag, sonderfall);
    bodenwert += p.m_Bodenwert;
    flaeche += p.m_Grundstuecksflaeche;
    if (p.IsNichtBekannt(&p.m_Bodenwert)) bodenwertBekannt = false;
  });
  m_Bodenwert = bodenwertBekannt ? bodenwert : 0.0;
  SetNichtBekannt(&m_Bodenwert, !bodenwertBekannt);
  m_Gesamtgrundstuecksflaeche = flaeche;

  // A degree of completion belongs to a property im Zustand der Bebauung; there it needs the total costs.
  bool gradBekannt = m_Seite1Betrag[1] > 0.0;
  m_Fertigstellungsgrad = gradBekannt ? Fertigstellungsgrad(m_Seite1Betrag[0], m_Seite1Betrag[1]) : 0.0;
  SetNichtBekannt(&m_Fertigstellungsgrad, !gradBekannt && m_Bebauung == 256);

  bool ermittelt = m_Bebauung == Unbebaut && bodenwertBekannt;
  double wert = ermittelt ? m_Bodenwert : 0.0;
  bool verkehrswert = (m_AnsatzVerkehrswert & Ja) && m_Verkehrswert != 0.0;
  SetNichtBekannt(&m_Grundbesitzwert, false);
  if (m_SelbstermittelterGrundstueckswert != 0.0) {
    m_Grundbesitzwert = Abrunden(m_SelbstermittelterGrundstueckswert, stichtag);
  } else if (verkehrswert && ermittelt && m_Verkehrswert < wert) {
    m_Grundbesitzwert = Abrunden(m_Verkehrswert, stichtag);
  } else if (ermittelt) {
    m_Grundbesitzwert = Abrunden(wert, stichtag);
  } else {
    m_Grundbesitzwert = 0.0;
    SetNichtBekannt(&m_Grundbesitzwert, true);
  }
}
