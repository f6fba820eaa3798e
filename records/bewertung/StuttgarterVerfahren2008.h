// The gemeiner Wert of unlisted shares by the Stuttgarter Verfahren until 2008: the Vermögenswert from the Wert des
// Betriebsvermögens, the Ertragshundertsatz from the weighted Betriebsergebnisse of three Wirtschaftsjahre, and the
// value per 100 of capital with its Abschlag, its Zuschlag for participations and the value without influence.
#pragma once
#include <array>

#include "records/bewertung/Wert.h"

class StuttgarterVerfahren2008 {
 public:
  // One Wirtschaftsjahr: rows 1 to 9 of the form are added, rows 11 to 15 deducted.
  struct Wirtschaftsjahr {
    std::array<double, 9> zuzueglich{};
    std::array<double, 5> abzueglich{};
  };

  struct Eingaben {
    Wert wertBetriebsvermoegen = 0.0;  // not known when it rests on a linked value not known
    double eigeneAnteile = 0.0;
    double firmenwert = 0.0;
    double beteiligungen = 0.0;  // participations of 50 % and more in other corporations
    double schuldenBeteiligungen = 0.0;
    double organtraegerBasis = 0.0;
    double nennkapital = 0.0;
    double eingezahlt = 0.0;
    bool eingezahltMassgeblich = false;  // Ja on the question whether the paid-in capital counts
    std::array<Wirtschaftsjahr, 3> jahre{};  // oldest first
    double zukuenftigerJahresertrag = 0.0;  // 0: not entered
  };

  struct Jahr {
    Wert zwischensumme;
    Wert betriebsergebnis;
    Wert gewichtet;
  };

  struct Ergebnisse {
    Wert beteiligungenNetto;
    Wert vermoegen;
    Wert abschlagOrgantraeger;  // not known: its rate is not known, it counts 0
    Wert gekuerztesVermoegen;
    Wert kapital;  // the capital that the quotients divide by
    Wert vermoegenswert;
    Wert vermoegenswertGekuerzt;
    std::array<Jahr, 3> jahre{};
    Wert summeBetriebsergebnisse;
    Wert durchschnittsertrag;
    Wert jahresertrag;
    Wert ertragshundertsatz;
    Wert ertragshundertsatzMal5;
    Wert summeWerte;
    Wert vorlaeufigerWert;
    Wert rendite;
    Wert abschlagProzent;  // not known with its rate; the Abschlag then counts 0
    Wert abschlagGeringeErtraege;
    Wert vorlaeufigerWert100;
    Wert zuschlagBeteiligungsbesitz;
    Wert wertMitZuschlag;
    Wert gemeinerWert;
    Wert wertOhneEinflussBasis;
    Wert abschlagOhneEinfluss;
    Wert gemeinerWertOhneEinfluss;
  };

  static Ergebnisse Berechne(const Eingaben& e);

  // The steps, each on its own.
  static Jahr Betriebsergebnis(const Wirtschaftsjahr& j, double gewicht);
  // The capital C: the paid-in capital after Ja, else the Nennkapital.
  static double Kapital(const Eingaben& e);
  // x × 100 / C; 0 when C is 0.
  static Wert JeHundert(const Wert& x, double kapital);
  // The Summe / 6; 0 on a loss.
  static Wert Durchschnittsertrag(const Wert& summe);
  // The future yield when entered, else the Durchschnittsertrag.
  static Wert Jahresertrag(double zukuenftig, const Wert& durchschnitt);
  // Rounded down to a whole point, at least 0.
  static Wert AbgerundetMindestens0(const Wert& x);
  // An Abschlag of a rate on a base: not known without the rate.
  static Wert Abschlag(const std::optional<double>& prozent, const Wert& basis);
};
