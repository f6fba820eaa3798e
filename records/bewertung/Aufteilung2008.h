// The Aufteilung of the Betriebsvermögen of a partnership until 2008: the value that remains after the partner's
// Sonderbilanzen, debts and capital accounts, and the value of the partner's share. When the Stichtag differs from
// the balance date, the capital accounts are carried forward to the Stichtag first.
#pragma once
#include "records/bewertung/Wert.h"

class Aufteilung2008 {
 public:
  struct Eingaben {
    bool datesDiffer = false;  // the Stichtag is not the balance date
    Wert betriebsvermoegenPersG = 0.0;  // not known while the owner's Zwischenwert is not known
    double vorabSonderbilanzen = 0.0;
    double schuldenGesellschafter = 0.0;
    double summeKapitalkonten = 0.0;
    double ansaetzeSonderbilanzen = 0.0;
    double vorabzurechnungSchulden = 0.0;
    double kapitalkontoGesellschafter = 0.0;
    // between the balance date and the Stichtag
    double gewinnVerlustZwischenzeit = 0.0;
    double gewinnVerlustAnteilig = 0.0;
    double einlagenGesellschafter = 0.0;
    double entnahmenGesellschafter = 0.0;
    double einlagenUebrige = 0.0;
    double entnahmenUebrige = 0.0;
    // the Gewinnverteilungsschlüssel of the partner
    double zaehler = 0.0;
    double nenner = 0.0;
  };

  struct Ergebnisse {
    Wert summeAbgeleiteteKapitalkonten = 0.0;  // 0 while the dates are equal
    Wert abgeleitetesKapitalkonto = 0.0;       // as before
    Wert verbleibenderWert;
    Wert anteiligerVerbleibenderWert;
    Wert wertAnteil;
  };

  static Ergebnisse Berechne(const Eingaben& e);
};
