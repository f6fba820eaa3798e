// What the last valuation of an agricultural return until 2008 went through, as its printouts show it: the record's
// calculation keeps the steps in memory (never stored), so that a printout reads them and calculates nothing again.
// The steps of each Grundstück's parts are its own (GrundstuecksschritteBis2008).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ptdb/PtDate.h"
#include "records/bewertung/Betriebsteil2008.h"
#include "records/bewertung/Erbbaurecht2008.h"
#include "records/bewertung/RestlaufzeitAnteile.h"
#include "records/bewertung/Wert.h"

class BewertungsschritteBis2008 {
 public:
  // A Grundstück's part before 2007 on the side of the Erbbaurecht: its value, less the capitalised Erbbauzins
  // where it is due; on the side of the burdened land the capitalised Erbbauzins alone.
  struct Erbbauzinsabzug {
    Wert wert;                      // the part's value (§ 146 with § 143 Abs. 3)
    bool abgezogen = false;         // the Erbbauzins counts in this part
    Wert kapitalisierterErbbauzins;  // 18.6 × the yearly Erbbauzins
    Wert ergebnis;
  };
  // The split of one part over all Grundstücke by §§ 148, 148a (none: sonderfall 0).
  struct ErbbaurechtTeil {
    uint32_t sonderfall = 0;
    bool ab2007 = false;
    bool seiteErbbaurecht = false;  // the Erbbaurecht or the building on land of others; else the burdened land
    // From 2007: the Ertragswerte (§ 146 Abs. 2 to 5, less § 143 Abs. 3) and the values of the Grundstücke summed,
    // the Gebäudewert of § 148 Abs. 4, the remaining term with its row of the table and the share of the
    // Erbbaurecht in percent
    Wert ertragswert, gesamtwert, gebaeudewert;
    std::optional<int> restlaufzeit;
    std::optional<RestlaufzeitAnteil> zeile;
    Wert anteil;
    Erbbaurecht2008::Ergebnisse aufteilung;
    // Before 2007: every Grundstück in order, the return's own first.
    std::vector<Erbbauzinsabzug> grundstuecke;
    Wert wert;
  };
  struct Grundbesitz {
    std::optional<PtDate> rechtsdatum;  // none: nothing valued
    std::array<Wert, 2> teile;          // Wohnteil, Betriebswohnungen
    std::array<ErbbaurechtTeil, 2> erbbaurecht;
    Wert betriebsteil;
    Wert summe;                // § 144
    Wert grundbesitzwert;      // the self-determined value where one is given, else the sum
    double abrundung = 0.0;    // § 139
    Wert gerundet;
  };

  // The Betriebsteil with every use row, section and rate; nothing valued until calculated.
  const Betriebsteil2008::Ergebnisse& GetBetriebsteilSchritte() const { return m_Betriebsteil; }
  void SetBetriebsteilSchritte(Betriebsteil2008::Ergebnisse schritte) { m_Betriebsteil = std::move(schritte); }
  // The dwellings, the Erbbaurecht and the Grundbesitzwert.
  const Grundbesitz& GetGrundbesitzSchritte() const { return m_Grundbesitz; }
  void SetGrundbesitzSchritte(Grundbesitz schritte) { m_Grundbesitz = std::move(schritte); }

 protected:
  ~BewertungsschritteBis2008() = default;

 private:
  Betriebsteil2008::Ergebnisse m_Betriebsteil;
  Grundbesitz m_Grundbesitz;
};
