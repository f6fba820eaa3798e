#include "records/ORMIKGebaeude.h"

namespace {
// Fills m_SummeFlaechen, m_Regelherstellungskosten (the entered amount, else the rates of the areas weighted by the
// areas, 0 while no area is given) and m_RegelherstellungskostenTiefgarage (the entered Tiefgarage rate when there
// is one). The 2016 form has five areas, the forms from 2009 only the areas 1 to 3.
void Ermittle(ORMIKGebaeude& g, bool fuenfFlaechen) {
  const int32_t flaeche[5] = {fuenfFlaechen ? g.m_Flaeche0 : 0, g.m_Flaeche1, g.m_Flaeche2, g.m_Flaeche3,
                              fuenfFlaechen ? g.m_Flaeche4 : 0};
  const double satz[5] = {g.m_RegelherstellungskostenFlaeche0, g.m_RegelherstellungskostenFlaeche1,
                          g.m_RegelherstellungskostenFlaeche2, g.m_RegelherstellungskostenFlaeche3,
                          g.m_RegelherstellungskostenFlaeche4};
  int32_t summe = 0;
  double gewichtet = 0.0;
  for (int i = 0; i < 5; ++i) {
    summe += flaeche[i];
    gewichtet += flaeche[i] * satz[i];
  }
  g.m_SummeFlaechen = summe;
  if (g.m_RegelherstellungskostenEingabe != 0.0) g.m_Regelherstellungskosten = g.m_RegelherstellungskostenEingabe;
  else g.m_Regelherstellungskosten = summe > 0 ? gewichtet / summe : 0.0;
  if (g.m_RegelherstellungskostenTiefgarageEingabe != 0.0)
    g.m_RegelherstellungskostenTiefgarage = g.m_RegelherstellungskostenTiefgarageEingabe;
}
}  // namespace

// The rates per area and per garage kind from the tables of the law (Anlage 24 BewG) are set by the legal
// valuation; this determination combines what stands in the building.
void ORMIKGebaeude::ErmittleRegelherstellungskosten(const PtDate&) { Ermittle(*this, false); }

void ORMIKGebaeude::ErmittleRegelherstellungskosten2016() { Ermittle(*this, true); }
