// What the last valuation of a property went through, as its printouts show it: the record's calculation keeps the
// steps in memory (never stored) so that a printout reads them and calculates nothing again.
#pragma once
#include <cstdint>
#include <vector>

#include "records/bewertung/Sachwert2009.h"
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

  // The Wirtschaftsteil of a farm from 2009 with every figure of its valuation; nothing valued until calculated.
  const Wirtschaftsteil2009::Ergebnisse& GetWirtschaftsteilSchritte() const { return m_Wirtschaftsteil; }
  void SetWirtschaftsteilSchritte(Wirtschaftsteil2009::Ergebnisse schritte) { m_Wirtschaftsteil = std::move(schritte); }

 protected:
  ~Bewertungsschritte() = default;

 private:
  Sachwert m_Sachwert;
  Wert m_BodenwertGanzeFlaeche;
  Wirtschaftsteil2009::Ergebnisse m_Wirtschaftsteil;
};
