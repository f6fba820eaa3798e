/*
 * Values one dwelling part by chaining the rule classes: the reduced land value goes into
 * Ertragswert2008, whose result either counts directly or feeds InBebauung2008, and the reduction
 * for the tie to the farm comes last. Pfad::Keiner gives a known 0 rather than an unknown value.
 */
#include "records/bewertung/Wohnteil2008.h"

#include "records/bewertung/Bodenwert.h"
#include "records/bewertung/Wohnteil2009.h"

Wohnteil2008::Ergebnisse Wohnteil2008::Berechne(const Eingaben& e) {
  Ergebnisse r;
  r.pfad = e.pfad;
  if (e.pfad == Pfad::Keiner) {
    r.wertVorAbschlag = r.abschlag = r.wert = 0.0;
    return r;
  }
  r.jahresmiete = e.jahresmiete;
  // A building im Zustand der Bebauung is valued as completed: no age yet.
  r.jahre = e.pfad == Pfad::InBebauung ? std::optional<int>(0) : e.jahre;

  r.flaeche = e.flaeche;
  r.wertGrundUndBoden = e.wertGrundUndBoden;
  r.abschlagBodenrichtwertProzent = Unbebaut2008::Abschlag(false);
  r.bodenwert = Falls(r.wertGrundUndBoden.has_value(), [&] { return BodenwertBis2008(*r.wertGrundUndBoden, false); });

  Ertragswert2008::Eingaben ee;
  ee.gebaeude = {{e.jahresmiete, r.jahre}};
  ee.efhZfh = e.efhZfh;
  ee.bodenwert = r.bodenwert;
  r.ertragswert = Ertragswert2008::Berechne(ee);

  if (e.pfad == Pfad::InBebauung) {
    // Takes the plain ertragswert, whereas the other branch takes anzusetzen.
    r.inBebauung = InBebauung2008::Berechne({r.bodenwert, r.ertragswert.ertragswert, e.fertigstellungsgrad});
    r.wertVorAbschlag = r.inBebauung.wert;
  } else {
    r.wertVorAbschlag = r.ertragswert.anzusetzen;
  }
  r.abschlagProzent = e.raeumlicheVerbindung ? Wohnteil2009::kErmaessigungProzent : 0.0;
  r.wert = e.raeumlicheVerbindung ? Wohnteil2009::Ermaessigt(r.wertVorAbschlag) : r.wertVorAbschlag;
  // Worked back from the two values, so it is 0 without the tie and unknown when the value is.
  r.abschlag = Falls(r.wertVorAbschlag && r.wert, [&] { return *r.wertVorAbschlag - *r.wert; });
  return r;
}
