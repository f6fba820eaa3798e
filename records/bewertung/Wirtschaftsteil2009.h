// The Wirtschaftsteil of a farm by the law from 2009 (§§ 162 to 164 BewG): the Standarddeckungsbeiträge, Betriebsgröße
// and Betriebsform of the landwirtschaftliche Nutzung (§ 163 Abs. 3), the Wirtschaftswert (capitalised Reingewinn) of
// every use (§ 163) and its Mindestwert (§ 164), each with the figures the valuation printout shows. Rates come from
// Anlagen 14 to 18 of the Stichtag; without a Stichtag or before 2009 nothing is known.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "ptdb/PtDate.h"
#include "records/bewertung/Wert.h"
#include "records/recht/Betriebsformklassifizierung.h"
#include "records/recht/HektarSaetze.h"

class Wirtschaftsteil2009 {
 public:
  // The uses of ORMIKBBW202009::m_WerteNutzung, and the sonstige Wirtschaftsgüter after them.
  enum Nutzung { Landwirtschaft, Forst, Weinbau, Gartenbau, Sondernutzung, SonstigeNutzung, Nebenbetrieb, Nutzungen };
  static constexpr size_t kVerbindlichkeiten = Nutzungen + 1;

  // A rate in EUR/ha times its area, or an entered amount (EUR) times 1.
  struct Satz {
    Wert satz;
    Wert menge;
  };
  // One row of a use: what it adds to the Reingewinn, to the Pachtpreis and to the Besatzkapital (each rate ×
  // quantity × 18,6; a part the row does not have has the quantity 0).
  struct Teil {
    Satz reingewinn, pachtpreis, besatzkapital;
  };
  struct TeilErgebnis {
    Teil teil;
    Wert reingewinn, pachtpreis, besatzkapital;
  };
  struct NutzungErgebnis {
    std::vector<TeilErgebnis> teile;
    Wert reingewinn;      // Wirtschaftswert, § 163
    Wert pachtpreis;      // Mindestwert Grund und Boden, § 164 Abs. 2 and 3
    Wert besatzkapital;   // § 164 Abs. 4 and 5
    Wert verbindlichkeiten;
    Wert mindestwert;     // § 164 Abs. 6: less the debts, not below 0
  };

  // A line of the margin table: area in ha or number of animals (poultry in hundreds), margin per unit, product.
  struct Deckungsbeitrag {
    size_t position;  // SDBPosition… of Betriebsformklassifizierung.h
    Wert menge;
    std::optional<int> satz;
    Wert produkt;
  };

  struct Eingaben {
    PtDate stichtag;
    int bundesland = 0, regierungsbezirk = 0;
    // Areas of the 29 crops, Grünland, Weideland, Spargel, then the 20 animal counts (SDBPosition… order).
    std::array<Wert, SDBPositionen> mengen{};
    // The classification of the Betriebsform in force; null while it is not known.
    const BetriebsformklassifizierungFassung* klassifizierung = nullptr;
    Wert eigentumsflaecheLandwirtschaft, besatzkapitalflaecheLandwirtschaft;
    // [Baumart][Ertragsklasse][0] the area of the Ertragsklasse, [1..10] the areas of the Altersklassen.
    std::array<std::array<std::array<Wert, 11>, 3>, 4> flaecheBaumart{};
    Wert flaecheForst, nichtwirtschaftswald, nichtwirtschaftswaldMindestwert;
    std::array<Wert, 3> eigentumWeinbau{}, besatzWeinbau{};
    std::array<Wert, 6> eigentumGartenbau{}, besatzGartenbau{};
    std::array<Wert, 3> eigentumSondernutzung{}, besatzSondernutzung{};
    std::array<Wert, 10> reingewinnSonstige{}, eigentumSonstige{}, besatzkapitalSonstige{};
    std::array<Wert, 6> reingewinnNebenbetrieb{}, besatzkapitalNebenbetrieb{};
    std::array<Wert, 3> sonstigeWirtschaftsgueter{};  // Abbauland, Geringstland, Unland
    std::array<Wert, kVerbindlichkeiten> verbindlichkeiten{};
    Wert verbindlichkeitenMindestwert;
  };

  struct Ergebnisse {
    bool bewertet = false;  // a Stichtag from 2009: the law chose the rates
    std::vector<Deckungsbeitrag> deckungsbeitraege;  // lines with a quantity above 0, in table order
    Wert summeDeckungsbeitraege;
    Wert durchschnittlicherDeckungsbeitrag;  // per ha of the area lines; 0 without area
    Wert ege;
    std::optional<int> betriebsgroesse, betriebsform;
    HektarSaetze anlage14;
    std::array<NutzungErgebnis, Nutzungen> nutzungen;
    // m_WerteAbbauGeringstland: Reingewinn and Mindestwert of the Abbauland, then of the Geringstland.
    std::array<Wert, 4> abbauGeringstland;
    NutzungErgebnis sonstigeWirtschaftsgueter;  // Abbau-, Geringst- and Unland
    // m_MindestwertGartenbauSonder: the Pachtpreis parts of the kinds under glass, Baumschulen, Obstbau, Spargel, and
    // Hopfen with Tabak.
    std::array<Wert, 5> mindestwertGartenbauSonder;
    Wert summeWirtschaftswerte, mindestwertPachtpreis, mindestwertBesatzkapital, mindestwertPachtpreisBesatzkapital;
  };

  static Ergebnisse Berechne(const Eingaben& e);

  // Rate × quantity × factor: 0 for a quantity of 0 (a use without area needs no rate), else known only from
  // known parts.
  static Wert Kapitalisiert(const Satz& s, const Wert& faktor);
  // § 163 Abs. 3 Satz 4: 0 below 40 EGE, 1 from 40 to 100, 2 above 100; none for a size not known or no law.
  static std::optional<int> Betriebsgroesse(const PtDate& stichtag, const Wert& ege);
};
