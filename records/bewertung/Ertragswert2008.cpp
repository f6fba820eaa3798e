/*
 * Turns each building's yearly rent into a value reduced for age, adds these up, applies the
 * surcharge and compares the result with the land value. One building with an unknown rent or age
 * makes the total unknown, while the details of the others are still filled in.
 */
#include "records/bewertung/Ertragswert2008.h"

#include <algorithm>

#include "records/recht/Bewertung2008.h"

// 20 years give 10 percent; 60 years would give 30 and are held at 25. A negative age counts as 0.
double Ertragswert2008::AlterswertminderungProzent(int alter) {
  double prozent = RechtBis2008::AlterswertminderungJeJahr * std::max(alter, 0);
  return std::min(prozent, RechtBis2008::AlterswertminderungHoechstens);
}

Ertragswert2008::Ergebnisse Ertragswert2008::Berechne(const Eingaben& e) {
  Ergebnisse r;
  r.vervielfaeltiger = RechtBis2008::Vervielfaeltiger;
  bool alleBekannt = !e.gebaeude.empty();  // without a building there is no rent to value
  double summe = 0.0;
  for (const Gebaeude& g : e.gebaeude) {
    GebaeudeErgebnis& ge = r.gebaeude.emplace_back();
    // A rent of 12,000 gives 150,000; at 20 years 15,000 come off and 135,000 enter the sum.
    ge.ausgangswert = Falls(g.jahresmiete.has_value(), [&] { return *g.jahresmiete * r.vervielfaeltiger; });
    ge.alterswertminderungProzent =
        Falls(g.alter.has_value(), [&] { return AlterswertminderungProzent(*g.alter); });
    bool bekannt = ge.ausgangswert && ge.alterswertminderungProzent;
    ge.alterswertminderung = Falls(bekannt, [&] { return *ge.ausgangswert * *ge.alterswertminderungProzent / 100.0; });
    ge.gekuerzterAusgangswert = Falls(bekannt, [&] { return *ge.ausgangswert - *ge.alterswertminderung; });
    if (ge.gekuerzterAusgangswert)
      summe += *ge.gekuerzterAusgangswert;
    else
      alleBekannt = false;
  }
  r.summe = Falls(alleBekannt, [&] { return summe; });
  r.zuschlagProzent = e.efhZfh ? RechtBis2008::ZuschlagEfhZfh : 0.0;
  r.zuschlag = Falls(r.summe.has_value(), [&] { return *r.summe * r.zuschlagProzent / 100.0; });
  r.ertragswert = Falls(r.summe && r.zuschlag, [&] { return *r.summe + *r.zuschlag; });
  r.mindestwert = e.bodenwert;
  // Both values must be known: without the land value it is open whether the minimum applies.
  r.anzusetzen = Falls(r.ertragswert && r.mindestwert, [&] { return std::max(*r.ertragswert, *r.mindestwert); });
  return r;
}
