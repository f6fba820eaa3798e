// What the last valuation of an agricultural return until 2008 went through, as its printouts show it: the record's
// calculation keeps the steps in memory (never stored), so that a printout reads them and calculates nothing again.
#pragma once
#include <utility>

#include "records/bewertung/Betriebsteil2008.h"

class BewertungsschritteBis2008 {
 public:
  // The Betriebsteil with every use row, section and rate; nothing valued until calculated.
  const Betriebsteil2008::Ergebnisse& GetBetriebsteilSchritte() const { return m_Betriebsteil; }
  void SetBetriebsteilSchritte(Betriebsteil2008::Ergebnisse schritte) { m_Betriebsteil = std::move(schritte); }

 protected:
  ~BewertungsschritteBis2008() = default;

 private:
  Betriebsteil2008::Ergebnisse m_Betriebsteil;
};
