/*
 * Computes the value per 100 of capital in three stages: assets, weighted yield, then both
 * combined with deductions and the Zuschlag. All quotients divide by the same capital, which is
 * what lets them be added. Values not known travel through the optional results, except for two
 * deductions that count 0 when their rate is missing. Rounding comes last, so intermediate results
 * keep their fractions.
 */
#include "records/bewertung/StuttgarterVerfahren2008.h"

#include <algorithm>

#include "kvutil/CTBetrag.h"
#include "records/recht/StuttgarterVerfahren.h"

namespace {
namespace SV = StuttgarterVerfahren;
using S = StuttgarterVerfahren2008;

// Takes pointers so that the optionals are tested in place, without copies.
bool Alle(std::initializer_list<const Wert*> werte) {
  return std::all_of(werte.begin(), werte.end(), [](const Wert* w) { return w->has_value(); });
}

// A missing optional term: its own value stays not known, the total counts it 0.
double OderNull(const Wert& w) { return w ? *w : 0.0; }
}  // namespace

S::Jahr S::Betriebsergebnis(const Wirtschaftsjahr& j, double gewicht) {
  double plus = 0.0, minus = 0.0;
  for (double z : j.zuzueglich) plus += z;
  for (double a : j.abzueglich) minus += a;
  Jahr r;
  r.zwischensumme = Bekannt(plus);
  r.betriebsergebnis = Bekannt(plus - minus);
  r.gewichtet = Falls(r.betriebsergebnis.has_value(), [&] { return *r.betriebsergebnis * gewicht; });
  return r;
}

double S::Kapital(const Eingaben& e) { return e.eingezahltMassgeblich ? e.eingezahlt : e.nennkapital; }

Wert S::JeHundert(const Wert& x, double kapital) {
  // Assets of 150000 on a capital of 50000 give 300. A capital of 0 gives 0 instead of a division
  // by zero.
  return Falls(x.has_value(), [&] { return kapital == 0.0 ? 0.0 : *x * 100.0 / kapital; });
}

Wert S::Durchschnittsertrag(const Wert& summe) {
  // A weighted sum of 600 gives 100, one of -600 gives 0: losses offset profits within the three
  // years, but the average itself can't go negative.
  return Falls(summe.has_value(), [&] { return std::max(*summe / SV::SummeGewichte, 0.0); });
}

Wert S::Jahresertrag(double zukuenftig, const Wert& durchschnitt) {
  // An entered yield replaces the average even when that is not known. It isn't raised to 0, so a
  // negative one lowers the value.
  return zukuenftig != 0.0 ? Bekannt(zukuenftig) : durchschnitt;
}

Wert S::AbgerundetMindestens0(const Wert& x) {
  // Rounding comes before the floor, so a negative value ends at 0 whichever way it was rounded.
  return Falls(x.has_value(), [&] { return std::max(AbrundenAufEuro(*x), 0.0); });
}

Wert S::Abschlag(const std::optional<double>& prozent, const Wert& basis) {
  return Falls(prozent && basis, [&] { return *basis * *prozent / 100.0; });
}

S::Ergebnisse S::Berechne(const Eingaben& e) {
  Ergebnisse r;
  // Vermögenswert
  r.beteiligungenNetto = Bekannt(e.beteiligungen - e.schuldenBeteiligungen);
  // The net participations leave the assets here and return as the Zuschlag further down, so the
  // share factor and the Abschlag for low yields don't touch them.
  r.vermoegen = Falls(Alle({&e.wertBetriebsvermoegen, &r.beteiligungenNetto}), [&] {
    return *e.wertBetriebsvermoegen - e.eigeneAnteile - e.firmenwert - *r.beteiligungenNetto;
  });
  r.abschlagOrgantraeger = Abschlag(SV::AbschlagOrgantraegerProzent, Bekannt(e.organtraegerBasis));
  r.gekuerztesVermoegen =
      Falls(r.vermoegen.has_value(), [&] { return *r.vermoegen - OderNull(r.abschlagOrgantraeger); });
  const double c = Kapital(e);
  r.kapital = Bekannt(c);
  r.vermoegenswert = JeHundert(r.vermoegen, c);
  r.vermoegenswertGekuerzt = JeHundert(r.gekuerztesVermoegen, c);

  // Ertragshundertsatz
  double summe = 0.0;
  bool bekannt = true;
  for (size_t i = 0; i < r.jahre.size(); ++i) {
    r.jahre[i] = Betriebsergebnis(e.jahre[i], SV::Gewicht[i]);
    // One year not known makes the whole sum not known, though the loop goes on to fill the
    // remaining years.
    bekannt = bekannt && r.jahre[i].gewichtet;
    summe += OderNull(r.jahre[i].gewichtet);
  }
  r.summeBetriebsergebnisse = Falls(bekannt, [&] { return summe; });
  r.durchschnittsertrag = Durchschnittsertrag(r.summeBetriebsergebnisse);
  r.jahresertrag = Jahresertrag(e.zukuenftigerJahresertrag, r.durchschnittsertrag);
  r.ertragshundertsatz = JeHundert(r.jahresertrag, c);

  // Gemeiner Wert
  r.ertragshundertsatzMal5 =
      Falls(r.ertragshundertsatz.has_value(), [&] { return *r.ertragshundertsatz * SV::FaktorErtragshundertsatz; });
  r.summeWerte = Falls(Alle({&r.vermoegenswert, &r.ertragshundertsatzMal5}),
                       [&] { return *r.vermoegenswert + *r.ertragshundertsatzMal5; });
  r.vorlaeufigerWert =
      Falls(r.summeWerte.has_value(), [&] { return *r.summeWerte * SV::AnteilVorlaeufigerWert / 100.0; });
  // A yield of 60 on a Vermögenswert of 200 is 30 percent; a Vermögenswert of 0 gives 0 to avoid
  // the division.
  r.rendite = Falls(Alle({&r.ertragshundertsatz, &r.vermoegenswert}), [&] {
    return *r.vermoegenswert == 0.0 ? 0.0 : *r.ertragshundertsatz * 100.0 / *r.vermoegenswert;
  });
  // Without a rate both the percentage and its amount stay not known, and the next step deducts 0.
  r.abschlagProzent = SV::AbschlagGeringeErtraegeProzent ? Bekannt(*SV::AbschlagGeringeErtraegeProzent) : Wert();
  r.abschlagGeringeErtraege = Abschlag(SV::AbschlagGeringeErtraegeProzent, r.vorlaeufigerWert);
  r.vorlaeufigerWert100 = Falls(r.vorlaeufigerWert.has_value(),
                                [&] { return *r.vorlaeufigerWert - OderNull(r.abschlagGeringeErtraege); });
  r.zuschlagBeteiligungsbesitz = JeHundert(r.beteiligungenNetto, c);
  r.wertMitZuschlag = Falls(Alle({&r.vorlaeufigerWert100, &r.zuschlagBeteiligungsbesitz}),
                            [&] { return *r.vorlaeufigerWert100 + *r.zuschlagBeteiligungsbesitz; });
  // Only this result is rounded; wertMitZuschlag keeps its fraction as the base for the shares
  // without influence.
  r.gemeinerWert = AbgerundetMindestens0(r.wertMitZuschlag);

  // Shares without influence on the management
  r.wertOhneEinflussBasis = r.wertMitZuschlag;
  // Unlike the earlier deductions this one is required: if it were not known, the value without
  // influence would be too.
  r.abschlagOhneEinfluss = Abschlag(SV::AbschlagOhneEinfluss, r.wertOhneEinflussBasis);
  r.gemeinerWertOhneEinfluss =
      AbgerundetMindestens0(Falls(Alle({&r.wertOhneEinflussBasis, &r.abschlagOhneEinfluss}),
                                  [&] { return *r.wertOhneEinflussBasis - *r.abschlagOhneEinfluss; }));
  return r;
}
