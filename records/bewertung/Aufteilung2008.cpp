/*
 * Splits a partnership's business value in two stages: what is left of the whole after the
 * deductions, then the partner's share of it. Both stages take the capital accounts as entered, or
 * the ones carried forward when the dates differ. An unknown input to a stage leaves that stage
 * and those after it unknown.
 */
#include "records/bewertung/Aufteilung2008.h"

Aufteilung2008::Ergebnisse Aufteilung2008::Berechne(const Eingaben& e) {
  Ergebnisse r;
  Wert kapitalkonten = Bekannt(e.summeKapitalkonten);
  Wert kapitalkonto = Bekannt(e.kapitalkontoGesellschafter);
  if (e.datesDiffer) {
    r.summeAbgeleiteteKapitalkonten =
        Bekannt(e.summeKapitalkonten + e.gewinnVerlustZwischenzeit + e.einlagenGesellschafter + e.einlagenUebrige -
                e.entnahmenGesellschafter - e.entnahmenUebrige);
    r.abgeleitetesKapitalkonto = Bekannt(e.kapitalkontoGesellschafter + e.gewinnVerlustAnteilig +
                                         e.einlagenGesellschafter - e.entnahmenGesellschafter);
    kapitalkonten = r.summeAbgeleiteteKapitalkonten;
    kapitalkonto = r.abgeleitetesKapitalkonto;
  }
  const Wert& bv = e.betriebsvermoegenPersG;
  // For 1000, less 200, plus 50, less accounts of 600, 250 remains; a key of 1/4 then gives 62.5.
  r.verbleibenderWert = Falls(bv && kapitalkonten, [&] {
    return *bv - e.vorabSonderbilanzen + e.schuldenGesellschafter - *kapitalkonten;
  });
  // Without a denominator no share of the remaining value is given.
  r.anteiligerVerbleibenderWert = Falls(r.verbleibenderWert.has_value(), [&] {
    return e.nenner != 0.0 ? *r.verbleibenderWert * e.zaehler / e.nenner : 0.0;
  });
  r.wertAnteil = Falls(r.anteiligerVerbleibenderWert && kapitalkonto, [&] {
    return e.ansaetzeSonderbilanzen - e.vorabzurechnungSchulden + *kapitalkonto + *r.anteiligerVerbleibenderWert;
  });
  return r;
}
