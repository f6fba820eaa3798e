#include "records/Ergebnisfeld.h"
#include "records/FuerJedesElement.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20b.h"
#include "records/ORMIKRaum.h"
#include "records/bewertung/InBebauung2008.h"

// From 2007 the return's own Grundstück has five rows of the Wohnteil and four of the Betriebswohnungen, a sheet
// four and four; before, both have three and two.
void ORMIKBBW20b::MietzeilenDesTeils(int teil, const PtDate& stichtag, long& von, long& bis) const {
  von = bis = 0;
  if (teil != 0 && teil != 1) return;
  bool ab2007 = ORMIKBBW20::IstRechtAb2007(stichtag);
  bool wohnteil = GetOwner() != nullptr;
  long grenze = !ab2007 ? 3 : wohnteil ? 5 : 4;
  long ende = !ab2007 ? 5 : wohnteil ? 9 : 8;
  von = teil == 0 ? 0 : grenze;
  bis = teil == 0 ? grenze : ende;
}

// Recalculates both parts for the Stichtag:
//   m_SummeMietermittlung1 to 3   per part, the usual rents of the first to third rent determination of each of its
//                                 rent rows (the layout of the Stichtag says which rows are the part's)
//   m_Fertigstellungsgrad         per part, from m_InBebauungBetrag1 and 2 (§ 149 Abs. 2 BewG); not known while a
//                                 part im Zustand der Bebauung has no total costs
//   the values of the parts      not known: nothing values them yet, and 0 is no value
void ORMIKBBW20b::Berechnen(const PtDate& stichtag, uint32_t bebauung, uint32_t /*sonderfall*/) {
  double (*summen[3])[2] = {&m_SummeMietermittlung1, &m_SummeMietermittlung2, &m_SummeMietermittlung3};
  for (int teil = 0; teil < 2; ++teil) {
    long von = 0, bis = 0;
    MietzeilenDesTeils(teil, stichtag, von, bis);
    double summe[3] = {};
    long zeile = 0;
    FuerJedesElement<ORMIKRaum>(m_setRaum, [&](ORMIKRaum& raum) {
      if (zeile >= von && zeile < bis)
        for (int k = 0; k < 3; ++k) summe[k] += raum.m_objMietermittlung[k].m_UeblicheMiete;
      ++zeile;
    });
    for (int k = 0; k < 3; ++k) Schreibe(*this, (*summen[k])[teil], Bekannt(summe[k]));

    Wert grad = InBebauung2008::Fertigstellungsgrad(m_InBebauungBetrag1[teil], m_InBebauungBetrag2[teil]);
    bool imBau = (bebauung & Bebauung::InBebauung) != 0 && (m_InBebauung & (1u << teil)) != 0;
    m_Fertigstellungsgrad[teil] = grad.value_or(0.0);
    SetNichtBekannt(&m_Fertigstellungsgrad[teil], !grad && imBau);

    for (double (*f)[2] : {&m_Ausgangswert, &m_Alterswertminderung, &m_GekuerzterAusgangswert, &m_Ertragswert,
                           &m_WertVorAbschlag, &m_Wert, &m_AnzusetzenderWert, &m_Bodenwert,
                           &m_AlterswertminderungProzent})
      Schreibe(*this, (*f)[teil], Wert());
    m_JahreSeitBezugsfertigkeit[teil] = 0;
    SetNichtBekannt(&m_JahreSeitBezugsfertigkeit[teil], true);
  }
}
