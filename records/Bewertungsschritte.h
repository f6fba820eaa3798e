// What the last valuation of a property went through, as its printouts show it: the record's calculation keeps the
// steps in memory (never stored) so that a printout reads them and calculates nothing again.
#pragma once
#include <cstdint>
#include <vector>

#include "records/bewertung/Aufteilung2009.h"
#include "records/bewertung/Betrieb2009.h"
#include "records/bewertung/Sachwert2009.h"
#include "records/bewertung/VereinfachteBewertung2009.h"
#include "records/bewertung/Wirtschaftsteil2009.h"

class Bewertungsschritte {
 public:
  // A building or one of its garage kinds, as the Sachwertverfahren valued it.
  struct Sachwertteil {
    long gebaeude = 0;    // position of the building in the property's set
    uint32_t garage = 0;  // the garage kind's row of the building types; 0 for the building itself
    int baujahr = 0;      // a garage kind's year of completion; 0 when none is known
    Sachwert2009::TeilErgebnis schritt;
  };
  struct Sachwert {
    std::vector<Sachwertteil> gebaeude;
    std::vector<Sachwert2009::TeilErgebnis> aussenanlagen;  // in the order of the property's set
  };

  // Empty until a calculation from 2009 went through the Sachwertverfahren.
  const Sachwert& GetSachwertSchritte() const { return m_Sachwert; }
  void SetSachwertSchritte(Sachwert schritte) { m_Sachwert = std::move(schritte); }

  // The land value of the whole area where a farm dwelling's land was limited to five times its built-up area
  // (§ 167 Abs. 2 BewG); empty where nothing was limited.
  const Wert& GetBodenwertGanzeFlaeche() const { return m_BodenwertGanzeFlaeche; }
  void SetBodenwertGanzeFlaeche(Wert wert) { m_BodenwertGanzeFlaeche = wert; }

  // A farm dwelling's value by § 167 Abs. 1 and 2 BewG, before the 15 % of Abs. 3; empty unless the last
  // calculation valued the property as one.
  const Wert& GetWohnteilWert() const { return m_WohnteilWert; }
  void SetWohnteilWert(Wert wert) { m_WohnteilWert = wert; }

  // The Wirtschaftsteil of a farm from 2009 with every figure of its valuation; nothing valued until calculated.
  const Wirtschaftsteil2009::Ergebnisse& GetWirtschaftsteilSchritte() const { return m_Wirtschaftsteil; }
  void SetWirtschaftsteilSchritte(Wirtschaftsteil2009::Ergebnisse schritte) { m_Wirtschaftsteil = std::move(schritte); }
  // The Mindestwerte of the simplified method; nothing valued unless the farm is valued by it.
  const VereinfachteBewertung2009::Ergebnisse& GetVereinfachteSchritte() const { return m_Vereinfacht; }
  void SetVereinfachteSchritte(VereinfachteBewertung2009::Ergebnisse schritte) { m_Vereinfacht = std::move(schritte); }
  // The Fortführungswert, the farm dwellings link by link and the chain to the farm's Grundbesitzwert.
  const Betrieb2009::Ergebnisse& GetBetriebSchritte() const { return m_Betrieb; }
  void SetBetriebSchritte(Betrieb2009::Ergebnisse schritte) { m_Betrieb = std::move(schritte); }
  // The split of § 168 Abs. 3 to 6.
  const Aufteilung2009::Ergebnisse& GetAufteilungSchritte() const { return m_Aufteilung; }
  void SetAufteilungSchritte(Aufteilung2009::Ergebnisse schritte) { m_Aufteilung = std::move(schritte); }

 protected:
  ~Bewertungsschritte() = default;

 private:
  Sachwert m_Sachwert;
  Wert m_BodenwertGanzeFlaeche;
  Wert m_WohnteilWert;
  Wirtschaftsteil2009::Ergebnisse m_Wirtschaftsteil;
  VereinfachteBewertung2009::Ergebnisse m_Vereinfacht;
  Betrieb2009::Ergebnisse m_Betrieb;
  Aufteilung2009::Ergebnisse m_Aufteilung;
};
