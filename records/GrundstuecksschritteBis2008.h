// What the last calculation of a Grundstück of an agricultural return until 2008 went through, per part (0 the
// Wohnteil, 1 the Betriebswohnungen), as the Wohnteil printout shows it: kept in memory, never stored.
#pragma once
#include <array>
#include <utility>

#include "ptdb/PtDate.h"
#include "records/bewertung/Wohnteil2008.h"

class GrundstuecksschritteBis2008 {
 public:
  // Nothing valued for a part outside 0 and 1, and until calculated.
  const Wohnteil2008::Ergebnisse& GetTeilSchritte(int teil) const {
    static const Wohnteil2008::Ergebnisse kKeine;
    return teil == 0 || teil == 1 ? m_Teile[static_cast<size_t>(teil)] : kKeine;
  }
  void SetTeilSchritte(int teil, Wohnteil2008::Ergebnisse schritte) {
    if (teil == 0 || teil == 1) m_Teile[static_cast<size_t>(teil)] = std::move(schritte);
  }
  // The Stichtag of the last calculation: its rent rule and its rows of each part.
  const PtDate& GetStichtagDerBerechnung() const { return m_Stichtag; }
  void SetStichtagDerBerechnung(const PtDate& stichtag) { m_Stichtag = stichtag; }

 protected:
  ~GrundstuecksschritteBis2008() = default;

 private:
  std::array<Wohnteil2008::Ergebnisse, 2> m_Teile;
  PtDate m_Stichtag;
};
