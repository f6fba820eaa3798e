#include "records/FuerJedesElement.h"
#include "records/Mietansatz.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGebaeudeSonderfall.h"
#include "records/ORMIKRaum.h"
#include "records/bewertung/Alter.h"

namespace {

// An age needs both dates; without either it is not known. A year alone counts from its 1 January.
void SetzeAlter(ORMIKGebaeude& g, int32_t& alter, const PtDate& fertig, const PtDate& stichtag) {
  bool bekannt = !fertig.IsEmpty() && !stichtag.IsEmpty();
  alter = bekannt ? JahreSeit(fertig, stichtag) : 0;
  g.SetNichtBekannt(&alter, !bekannt);
}

PtDate Jahresbeginn(int32_t jahr) {
  return jahr > 0 && jahr <= 9999 ? PtDate(static_cast<uint16_t>(jahr), 1, 1) : PtDate();
}

}  // namespace

// Fills, from the rent rows, garages and special cases:
//   per rent row  m_objMietermittlung[0].m_UeblicheMiete (area × rate, where a rate is given)
//   m_Flaechensumme        the rows' areas (64-bit: no sum of stored areas overflows)
//   m_Mietsumme[0..2]      the rows' usual rents, agreed rents, and the rents that count (Mietansatz.h)
//   m_SummeMieten          monthly rents that count: rows, garages, parking spaces, Tiefgaragen, carports
//   m_Seite3Summe[0..5]    rent parts 2 and 3 of the rows (page 3 until 2008): rates, usual and agreed rents
//   m_SummeFlaechen        the five areas of the Regelherstellungskosten
//   m_Alter, m_Alter…garage  years from Bezugsfertigkeit or the garage's year to the valuation date; not known
//                          without either
//   special-case rows      m_Ergebnis = m_WertA − m_WertB
// The valuation by the law (Ausgangswert, Vervielfältiger, Alterswertminderung, Gesamtnutzungsdauer, Gebäude-
// regelherstellungswert) is not computed here.
void ORMIKGebaeude::Berechnen(const PtDate& stichtag) {
  m_Flaechensumme = 0;
  for (double& s : m_Mietsumme) s = 0.0;
  for (double& s : m_Seite3Summe) s = 0.0;
  FuerJedesElement<ORMIKRaum>(m_setRaum, [&](ORMIKRaum& raum) {
    ORMIKMietermittlung& m = raum.m_objMietermittlung[0];
    raum.BerechneUeblicheMiete();
    m_Flaechensumme += raum.m_AngabeZahl;
    m_Mietsumme[0] += m.m_UeblicheMiete;
    m_Mietsumme[1] += m.m_VereinbarteMiete;
    m_Mietsumme[2] += AngesetzteMiete(stichtag, m.m_UeblicheMiete, m.m_VereinbarteMiete);
    for (int teil = 1; teil <= 2; ++teil) {
      const ORMIKMietermittlung& t = raum.m_objMietermittlung[teil];
      double* summe = &m_Seite3Summe[3 * (teil - 1)];
      summe[0] += t.m_AngabeBetrag;
      summe[1] += t.m_UeblicheMiete;
      summe[2] += t.m_VereinbarteMiete;
    }
  });
  m_SummeMieten = m_Mietsumme[2] + AngesetzteMiete(stichtag, m_GaragenmieteUeblich, m_GaragenmieteVereinbart) +
                  AngesetzteMiete(stichtag, m_StellplatzmieteUeblich, m_StellplatzmieteVereinbart) +
                  AngesetzteMiete(stichtag, m_TiefgaragenmieteUeblich, m_TiefgaragenmieteVereinbart) +
                  AngesetzteMiete(stichtag, m_CarportmieteUeblich, m_CarportmieteVereinbart);

  FuerJedesElement<ORMIKGebaeudeSonderfall>(m_setSonderfall,
                                            [](ORMIKGebaeudeSonderfall& s) { s.m_Ergebnis = s.m_WertA - s.m_WertB; });

  m_SummeFlaechen = int64_t{m_Flaeche0} + m_Flaeche1 + m_Flaeche2 + m_Flaeche3 + m_Flaeche4;
  SetzeAlter(*this, m_Alter, m_Bezugsfertigkeit, stichtag);
  SetzeAlter(*this, m_AlterGarage, Jahresbeginn(m_BaujahrGarage), stichtag);
  SetzeAlter(*this, m_AlterHochgarage, Jahresbeginn(m_BaujahrHochgarage), stichtag);
  SetzeAlter(*this, m_AlterTiefgarage, Jahresbeginn(m_BaujahrTiefgarage), stichtag);
  SetzeAlter(*this, m_AlterNfzgarage, Jahresbeginn(m_BaujahrNfzgarage), stichtag);
  SetzeAlter(*this, m_AlterCarport, Jahresbeginn(m_BaujahrCarport), stichtag);
}

// Yearly rent by the rule before 2007: twelve months of the rows' and the garage and parking rents that count,
// as the building's last calculation left its rows.
double ORMIKGebaeude::GetAvgJahresmiete() const {
  double monat = AngesetzteMieteVor2007(m_GaragenmieteUeblich, m_GaragenmieteVereinbart) +
                 AngesetzteMieteVor2007(m_StellplatzmieteUeblich, m_StellplatzmieteVereinbart) +
                 ORMIKRaum::Monatsmiete(m_setRaum, 0, m_setRaum.GetNum(), &AngesetzteMieteVor2007);
  return 12.0 * monat;
}

// Yearly rent by the rules from 2007: twelve months of m_SummeMieten.
double ORMIKGebaeude::GetAvgJahresmiete2007() const { return 12.0 * m_SummeMieten; }
