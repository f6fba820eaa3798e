/*
 * Prints how the value of an agricultural business is split between land, working capital and the
 * acquirer's share, as five main sections of calculation rows. Obj_Inhalt walks the sections in
 * order and calls one method for each, which hands DruckeAbschnitt a callback that writes the rows
 * through Berechnungszeilen. The amounts come from the record and its stored intermediate steps,
 * so these must be computed before printing; only a few totals are added up here. The progress is
 * kept in s_Zustand, so that a section that did not fit is taken up again on a later call.
 */
#include "reports/CTORMIKBBW202009AufteilungReport.h"

#include <string>

#include "records/Ergebnisfeld.h"
#include "reports/Berechnungszeilen.h"

namespace {
using Z = Berechnungszeilen;

// Shared by all reports of this class and kept between the calls of Obj_Inhalt, so two printouts
// must not run interleaved.
CTORMIKBBW202009AufteilungReport::Zustand s_Zustand;

constexpr const char* kTitel = "Anlage Aufteilung des Grundbesitzwerts nach § 168 BewG\n";

CString Euro(const Wert& w) { return Z::Betrag(w); }
CString Zahl4(const Wert& w) { return Z::Betrag(w, 4); }
// The unit follows only a known value; otherwise the text stays "nicht bekannt" without "ha".
// Prozent keeps the same rule.
CString Flaeche(const Wert& w) { return w ? Zahl4(w) + " ha" : Zahl4(w); }
CString Prozent(const Wert& w) { return w ? Zahl4(w) + " %" : Zahl4(w); }
}  // namespace

CTORMIKBBW202009AufteilungReport::CTORMIKBBW202009AufteilungReport(CWnd* parent, const char* layout,
                                                                   const CTKDXProtokollInfo& info,
                                                                   PrinterInfo* printer, ORMIKStamm* stamm,
                                                                   ORMIKBBW202009* bbw202009)
    : CTORMIKLandUndForstReport(parent, layout, info, printer, stamm, kTitel, bbw202009), m_pBBW202009(bbw202009) {
  // A printout that ended early leaves its step behind; without the reset this one would skip the
  // rows of the sections finished then.
  ZustandZuruecksetzen();
}

CTORMIKBBW202009AufteilungReport::~CTORMIKBBW202009AufteilungReport() {
  // The report releases the record it was given. Null is accepted here, but the printing methods
  // need a record.
  if (m_pBBW202009) m_pBBW202009->Forget();
}

void CTORMIKBBW202009AufteilungReport::ZustandZuruecksetzen() { s_Zustand = Zustand{}; }

// The acquirer's share as the factor shown in the formula rows. A denominator of 0 means that the
// share is held as a percentage; otherwise the fraction is printed unreduced, so 2 and 8 give
// "2/8".
CString CTORMIKBBW202009AufteilungReport::AnteilErwerber() const {
  const ORMIKBBW202009& r = *m_pBBW202009;
  if (r.m_AnteilErwerberNenner == 0) return Prozent(LiesWert(r, r.m_AnteilErwerberProzent));
  return std::to_string(r.m_AnteilErwerberZaehler) + "/" + std::to_string(r.m_AnteilErwerberNenner);
}

// Each main section prints on every page with its title; its callback runs until it finished once.
bool CTORMIKBBW202009AufteilungReport::Obj_Inhalt(RepObj* body) {
  RepObj* haupt = body->FindObj("Hauptabschnitt");
  RepObj* abschnitt = RepObj::FindObj(haupt, "Abschnitt");
  const ORMIKBBW202009& r = *m_pBBW202009;
  struct Hauptabschnitt {
    const char* titel;
    unsigned char (CTORMIKBBW202009AufteilungReport::*abschnitt)(RepObj*);
  };
  // The order of the entries is the order of printing. The loop below counts to 5 and treats the
  // fifth entry as the conditional one, so an entry added or moved here needs both adjusted.
  static const Hauptabschnitt kHauptabschnitte[] = {
      {"Aufteilung des Grund und Bodens", &CTORMIKBBW202009AufteilungReport::Obj_AufteilungGrundUndBoden},
      {"Der Wert des Wirtschaftsteils ist nach den beim Mindestwert (§ 164 BewG) zu Grunde gelegten Verhältnissen "
       "aufzuteilen:",
       &CTORMIKBBW202009AufteilungReport::Obj_MindestwertGrundUndBoden},
      {"Mindestwert des Besatzkapitals", &CTORMIKBBW202009AufteilungReport::Obj_MindestwertBesatzkapital},
      {"Anteil des Erwerbers", &CTORMIKBBW202009AufteilungReport::Obj_AnteilDesErwerbers},
      {"Die Aufteilung des Werts des Wirtschaftsteils soll entsprechend § 168 Abs. 4 BewG nach den Verhältnissen des "
       "Mindestwerts vorgenommen werden. Nachdem der Mindestwert nicht angesetzt werden kann und die Rechtslage für "
       "diesen Fall noch nicht eindeutig geregelt ist, kann es hier zu abweichenden Werten im Steuerbescheid kommen.",
       &CTORMIKBBW202009AufteilungReport::Obj_GemeinerWert},
  };
  // The number of the last section completed, 0 at the start. As a reference into s_Zustand it
  // carries over to the next page.
  int& schritt = s_Zustand.nSchritt;
  for (int n = 1; n <= 5; ++n) {
    // The split in the ratio of the Mindestwert only where a Fortführungswert is used.
    bool drucken = n < 5 || r.m_Fortfuehrungswert > 0.0 || r.IsNichtBekannt(&r.m_Fortfuehrungswert);
    // A Fortführungswert that is not known also prints the fifth section, as its number alone
    // might not be above 0. Without "Hauptabschnitt" in the layout the sections are passed over
    // and the content counts as finished.
    if (drucken && haupt) {
      const Hauptabschnitt& h = kHauptabschnitte[n - 1];
      SetObjText(haupt, "Titel", h.titel, 1);
      // With step 2 reached, sections 1 and 2 print their titles again but skip their rows, and
      // section 3 runs its method.
      bool fertig = schritt >= n || (this->*h.abschnitt)(abschnitt);
      // The main section is printed even when its rows are unfinished, so that the part which
      // fitted appears on this page. The step is not advanced on either failure, so the section's
      // method is called again next time.
      if (!haupt->PrintObj(1) || !fertig) return false;
    }
    // A section left out is also marked as done. The comparison keeps a resumed run, which starts
    // again at 1, from setting the step back.
    if (schritt < n) schritt = n;
  }
  return true;
}

unsigned char CTORMIKBBW202009AufteilungReport::Obj_AufteilungGrundUndBoden(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  return DruckeAbschnitt(abschnitt, "Berechnung der Eigentumsflächen:", [&](const Z& z) {
    Wert gesamthand = LiesWert(r, r.m_FlaecheGesamthandseigentum), allein = LiesWert(r, r.m_FlaecheAlleineigentum),
         uebrige = LiesWert(r, r.m_FlaecheUebrigeGesellschafter);
    // From here on ok links the rows: once one does not fit, the later ones are not tried and
    // false goes back to DruckeAbschnitt.
    bool ok = z.Zeile("Grund und Boden der Gesellschaft (Gesamthandseigentum)", Flaeche(gesamthand));
    if (ok && NichtNull(r, r.m_FlaecheAlleineigentum))
      ok = z.Zeile("Grund und Boden des Gesellschafters (Alleineigentum)", Flaeche(allein));
    if (ok && NichtNull(r, r.m_FlaecheUebrigeGesellschafter))
      ok = z.Zeile("Grund und Boden der übrigen Gesellschafter (Alleineigentum)", Flaeche(uebrige));
    // The sum follows the rows; without a row there is none.
    if (!ok || !z.HatZeile()) return ok;
    return z.Summe("Grund und Boden der Gesellschaft", Flaeche(LiesWert(r, r.m_EigentumsflaecheGesamt)));
  });
}

unsigned char CTORMIKBBW202009AufteilungReport::Obj_MindestwertGrundUndBoden(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  const Aufteilung2009::Ergebnisse& s = r.GetAufteilungSchritte();
  return DruckeAbschnitt(abschnitt, "Mindestwert des Grund und Bodens der Gesellschaft", [&](const Z& z) {
    Wert pachtpreis = LiesWert(r, r.m_MindestwertPachtpreis), gesamt = LiesWert(r, r.m_EigentumsflaecheGesamt),
         gesamthand = LiesWert(r, r.m_FlaecheGesamthandseigentum), allein = LiesWert(r, r.m_FlaecheAlleineigentum);
    const Wert &g = s.mindestwertGesamthandseigentum, &a = s.mindestwertAlleineigentum;
    // Two pairs of rows, where the result of the first is the starting amount of the second. With
    // a Pachtpreis value of 100 000 and 60 of 80 ha held jointly, the first row reads as 75 000,
    // and a share of 1/4 makes 18 750 of it. The second pair does the same for the sole property,
    // but with its own percentage instead of the acquirer's share. The && chain stops at the first
    // row that does not fit.
    return z.Zeile(Euro(pachtpreis) + " * " + Flaeche(gesamthand) + " / " + Flaeche(gesamt), Euro(g)) &&
           z.Zeile(Euro(g) + " * " + AnteilErwerber(), Z::Betrag(r, r.m_AnteilGrundUndBoden[0])) &&
           z.Zeile(Euro(pachtpreis) + " * " + Flaeche(allein) + " / " + Flaeche(gesamt), Euro(a)) &&
           z.Zeile(Euro(a) + " * " + Prozent(LiesWert(r, r.m_AnteilProzentAufteilung[0])),
                   Z::Betrag(r, r.m_AnteilGrundUndBoden[1]));
  });
}

unsigned char CTORMIKBBW202009AufteilungReport::Obj_MindestwertBesatzkapital(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  const Wert& b = r.GetAufteilungSchritte().besatzkapitalGesamthandseigentum;
  return DruckeAbschnitt(abschnitt, nullptr, [&](const Z& z) {
    Wert besatzkapital = LiesWert(r, r.m_MindestwertBesatzkapital);
    Wert prozent1 = LiesWert(r, r.m_AnteilProzentAufteilung[1]), prozent2 = LiesWert(r, r.m_AnteilProzentAufteilung[2]);
    // The joint part is worked in two steps: 80 000 at 50 % gives 40 000, and a share of 1/4 of
    // that 10 000.
    bool ok = z.Zeile("Anteil am Besatzkapital (Gesamthandseigentum)", Euro(besatzkapital)) &&
              z.Zeile("Berechnung des erworbenen Anteils am Besatzkapital (Gesamthandseigentum)") &&
              z.Zeile(Euro(besatzkapital) + " * " + Prozent(prozent1), Euro(b)) &&
              z.Zeile(Euro(b) + " * " + AnteilErwerber(), Z::Betrag(r, r.m_AnteilBesatzkapital[0]));
    // The sole property is a single step without the acquirer's share: 80 000 at 10 % gives 8 000.
    // Its heading and its row depend on the same percentage, so neither prints alone.
    if (ok && NichtNull(r, r.m_AnteilProzentAufteilung[2]))
      ok = z.Zeile("Berechnung des erworbenen Anteils am Besatzkapital (Alleineigentum)") &&
           z.Zeile(Euro(besatzkapital) + " * " + Prozent(prozent2), Z::Betrag(r, r.m_AnteilBesatzkapital[1]));
    // Index 0 is the joint part and index 1 the sole property; with the figures above the sum is
    // 18 000. Both are added even when the rows of the second were left out.
    Wert summe = WertPlus(LiesWert(r, r.m_AnteilBesatzkapital[1]), LiesWert(r, r.m_AnteilBesatzkapital[0]));
    // Unlike in Obj_AufteilungGrundUndBoden, the sum is printed even when the layout has no
    // "Listzeile".
    return ok && z.Summe("Anteil am Besatzkapital ", Euro(summe));
  });
}

unsigned char CTORMIKBBW202009AufteilungReport::Obj_AnteilDesErwerbers(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  return DruckeAbschnitt(abschnitt, nullptr, [&](const Z& z) {
    // The two totals repeat the results of the preceding sections, each as joint part plus sole
    // property, so that this section starts from the amounts already shown.
    Wert boden = WertPlus(LiesWert(r, r.m_AnteilGrundUndBoden[1]), LiesWert(r, r.m_AnteilGrundUndBoden[0]));
    Wert besatz = WertPlus(LiesWert(r, r.m_AnteilBesatzkapital[1]), LiesWert(r, r.m_AnteilBesatzkapital[0]));
    bool ok = z.Zeile("Anteil am Grund und Boden (Gesellschaft sowie Alleineigentum)", Euro(boden)) &&
              z.Zeile("Anteil am Besatzkapital (Gesamthandseigentum sowie Alleineigentum)", Euro(besatz));
    if (ok && NichtNull(r, r.m_VerbindlichkeitenGesellschaft))
      ok = z.Zeile("Verbindlichkeiten der Gesellschaft", Negativ(r, r.m_VerbindlichkeitenGesellschaft));
    // Each debt has its own condition, so one can print without the other; Negativ supplies the
    // text, as the debts reduce the share.
    if (ok && NichtNull(r, r.m_VerbindlichkeitenGesellschafter))
      ok = z.Zeile("Verbindlichkeiten des Gesellschafters", Negativ(r, r.m_VerbindlichkeitenGesellschafter));
    // The closing amount is read from the record and not added up from the rows above, so a change
    // to the rows does not change it.
    return ok && z.Summe("Anteil des Erwerbers", Z::Betrag(r, r.m_AnteilMindestwertErwerber));
  });
}

unsigned char CTORMIKBBW202009AufteilungReport::Obj_GemeinerWert(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  const Aufteilung2009::Ergebnisse& s = r.GetAufteilungSchritte();
  return DruckeAbschnitt(abschnitt, "Das Programm legt die beim Mindestwert berechneten Verhältnisse zu Grunde:",
                   [&](const Z& z) {
                     // Both texts are made once because they appear twice, as amounts of their own
                     // and in the quotient row, and must read the same in both places.
                     CString e = Z::Betrag(r, r.m_AnteilMindestwertErwerber), m = Euro(s.mindestwert);
                     return z.Zeile("Anteil am Mindestwert des Erwerbers", e) &&
                            z.Zeile("Mindestwert gemäß § 164 BewG", m) &&
                            z.Zeile("Fortführungswert gemäß § 165 BewG", Z::Betrag(r, r.m_Fortfuehrungswert)) &&
                            z.Zeile(" ") &&
                            z.Zeile("Anteil am Mindestwert des Erwerbers ins Verhältnis gesetzt zum Mindestwert") &&
                            z.Zeile("des gesamten Wirtschaftsteils:") &&
                            z.Zeile(e + " / " + m, Zahl4(s.verhaeltnis)) &&
                            z.Zeile("Aufgeteilter Mindestwert in Prozent", Zahl4(s.prozentMindestwert)) &&
                            z.Zeile("Anteiliger Fortführungswert gemäß § 165 BewG",
                                    Euro(s.anteiligerFortfuehrungswert));
                   });
}
