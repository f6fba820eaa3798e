// The Grundbesitzwert of a Betrieb der Land- und Forstwirtschaft from 2009 (§ 168 Abs. 1 BewG): the value of the
// Wirtschaftsteil (Fortführungswert, § 165; the proven lower gemeiner Wert, Abs. 3), the Betriebswohnungen and the
// Wohnteil from the linked real-estate returns valued as farm dwellings (§ 167) less their Verbindlichkeiten, the
// Abschlag of § 167 Abs. 3 and the relief of § 13c ErbStG.
//
// The link fields of a real-estate return, read by §§ 167 and 168 for each role (Betriebswohnung, Wohnteil):
//   …Zaehler / …Nenner   the share of the return that counts in the role (§ 168 Abs. 5 and 6); a role counts only
//                        where both are not 0
//   …Kennzeichen         the close spatial connection of the dwelling with the farm: 15 % off (§ 167 Abs. 3)
//   …Wert                a proven lower gemeiner Wert of the dwelling (§ 167 Abs. 4); 0 none
//   …Betrag              the Verbindlichkeiten in direct economic connection with it (§ 168 Abs. 1 Nr. 2 and 3)
#pragma once
#include <array>
#include <vector>

#include "ptdb/PtDate.h"
#include "records/bewertung/Wert.h"

class Betrieb2009 {
 public:
  enum Rolle { Betriebswohnung, Wohnteil, Rollen };

  struct Verbindung {
    // The return valued as a farm dwelling (§ 167 Abs. 1 and 2), before the 15 % of Abs. 3.
    Wert wert;
    int zaehler = 0, nenner = 0;
    bool raeumlicheVerbindung = false;
    double gemeinerWert = 0.0;
    double verbindlichkeiten = 0.0;
    // A Betriebswohnung the real-estate return marks for the relief of § 13c ErbStG.
    bool steuerbefreiung13c = false;
  };
  struct VerbindungErgebnis {
    Verbindung verbindung;
    Wert abschlag;                 // § 167 Abs. 3 of the whole dwelling; 0 without the close connection
    bool gemeinerWertAngesetzt = false;  // Abs. 4: the proven value is lower and replaces the two above
    Wert wert;                     // the dwelling's value less its Verbindlichkeiten
    double anteil = 0.0;
    Wert anteiligerWert, anteiligerAbschlag, anteiligeSteuerbefreiung13c;
  };

  struct Eingaben {
    PtDate stichtag;  // nothing is valued without one or before 2009
    bool vereinfacht = false;  // the simplified method: the Mindestwert is the value (§ 162 Abs. 2)
    Wert summeWirtschaftswerte, mindestwert;
    double nachgewiesenerGemeinerWert = 0.0;  // 0: none proven
    // The links that count in each role (the share given, the return there).
    std::array<std::vector<Verbindung>, Rollen> verbindungen;
  };

  // The lines of the Fortführungswert section, in its order.
  struct Ergebnisse {
    bool bewertet = false;
    Wert summeWirtschaftswerte;   // "Summe der Wirtschaftswerte"
    Wert mindestwert;             // "Mindestwert Pachtpreis und Besatzkapital" (the simplified method: "Pachtpreis")
    Wert fortfuehrungswert;       // "Fortführungswert gemäß § 165 BewG": the sum, not below the Mindestwert
    double nachgewiesenerGemeinerWert = 0.0;  // "Nachgewiesener gemeiner Wert des Wirtschaftsteils "
    bool gemeinerWertAngesetzt = false;
    Wert wertWirtschaftsteil;     // "Wert des Wirtschaftsteils"
    std::array<std::vector<VerbindungErgebnis>, Rollen> verbindungen;
    Wert wertBetriebswohnungen;   // "Wert der Betriebswohnung abzüglich Verbindlichkeiten"
    Wert wertWohnteil;            // "Wert des Wohnteils abzüglich Verbindlichkeiten"
    Wert abschlagRaeumlicheVerbindung;  // "Abschlag wegen räumlicher Verbindung zur Hofstelle"
    Wert steuerbefreiung13c;      // "Steuerbefreiung für zu Wohnzwecken vermietete Grundstücke (§13 c ErbStG)"
    // "Grundbesitzwert des Betriebs der Land- und Forstwirtschaft": Betriebswohnungen + Wohnteil − Abschlag −
    // Steuerbefreiung + Wirtschaftsteil.
    Wert grundbesitzwert;
  };

  static Ergebnisse Berechne(const Eingaben& e);
  // The share numerator / denominator; none while not both are given (0 / 0, or a denominator of 0).
  static Wert Anteil(int zaehler, int nenner);
};
