#include "reports/CTORMIKBBW2Berechnung2009Report.h"

#include <algorithm>

#include "frame/grundbesitz/Aussenanlagenliste.h"
#include "frame/grundbesitz/Gebaeudearten2009.h"
#include "frame/grundbesitz/Gebaeudearten2016.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/Garagenart.h"
#include "records/ORMIKAussenAnlagen.h"
#include "records/ErbbauLiegenschaftszins.h"
#include "records/Ergebnisfeld.h"
#include "records/Grundstueckscodes.h"
#include "records/Mietansatz.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGrundstueck.h"
#include "records/ORMIKRaum.h"
#include "kvutil/CTBetrag.h"
#include "records/bewertung/Abrundung.h"
#include "records/bewertung/Mindestwert.h"
#include "records/bewertung/Sachwert2009.h"
#include "records/recht/Aussenanlagen.h"
#include "reports/Berechnungszeilen.h"

namespace {
using Z = Berechnungszeilen;

CTORMIKBBW2Berechnung2009Report::Zustand s_Zustand2009;

Wert Summe(const Wert& a, const Wert& b) { return Falls(a && b, [&] { return *a + *b; }); }
Wert Differenz(const Wert& a, const Wert& b) { return Falls(a && b, [&] { return *a - *b; }); }

// The text after the rates of a property of several buildings: their remaining lives weighted by the Rohertrag.
constexpr const char* kGewichtet = " (gewo. Restnutzungsdauer gem. R B 185.4 Abs. 3 ErbStR)";
}  // namespace

CTORMIKBBW2Berechnung2009Report::CTORMIKBBW2Berechnung2009Report(CWnd* parent, const char* layout,
                                                                 const CTKDXProtokollInfo& info,
                                                                 PrinterInfo* printer, ORMIKStamm* stamm,
                                                                 ORMIKBBW2* bbw2)
    : CTORMIKBBW2Berechnung2009Report(parent, layout, info, printer, stamm, bbw2, Fassung{}, s_Zustand2009) {}

CTORMIKBBW2Berechnung2009Report::CTORMIKBBW2Berechnung2009Report(CWnd* parent, const char* layout,
                                                                 const CTKDXProtokollInfo& info,
                                                                 PrinterInfo* printer, ORMIKStamm* stamm,
                                                                 ORMIKBBW2* bbw2, Fassung fassung, Zustand& zustand)
    : CTORMIKBBW2BerechnungBasis(parent, printer, stamm, bbw2), m_Fassung(fassung), m_Z(zustand) {
  // A printout that was ended early must not make this one start in the middle.
  m_Z = Zustand{};
  InitReport(layout, info);
}

bool CTORMIKBBW2Berechnung2009Report::PgPaint() {
  PrintRahmen();
  Obj_Body(FindObj("Body"));
  PrintPage(0, 0);
  return false;
}

// A row that says "gerundet" shows the value rounded as the record's Grundbesitzwert is.
Wert CTORMIKBBW2Berechnung2009Report::Gerundet(const Wert& wert) const {
  return Falls(wert.has_value(), [&] { return Abrunden(*wert, m_pStamm ? m_pStamm->m_Stichtag : PtDate()); });
}

CString CTORMIKBBW2Berechnung2009Report::Nr() const { return Z::Zahl(m_AbschnittNr); }

// ---- Body ----

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Body(RepObj* body) {
  if (!body) return 1;
  Arrange(body, 1);
  SetObjText(body, "Titelzeile", Titel(), 1);
  if (!m_pBBW2) return body->PrintObj(1);
  RepObj* haupt = body->FindObj("Hauptabschnitt");
  RepObj* abschnitt = RepObj::FindObj(haupt, "Abschnitt");
  bool ok = true;
  if (m_Z.nSchritt < 10) {
    ok = Methodenteil(body, haupt, abschnitt);
    if (ok) m_Z.nSchritt = 10;
  }
  if (ok) ok = Schlussschritte(haupt, abschnitt);
  bool gedruckt = body->PrintObj(1);
  if (!ok || !gedruckt) return 0;
  m_Z.nSchritt = 0;
  return 1;
}

bool CTORMIKBBW2Berechnung2009Report::Methodenteil(RepObj* body, RepObj* haupt, RepObj* abschnitt) {
  const ORMIKBBW2& b = *m_pBBW2;
  auto methode = [&](const CString& text) { SetObjText(body, "Bewertungsverfahren", "Bewertungsverfahren: " + text, 1); };
  switch (b.m_Bebauung) {
    case Bebauung::Unbebaut:
      methode("Unbebautes Grundstück");
      return Block(haupt, [&] { return Obj_Bodenwert(abschnitt); });
    case Bebauung::Bebaut:
      switch (b.m_Bewertungsverfahren) {
        case Bewertungsverfahren::Vergleichswert:
          return Pfad(body, haupt, abschnitt, "Vergleichswertverfahren (§ 183 Abs. 1 BewG)",
                      [&] { return Obj_Vergleichswertverfahren(abschnitt); });
        case Bewertungsverfahren::Ertragswert:
          return Pfad(body, haupt, abschnitt, "Ertragswertverfahren (§ 182 Abs. 3 BewG)",
                      [&] { return Obj_Ertragswertverfahren(abschnitt); });
        case Bewertungsverfahren::Sachwert:
          return Sachwertpfad(body, haupt, abschnitt);
        default:
          return true;
      }
    case Bebauung::InBebauung:
      methode("Grundstück im Zustand der Bebauung");
      return Block(haupt, [&] { return Obj_InBebauung(abschnitt); });
    case Bebauung::Anderes:
      break;
    default:
      return true;
  }
  // The special cases run on "Hauptabschnitt" itself and print it themselves.
  switch (b.m_Sonderfall) {
    case Sonderfall::Erbbaurecht:
      methode(CString("Sonderfall Erbbaurecht (§ ") + "192" + " BewG i.V. m. § 193 BewG)");
      return Obj_Erbbaurecht(haupt);
    case Sonderfall::ErbbaurechtBelastet:
      methode(CString("Sonderfall Mit Erbbaurecht belastetes Grundstück (§ ") + "192" + " BewG i.V. m. § 194 BewG)");
      return Obj_ErbbaurechtBelastet(haupt);
    case Sonderfall::FremderGrund:
      methode(CString("Sonderfall Gebäude auf fremdem Grund und Boden (§ ") + " 195 Abs. 2 BewG)");
      return Obj_GebaeudeAufFremdemGrund(haupt);
    case Sonderfall::FremdesGebaeude:
      methode(CString("Sonderfall Grund und Boden mit fremdem Gebäude (§ ") + " 195 Abs. 3 BewG)");
      return Block(haupt, [&] { return Obj_GrundMitFremdemGebaeude(abschnitt); });
    default:
      return true;
  }
}

// The Vergleichswert and the Ertragswert path: the method's section, the Mindestwert, the anzusetzender Wert. The
// method line is written while the method's section is due.
template <class Section>
bool CTORMIKBBW2Berechnung2009Report::Pfad(RepObj* body, RepObj* haupt, RepObj* abschnitt, const char* methode,
                                          Section section) {
  if (m_Z.nSchritt < 5) {
    SetObjText(body, "Bewertungsverfahren", CString("Bewertungsverfahren: ") + methode, 1);
    if (!Block(haupt, section)) return false;
    m_Z.nSchritt = 5;
  }
  if (m_Z.nSchritt < 6) {
    if (!Obj_Mindestwert(haupt)) return false;
    m_Z.nSchritt = 6;
  }
  return Block(haupt, [&] { return Obj_Grundstueckswert(abschnitt); });
}

// The land value first, then the building values. The method line is set before the land value, so that it stands
// above it when the body opens with the land value's print.
bool CTORMIKBBW2Berechnung2009Report::Sachwertpfad(RepObj* body, RepObj* haupt, RepObj* abschnitt) {
  if (m_Z.nSchritt < 5)
    SetObjText(body, "Bewertungsverfahren", "Bewertungsverfahren: Sachwertverfahren (§ 182 Abs. 4 BewG)", 1);
  if (m_Z.nSchritt < 3) {
    if (!Obj_Bodenwert2012(haupt)) return false;
    m_Z.nSchritt = 3;
  }
  if (m_Z.nSchritt < 5) {
    if (!Block(haupt, [&] { return Obj_Sachwertverfahren(abschnitt); })) return false;
    m_Z.nSchritt = 5;
  }
  if (m_Z.nSchritt < 7) {
    // From 2016 the section stands only where the property has outdoor facilities.
    bool aussen = !m_Fassung.bAb2016 || m_pBBW2->m_setAussenAnlagen.GetNum() != 0;
    if (aussen && !Block(haupt, [&] { return Obj_Aussenanlagen(abschnitt); })) return false;
    m_Z.nSchritt = 7;
  }
  if (m_Z.nSchritt < 8) {
    if (!Block(haupt, [&] { return Obj_VorlSachwert(abschnitt); })) return false;
    m_Z.nSchritt = 8;
  }
  if (m_Z.nSchritt < 9) {
    if (!Block(haupt, [&] { return Obj_EndgSachwert(abschnitt); })) return false;
    m_Z.nSchritt = 9;
  }
  return Block(haupt, [&] { return Obj_Grundstueckswert(abschnitt); });
}

bool CTORMIKBBW2Berechnung2009Report::Schlussschritte(RepObj* haupt, RepObj* abschnitt) {
  const ORMIKBBW2& b = *m_pBBW2;
  if (m_Z.nSchritt < 12) {
    if (b.m_AnsatzVerkehrswert == JaNein::Ja && !Block(haupt, [&] { return Obj_Verkehrswert(abschnitt); }))
      return false;
    m_Z.nSchritt = 12;
  }
  if (m_Z.nSchritt < 13) {
    if (b.m_SelbstermittelterGrundstueckswert != 0.0 &&
        !Block(haupt, [&] { return Obj_GrundstueckswertManuell(abschnitt); }))
      return false;
    m_Z.nSchritt = 13;
  }
  if (m_Z.nSchritt < 14) {
    if (!Block(haupt, [&] { return Obj_GrundstueckswertAnteil(abschnitt); })) return false;
    m_Z.nSchritt = 14;
  }
  if (!haupt) return true;
  SetObjText(haupt, "Titel", "Aufstellung der Erwerber des Grundbesitzes", 1);
  return Block(haupt, [&] { return Obj_GrundstueckswertErwerberAnteil(abschnitt); });
}

// ---- Land value ----

// The parcels from `index` on, each by its kind of value correction; the one that did not fit comes first on the
// next page. After the last the index stays above them, so that they print once.
bool CTORMIKBBW2Berechnung2009Report::Parzellen(RepObj* abschnitt, int& index) {
  ORMIKGrundstueckSet& set = m_pBBW2->m_setGrundstueck;
  for (;;) {
    ORMIKGrundstueck* g = nullptr;
    if (set.baseGet(g, index, MapSet::SeekFromStart) != 0 || !g) {
      if (g) set.baseUnget(g);
      return true;
    }
    bool ok = Parzellenblock(abschnitt, g);
    set.baseUnget(g);
    if (!ok) {
      abschnitt->ClearObj();
      return false;
    }
    ++index;
  }
}

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Bodenwert(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  bool ok = Parzellen(abschnitt, m_Z.nGrundstueck);
  if (b.m_Bewertungsverfahren == Bewertungsverfahren::Sonderfall) {
    if (ok) m_Z.nGrundstueck = 0;
    return ok;
  }
  SetObjText(abschnitt, "Titel", Nr() + ". Ermittlung des Grundbesitzwerts", 1);
  Z z(abschnitt);
  if (ok && z.HatZeile() && m_Z.nGrundstueck > 0) {
    Wert bodenwert = LiesWert(b, b.m_Bodenwert);
    ok = z.Zeile("Gesamtbodenwert", Z::Betrag(bodenwert));
    const char* text = b.m_Bewertungsverfahren == Bewertungsverfahren::Sachwert ? "Gebäudesachwert" : "Gebäudeertragswert";
    const double& feld = b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert ? b.m_Ergebnis3 : b.m_Ergebnis1;
    Wert gebaeude = LiesWert(b, feld);
    ok = ok && z.Zeile(text, Z::Betrag(gebaeude)) && z.Zeile(" ");
    // The Grundbesitzwert is the Ertragswert at least at the land value (§ 184 Abs. 3 Satz 2 BewG).
    if (ok && b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert)
      ok = z.Summe("Grundbesitzwert, gerundet",
                   Z::Betrag(Gerundet(MindestensBodenwert(Summe(bodenwert, gebaeude), bodenwert))));
    ok = ok && z.Drucke();
  }
  if (!Schliesse(abschnitt, ok)) return 0;
  ++m_AbschnittNr;
  m_Z.nGrundstueck = 0;
  return 1;
}

// The section keeps the number of its first call, so that a page break does not renumber it; its closing block
// carries the next number.
unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Mindestwert(RepObj* haupt) {
  if (!haupt) return 1;
  if (m_Z.nMindestwertNr == 0) m_Z.nMindestwertNr = m_AbschnittNr;
  int nr = m_Z.nMindestwertNr;
  // The land value of the Ertragswert is § 184 Abs. 2's, that of the Vergleichswert § 179's itself.
  const char* paragraph =
      m_pBBW2->m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert ? "§ 184 Abs. 2 BewG" : "§ 179 BewG";
  SetObjText(haupt, "Titel", Z::Zahl(nr) + ". Ermittlung des Bodenwerts (" + paragraph + ")", 1);
  m_AbschnittNr = nr + 1;
  if (!Schliesse(haupt, Obj_Bodenwert(haupt->FindObj("Abschnitt")))) {
    m_AbschnittNr = nr;
    return 0;
  }
  if (m_AbschnittNr == nr + 1) ++m_AbschnittNr;
  m_Z.nMindestwertNr = 0;
  return 1;
}

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Bodenwert2012(RepObj* haupt) {
  if (!haupt) return 1;
  if (m_Z.nBodenwert2012Nr == 0) m_Z.nBodenwert2012Nr = m_AbschnittNr;
  SetObjText(haupt, "Titel", Z::Zahl(m_Z.nBodenwert2012Nr) + ". Ermittlung des Bodenwerts (§ 189 Abs. 2 BewG)", 1);
  RepObj* abschnitt = haupt->FindObj("Abschnitt");
  bool ok = !abschnitt || Parzellen(abschnitt, m_Z.nGrundstueck2012);
  if (ok && abschnitt) ok = BodenwertLuF(abschnitt);
  if (!Schliesse(haupt, ok)) return 0;
  m_AbschnittNr = m_Z.nBodenwert2012Nr + 1;
  m_Z.nBodenwert2012Nr = m_Z.nGrundstueck2012 = 0;
  return 1;
}

// A farm dwelling whose land is larger than five times its built-up area counts with that area only (§ 167 Abs. 2
// BewG; the valuation's m_Bodenwert): the block shows the vorläufiger Bodenwert of the whole area and the limit.
// Real estate takes the whole land and has no such block. After a page break the parcels stay done and only this
// block prints again.
bool CTORMIKBBW2Berechnung2009Report::BodenwertLuF(RepObj* abschnitt) {
  const ORMIKBBW2& b = *m_pBBW2;
  const Wert& ganz = b.GetBodenwertGanzeFlaeche();
  if (!ganz) return true;
  double bebaut = b.m_BebauteFlaeche, flaeche = static_cast<double>(b.m_Gesamtgrundstuecksflaeche);
  Z z(abschnitt);
  bool ok = true;
  if (z.HatZeile()) {
    Wert vorlaeufig = AbrundenAufEuro(*ganz);
    ok = z.Zeile("vorläufiger Bodenwert", Z::Betrag(vorlaeufig)) &&
         z.Zeile("* maßgebliche Grundstücksfläche: bebaute Fläche " + Z::Betrag(bebaut) + "m² * 5",
                 Z::Betrag(5.0 * bebaut)) &&
         z.Zeile("/ Gesamtgrundstücksfläche", Z::Betrag(flaeche));
  }
  ok = ok && (!z.HatSumme() || z.Summe("Wert des Grund und Bodens (LuF)", Z::Betrag(b, b.m_Bodenwert))) && z.Drucke();
  return Schliesse(abschnitt, ok);
}

// ---- Ertragswert ----

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Ertragswertverfahren(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", Nr() + ". Ermittlung des Gebäudeertragswerts", 1);
  Z z(abschnitt);
  ORMIKGebaeudeSet& set = m_pBBW2->m_setGebaeude;
  bool gewichtet = set.GetNum() > 1;
  bool ok = true;
  while (ok && !m_Z.ertrag.bGebaeudeFertig) {
    ORMIKGebaeude* g = nullptr;
    if (set.baseGet(g, m_Z.ertrag.nGebaeude, MapSet::SeekFromStart) != 0 || !g) {
      if (g) set.baseUnget(g);
      m_Z.ertrag.bGebaeudeFertig = true;
      break;
    }
    ok = Gebaeude(z, *g, m_Z.ertrag.nGebaeude);
    set.baseUnget(g);
    if (ok) ++m_Z.ertrag.nGebaeude;
  }
  if (ok && !m_Z.ertrag.bJahresrohertrag) {
    ok = z.Zeile(" ") && z.Summe("Jahresrohertrag", Z::Betrag(b, b.m_Jahresrohertrag)) && z.Drucke();
    m_Z.ertrag.bJahresrohertrag = ok;
  }
  if (ok && !m_Z.ertrag.bGebaeudereinertrag) {
    ok = Reinertrag(z, gewichtet);
    m_Z.ertrag.bGebaeudereinertrag = ok;
  }
  // As the form's code has it: the codes of the method never reach 4096, so the block always prints.
  if (ok && b.m_Bewertungsverfahren != 4096 && !m_Z.ertrag.bVervielfaeltiger) {
    CString restlaufzeit = "und einer Restlaufzeit von " + Z::Betrag(b, b.m_Restnutzungsdauer) + " Jahren";
    if (gewichtet) restlaufzeit += kGewichtet;
    ok = z.Zeile("Vervielfältiger laut Verordnung bei einem Liegensschaftszins von " +
                 Z::Betrag(b, b.m_Liegenschaftszins, 2) + " %") &&
         z.Zeile(restlaufzeit, Z::Betrag(b, b.m_Vervielfaeltiger, 2)) &&
         z.Summe("Gebäudeertragswert", Z::Betrag(b, b.m_Ergebnis3)) && z.Drucke();
    m_Z.ertrag.bVervielfaeltiger = ok;
  }
  if (!ok) z.Leere();
  if (!Schliesse(abschnitt, ok)) return 0;
  m_Z.ertrag = {};
  ++m_AbschnittNr;
  return 1;
}

bool CTORMIKBBW2Berechnung2009Report::Gebaeude(const Z& z, ORMIKGebaeude& g, long position) {
  bool ok = (position < 1 || z.Zeile("Einlageblatt Nr." + Z::Zahl(position))) &&
            (g.GebaeudeartIn(Tabelle()) || z.Zeile(CString("Gebäudeart ") + OhneEntsprechung(g))) && Mietzeilen(z, g) &&
            z.Zeile("* Anzahl Monate", "12") && z.Summe("Ausgangswert", Z::Betrag(g.GetAvgJahresmiete2007())) &&
            z.Drucke();
  if (ok) m_Z.ertrag.nMietzeile = 0;
  return ok;
}

// Each row shows the rent that counted in the building's sum of rents (records/Mietansatz.h), so that the rows
// add up to it; a row without either rent is left out. After a page break the rows go on with the one that did
// not fit.
bool CTORMIKBBW2Berechnung2009Report::Mietzeilen(const Z& z, ORMIKGebaeude& g) {
  ORMIKRaumSet& raeume = g.m_setRaum;
  int n = static_cast<int>(raeume.GetNum());
  while (m_Z.ertrag.nMietzeile < n) {
    ORMIKRaum* r = nullptr;
    if (raeume.baseGet(r, m_Z.ertrag.nMietzeile, MapSet::SeekFromStart) != 0 || !r) {
      if (r) raeume.baseUnget(r);
      break;
    }
    const ORMIKMietermittlung& m = r->m_objMietermittlung[0];
    bool ok = true;
    if (m.m_UeblicheMiete != 0.0 || m.m_VereinbarteMiete != 0.0) {
      CString lage = r->m_LageplanNr.c_str();
      ok = UeblicheMieteAngesetztAb2007(m.m_UeblicheMiete, m.m_VereinbarteMiete)
               ? z.Spalten("Übliche Miete Lageplan Nr. " + lage + " gem. R B 186.4 Abs. 1 ErbStR",
                           Z::Betrag(m.m_UeblicheMiete))
               : z.Spalten("Vereinbarte Nettokaltmiete Lageplan Nr. " + lage, Z::Betrag(m.m_VereinbarteMiete));
    }
    raeume.baseUnget(r);
    if (!ok) return false;
    ++m_Z.ertrag.nMietzeile;
  }
  m_Z.ertrag.nMietzeile = std::max(m_Z.ertrag.nMietzeile, n);
  struct Weitere {
    const char* text;
    double ueblich, vereinbart;
  } weitere[] = {{"Garagenmiete", g.m_GaragenmieteUeblich, g.m_GaragenmieteVereinbart},
                 {"Tiefgaragenmiete", g.m_TiefgaragenmieteUeblich, g.m_TiefgaragenmieteVereinbart},
                 {"Carportmiete", g.m_CarportmieteUeblich, g.m_CarportmieteVereinbart},
                 {"Stellplatzmiete", g.m_StellplatzmieteUeblich, g.m_StellplatzmieteVereinbart}};
  for (const Weitere& w : weitere) {
    if (m_Z.ertrag.nMietzeile > n + (&w - weitere)) continue;
    if (w.ueblich != 0.0 || w.vereinbart != 0.0) {
      if (!z.Spalten(w.text, Z::Betrag(AngesetzteMieteAb2007(w.ueblich, w.vereinbart)))) return false;
    }
    ++m_Z.ertrag.nMietzeile;
  }
  if (m_Z.ertrag.nMietzeile == n + 4) {
    if (!z.Zeile("Summe der vereinbarten Nettokaltmieten / üblichen Mieten", Z::Betrag(g, g.m_SummeMieten)))
      return false;
    ++m_Z.ertrag.nMietzeile;
  }
  return true;
}

// The Grundstücksreinertrag and the Gebäudereinertrag, each block once: after a page break the one still due.
bool CTORMIKBBW2Berechnung2009Report::Reinertrag(const Z& z, bool gewichtet) {
  const ORMIKBBW2& b = *m_pBBW2;
  CString mehrere = gewichtet ? kGewichtet : "";
  if (!m_Z.ertrag.bReinertrag) {
    bool ok;
    if (b.m_Bewirtschaftungskosten == 0.0) {
      Wert kosten = Differenz(LiesWert(b, b.m_Ergebnis1), LiesWert(b, b.m_Ergebnis2));
      ok = z.Zeile("- Bewirtschaftungskosten") &&
           z.Zeile("  " + Z::Betrag(b, b.m_BewirtschaftungskostenProzent) + " %" + mehrere + " von " +
                       Z::Betrag(b, b.m_Ergebnis1) + " €",
                   Z::Betrag(kosten));
    } else {
      ok = z.Zeile("- Bewirtschaftungskosten", Z::Betrag(b, b.m_Bewirtschaftungskosten));
    }
    if (!ok || !z.Summe("Grundstücksreinertrag", Z::Betrag(b, b.m_Ergebnis2)) || !z.Drucke()) return false;
    m_Z.ertrag.bReinertrag = true;
  }
  return z.Zeile("- Bodenwertverzinsung") &&
         z.Zeile("  " + Z::Betrag(b, b.m_Liegenschaftszins, 2) + " %" + mehrere + " von " +
                     Z::Betrag(b, b.m_Bodenwert) + " €",
                 Z::Betrag(b, b.m_Bodenwertverzinsung)) &&
         z.Summe("Gebäudereinertrag", Z::Betrag(b, b.m_GebaeudesachwertAblauf)) && z.Drucke();
}

// ---- Sachwert ----

// A building, garage kind or facility with what its rows show: its figures are the steps the record's calculation
// kept (Bewertungsschritte), so that the rows are those the record's Gebäudesachwert adds up.
struct CTORMIKBBW2Berechnung2009Report::Sachwertteil {
  CString name;
  const char* jahrText;  // the label of the year of completion
  CString jahr;
  std::optional<int> gesamtnutzungsdauer;  // printed
  const Sachwert2009::TeilErgebnis* w;     // the part as the record's calculation valued it
  CString menge;
  const char* mengeText;
  CString summe;  // the sum label
  bool aussenanlage = false;
  std::optional<int> nutzungsdauer = {};  // the one valued with, where it is not the one printed
};

namespace {
CString Jahre(const std::optional<int>& jahre) {
  return jahre ? Z::Zahl(*jahre) + " Jahre" : CString(CTORMIKReport::NichtBekannt);
}
Wert Negativ(const Wert& w) { return Falls(w.has_value(), [&] { return -*w; }); }
// The index as a percentage with one decimal, "nicht bekannt" for a year the project has none of.
CString Index(const Wert& index) {
  return index ? Z::Betrag(*index * 100.0, 1) + " %" : CString(CTORMIKReport::NichtBekannt);
}

// The rows of a garage kind by its row of the building types (2009: 33, 34, 22; 2016: 28 to 32).
struct Garagentext {
  uint32_t zeile;
  const char* jahr;
  const char* summe;
};
constexpr Garagentext kGaragentexte[] = {
    {33, "Bezugsfertigkeit des Garage", "Gebäudesachwert (Garage)"},
    {34, "Bezugsfertigkeit des Carports", "Gebäudesachwert (Carports)"},
    {22, "Bezugsfertigkeit des Tiefgarage", "Gebäudesachwert (Tiefgaragen)"},
    {28, "Bezugsfertigkeit des Garage", "Gebäudesachwert (Garage)"},
    {29, "Bezugsfertigkeit des Hochgarage", "Gebäudesachwert (Hochgaragen)"},
    {30, "Bezugsfertigkeit des Tiefgarage", "Gebäudesachwert (Tiefgaragen)"},
    {31, "Bezugsfertigkeit des Nfzgarage", "Gebäudesachwert (Nfzgaragen)"},
    {32, "Bezugsfertigkeit des Carports", "Gebäudesachwert (Carports)"},
};
const Garagentext& GaragentextZu(uint32_t zeile) {
  for (const Garagentext& t : kGaragentexte)
    if (t.zeile == zeile) return t;
  return kGaragentexte[0];
}
}  // namespace

// What the Sachwert sections print differently from 2016: the minimum value of 30 %, the Baupreisindex, the
// Abbruchverpflichtung, the building types of 2016.
const Sachwert2009::Recht& CTORMIKBBW2Berechnung2009Report::SachwertRecht() const {
  return m_Fassung.bAb2016 ? Sachwert2009::Recht2016 : Sachwert2009::Recht2009;
}

// Block 1 (what the part costs new) and block 2 (its age deduction and value), each once: after a page break the
// block still due. The item number goes up once block 2 printed.
bool CTORMIKBBW2Berechnung2009Report::DruckeTeil(const Z& z, const Sachwertteil& t, bool (&block)[2], int& posten) {
  const Sachwert2009::Recht& recht = SachwertRecht();
  const Sachwert2009::TeilErgebnis& w = *t.w;
  const Sachwert2009::Teil& teil = w.teil;
  bool ab2016 = m_Fassung.bAb2016;
  CString prefix = t.aussenanlage ? "3." : "2.";
  if (!block[0]) {
    bool ok = z.Zeile(prefix + Z::Zahl(posten) + " " + t.name) && z.Spalten(t.jahrText, t.jahr) &&
              z.Spalten(t.aussenanlage ? "Wirtschaftliche Gesamtnutzungsdauer (R B 190.5 ErbStR)"
                                       : "Wirtschaftliche Gesamtnutzungsdauer (Anlage 22 BewG)",
                        Jahre(t.gesamtnutzungsdauer)) &&
              z.Spalten(t.aussenanlage ? "Alter zum Stichtag" : "Gebäudealter zum Stichtag", Jahre(teil.alter)) &&
              z.Spalten(t.aussenanlage ? "Regelherstellungskosten in EUR (R B 190.5 ErbStR)"
                                       : "Regelherstellungskosten in EUR (aus Anlage 24 II., III. BewG)",
                        Z::Betrag(teil.satz)) &&
              (!ab2016 || z.Spalten("* Baupreisindex (§ 190 Abs. 1 und 2 BewG)", Index(teil.index))) &&
              z.Spalten(t.mengeText, t.menge) &&
              z.Summe(t.aussenanlage ? "Regelherstellungswert" : "Gebäuderegelherstellungswert",
                      Z::Betrag(w.regelherstellungswert)) &&
              z.Drucke();
    if (!ok) return false;
    block[0] = true;
  }
  if (!block[1]) {
    const char* prozent = ab2016 ? "70" : "60";
    std::optional<int> gnd = t.nutzungsdauer ? t.nutzungsdauer : t.gesamtnutzungsdauer;
    CString abzug;
    if (w.mindestwert) {
      abzug = t.aussenanlage ? "  " + Z::Betrag(w.regelherstellungswert) + " € * " + prozent + "%"
                             : CString(prozent) + " % Abzug";
    } else {
      abzug = (t.aussenanlage ? "  " : "") + Z::Betrag(w.regelherstellungswert) + " € * " +
              (teil.alter ? Z::Zahl(*teil.alter) : CString(NichtBekannt)) + " Jahre / " + Jahre(gnd);
      bool vorAbbruch = recht.abbruchverpflichtung && teil.abbruchverpflichtung && teil.alter && gnd &&
                        *teil.alter < *gnd;
      if (vorAbbruch) abzug += " (Abbruchverpflichtung)";
    }
    CString summe = t.summe;
    if (w.mindestwert && !t.aussenanlage) summe += ", hier Mindestwertansatz";
    // The 40 % of § 190 Abs. 2 Satz 4 (2009) are 30 % in § 190 Abs. 4 Satz 5 from 2016.
    CString frage = CString("Überschreitung des Mindestwertansatz (") + (ab2016 ? "30" : "40") +
                    " % des Gebäuderegelherstellungswerts)? (" + (ab2016 ? "§ 190 Abs. 4 S. 5" : "§ 190 Abs. 2 S. 4") +
                    " BewG)";
    bool ok = (t.aussenanlage || z.Zeile("- Alterswertminderung")) &&
              z.Spalten(frage, !w.alterswertminderung ? NichtBekannt : w.mindestwert ? "Nein" : "Ja") &&
              z.Zeile(abzug, Z::Betrag(Negativ(w.alterswertminderung))) && z.Summe(summe, Z::Betrag(w.sachwert)) &&
              z.Drucke();
    if (!ok) return false;
    block[1] = true;
    ++posten;
  }
  return true;
}

Gebaeudeartentabelle CTORMIKBBW2Berechnung2009Report::Tabelle() const {
  return m_Fassung.bAb2016 ? Gebaeudeartentabelle::Ab2016 : Gebaeudeartentabelle::Ab2009;
}

const char* CTORMIKBBW2Berechnung2009Report::OhneEntsprechung(const ORMIKGebaeude& g) const {
  return ::OhneEntsprechung(static_cast<Gebaeudeartentabelle>(g.m_GebaeudeartTabelle), Tabelle());
}

// The parts of a building in the order they were valued: the building, then its garage kinds that it has.
std::vector<CTORMIKBBW2Berechnung2009Report::Sachwertteil> CTORMIKBBW2Berechnung2009Report::Sachwertteile(
    ORMIKGebaeude& g, long position) {
  bool ab2016 = m_Fassung.bAb2016;
  auto name = [](bool ab2016, uint32_t zeile) -> const char* {
    return ab2016 ? Gebaeudeart2016(zeile).m_Gebaeudeart : Gebaeudeart2009(zeile).m_Gebaeudeart;
  };
  auto tabelle = [ab2016](uint32_t zeile) -> const char* {
    return ab2016 ? Gebaeudeart2016(zeile).m_Gesamtnutzungsdauer : Gebaeudeart2009(zeile).m_Gesamtnutzungsdauer;
  };
  // The type as the table of the law names it; without a counterpart there, as its own form names it.
  const std::optional<Gebaeudeartzeile> art = g.GebaeudeartIn(Tabelle());
  auto jahr = [](int j) { return j > 0 ? Z::Zahl(j) : CString(NichtBekannt); };
  std::vector<Sachwertteil> teile;
  for (const Bewertungsschritte::Sachwertteil& schritt : m_pBBW2->GetSachwertSchritte().gebaeude) {
    if (schritt.gebaeude != position) continue;
    const Sachwert2009::TeilErgebnis& w = schritt.schritt;
    if (m_Fassung.pBaupreisindex && *m_Fassung.pBaupreisindex == 0.0 && w.teil.index)
      *m_Fassung.pBaupreisindex = *w.teil.index;
    if (schritt.garage == 0) {
      CString haus = art ? name(ab2016, art->art) : name(!ab2016, g.m_Gebaeudeart);
      CString titel = art ? haus : haus + " (" + OhneEntsprechung(g) + ")";
      // The useful life shown is the table's, as the form prints it; the record's is the one valued with.
      std::optional<int> gezeigt;
      if (art) gezeigt = std::atoi(tabelle(art->art));
      teile.push_back({titel, "Bezugsfertigkeit des Gebäudes",
                       jahr(g.m_Bezugsfertigkeit.IsEmpty() ? 0 : g.m_Bezugsfertigkeit.year),
                       gezeigt, &w, Z::Betrag(g, g.m_Bruttogrundflaeche),
                       "* Bruttogrundfläche in m² (gem. Anlage 24 I. BewG)",
                       "Gebäudesachwert (" + haus + ")",
                       false, w.teil.gesamtnutzungsdauer});
      continue;
    }
    const Garagentext& text = GaragentextZu(schritt.garage);
    // The carport shows the useful life of its table row (kept as the form has it).
    std::optional<int> gezeigt = w.teil.gesamtnutzungsdauer;
    if (schritt.garage == 32) gezeigt = std::atoi(Gebaeudeart2016(32).m_Gesamtnutzungsdauer);
    // The garage kind's BGF in m²; a Stellplatzfläche × 1,55 may have decimals.
    CString anzahl = w.teil.menge ? Z::Dezimal(*w.teil.menge) : CString(NichtBekannt);
    teile.push_back({name(ab2016, schritt.garage), text.jahr, jahr(schritt.baujahr), gezeigt, &w, anzahl,
                     "* Bruttogrundfläche in m² (gem. Anlage 24 I. BewG)", text.summe, false,
                     w.teil.gesamtnutzungsdauer});
  }
  return teile;
}

// Every building and its garage parts, then the total Gebäudesachwert of the record.
unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Sachwertverfahren(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", Nr() + ". Gebäudesachwert (§ 190 Abs. 1 und 2 BewG)", 1);
  Z z(abschnitt);
  if (!z.HatZeile() || !z.HatSumme()) return 1;
  CTORMIKBBW2Berechnung2009Report::Zustand::Teile& s = m_Z.sachwert;
  ORMIKGebaeudeSet& set = m_pBBW2->m_setGebaeude;
  bool ok = true;
  while (ok) {
    ORMIKGebaeude* g = nullptr;
    if (set.baseGet(g, s.nIndex, MapSet::SeekFromStart) != 0 || !g) {
      if (g) set.baseUnget(g);
      break;
    }
    std::vector<Sachwertteil> teile = Sachwertteile(*g, s.nIndex);
    for (size_t i = 0; ok && i < teile.size() && i < 8; ++i) ok = DruckeTeil(z, teile[i], s.bBlock[i], s.nPosten);
    set.baseUnget(g);
    if (!ok) break;
    std::fill(&s.bBlock[0][0], &s.bBlock[0][0] + 16, false);
    ++s.nIndex;
  }
  ok = ok && z.Summe("Gesamtgebäudesachwert incl. Garagen und Carports", Z::Betrag(b, b.m_Ergebnis1)) && z.Drucke();
  if (!ok) z.Leere();
  if (!Schliesse(abschnitt, ok)) return 0;
  s = {};
  ++m_AbschnittNr;
  return 1;
}

// Each valuable outdoor facility with its value, then the check of the 10 % limit and the record's total. From
// 2016 the rates are indexed with the index the valuation takes for the Stichtag, also without a building.
unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Aussenanlagen(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", Nr() + ". Besonders werthaltige Außenanlagen (R B 190.5 ErbStR)", 1);
  Z z(abschnitt);
  if (!z.HatZeile() || !z.HatSumme()) return 1;
  CTORMIKBBW2Berechnung2009Report::Zustand::Teile& s = m_Z.aussen;
  const std::vector<Sachwert2009::TeilErgebnis>& schritte = b.GetSachwertSchritte().aussenanlagen;
  ORMIKAussenAnlagenSet& set = m_pBBW2->m_setAussenAnlagen;
  bool ok = true;
  while (ok) {
    ORMIKAussenAnlagen* a = nullptr;
    if (set.baseGet(a, s.nIndex, MapSet::SeekFromStart) != 0 || !a) {
      if (a) set.baseUnget(a);
      break;
    }
    // A facility the calculation did not value (the record was not calculated) prints no rows.
    if (static_cast<size_t>(s.nIndex) >= schritte.size()) {
      set.baseUnget(a);
      break;
    }
    const Sachwert2009::TeilErgebnis& w = schritte[static_cast<size_t>(s.nIndex)];
    uint32_t zeile = a->m_Bezeichnung > 0 ? static_cast<uint32_t>(a->m_Bezeichnung) : 0;
    const char* name = AussenanlagenZeileZu(zeile).m_Bezeichnung;
    CString jahr = a->m_Baujahr > 0 ? Z::Zahl(a->m_Baujahr) : CString(NichtBekannt);
    Sachwertteil teil{name, "Fertigstellung", jahr, w.teil.gesamtnutzungsdauer, &w, Z::Betrag(a->m_Groesse),
                      "* Fläche in m²",
                      CString("Sachwert (") + name + ")",
                      true};
    ok = DruckeTeil(z, teil, s.bBlock[0], s.nPosten);
    set.baseUnget(a);
    if (!ok) break;
    s.bBlock[0][0] = s.bBlock[0][1] = false;
    ++s.nIndex;
  }
  if (ok && !s.bZehnProzent) {
    Wert gesamt = LiesWert(b, b.m_Ergebnis1), aussen = LiesWert(b, b.m_SachwertAussenanlagen);
    Wert zehn = Falls(gesamt.has_value(), [&] { return *gesamt * 0.1; });
    CString ueber = zehn && aussen ? CString(*zehn < *aussen ? "Ja" : "Nein") : CString(NichtBekannt);
    ok = z.Spalten("Prüfung 10%-Grenze (R B 190.5 S. 4 ErbStR)", "") &&
         z.Spalten("Gebäudesachwert zum Stichtag (Gesamtsumme)", Z::Betrag(gesamt)) &&
         z.Spalten("10% hiervon", Z::Betrag(zehn)) &&
         z.Spalten("Summe Sachwert der besonders werthaltigen Außenanlagen", Z::Betrag(aussen)) &&
         z.Spalten("Überschreitung der 10%-Grenze, d.h. der Sachwert übersteigt 10% des Gebäudesachwerts?", ueber) &&
         z.Drucke();
    s.bZehnProzent = ok;
  }
  ok = ok && z.Summe("Sachwert der besonders werthaltigen Außenanlagen", Z::Betrag(b, b.m_SachwertAussenanlagen)) &&
       z.Drucke();
  if (!ok) z.Leere();
  if (!Schliesse(abschnitt, ok)) return 0;
  s = {};
  ++m_AbschnittNr;
  return 1;
}

// ---- Values of the methods ----

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_VorlSachwert(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  if (m_Z.nVorlSachwertNr == 0) m_Z.nVorlSachwertNr = m_AbschnittNr;
  SetObjText(abschnitt, "Titel", Z::Zahl(m_Z.nVorlSachwertNr) + ". Vorläufiger Sachwert (§ 189 Abs. 3 BewG)", 1);
  Z z(abschnitt);
  if (!z.HatZeile() || !z.HatSumme()) return 1;
  bool ok = true;
  if (b.m_Bebauung != Bebauung::Anderes) {
    ok = z.Spalten("Bodenwert in EUR", Z::Betrag(b, b.m_Bodenwert)) &&
         z.Spalten("Gebäudesachwert in EUR", Z::Betrag(b, b.m_Ergebnis1));
    if (ok && b.m_SachwertAussenanlagen > 0.1 * b.m_Ergebnis1)
      ok = z.Spalten("Sachwert Außenanlagen in EUR", Z::Betrag(b, b.m_SachwertAussenanlagen));
    ok = ok && z.Summe("Summe vorläufiger Sachwert",
                       Z::Betrag(Summe(LiesWert(b, b.m_Ergebnis2), LiesWert(b, b.m_Bodenwert))));
  }
  if (!Schliesse(abschnitt, ok && z.Drucke())) return 0;
  m_AbschnittNr = m_Z.nVorlSachwertNr + 1;
  m_Z.nVorlSachwertNr = 0;
  return 1;
}

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_EndgSachwert(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", Nr() + ". Sachwert / Grundbesitzwert (§ 189 Abs. 3 BewG)", 1);
  Z z(abschnitt);
  if (!z.HatZeile() || !z.HatSumme()) return 1;
  bool ok = true;
  if (b.m_Bebauung != Bebauung::Anderes) {
    ok = z.Zeile("Vorläufiger Sachwert", Z::Betrag(Summe(LiesWert(b, b.m_Ergebnis2), LiesWert(b, b.m_Bodenwert)))) &&
         z.Zeile("* Wertzahl (Anlage 25 BewG)", Z::Betrag(b, b.m_Wertzahl, 2)) &&
         z.Summe("Grundbesitzwert", Z::Betrag(b, b.m_Ergebnis3));
  }
  if (!Schliesse(abschnitt, ok && z.Drucke())) return 0;
  ++m_AbschnittNr;
  return 1;
}

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Vergleichswertverfahren(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", Nr() + ". Ermittlung des Vergleichswerts", 1);
  Z z(abschnitt);
  bool ok = !z.HatZeile() || (z.Zeile(" ") && z.Spalten("Vergleichswert für das Grundstück inkl. Gebäude(n)",
                                                          Z::Betrag(b, b.m_Vergleichswert, 2)));
  if (!Schliesse(abschnitt, ok && z.Drucke())) return 0;
  ++m_AbschnittNr;
  return 1;
}

// On the Ertragswert path m_Ergebnis3 holds the Gebäudeertragswert: the value set is the Ertragswert, at least
// the land value, as the engine takes it; on the Vergleichswert path it is the Vergleichswert itself.
unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Grundstueckswert(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", Nr() + ". Ermittlung des anzusetzenden Werts", 1);
  RepObj* innen = abschnitt->FindObj("Abschnitt");
  if (!innen) return abschnitt->PrintObj(1);
  Z z(abschnitt);
  bool ok = true;
  if (z.HatZeile()) {
    Wert anzusetzen = LiesWert(b, b.m_Ergebnis3);
    if (b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert) {
      Wert bodenwert = LiesWert(b, b.m_Bodenwert);
      anzusetzen = MindestensBodenwert(Summe(bodenwert, anzusetzen), bodenwert);
    }
    // The value the next line rounds, rounded as the record's Grundbesitzwert is. The Vergleichswert has no floor
    // (§ 183 BewG): there is no higher of two to take.
    bool vergleich = b.m_Bewertungsverfahren == Bewertungsverfahren::Vergleichswert;
    ok = z.Zeile(vergleich ? "Anzusetzender Wert" : "Anzusetzender Wert (höherer Wert von 1. und 2.)",
                 Z::Betrag(Gerundet(anzusetzen))) &&
         z.Zeile("Grundstückswert, gerundet", Z::Betrag(b, b.m_Grundbesitzwert));
  }
  ok = ok && z.Drucke() && innen->PrintObj(1);
  return Schliesse(abschnitt, ok);
}

// The law from 2009 (§ 196) values the property under construction without a completion factor and without a
// surcharge, so neither row is printed.
unsigned char CTORMIKBBW2Berechnung2009Report::Obj_InBebauung(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", "1. Ermittlung des Ertragswerts", 1);
  Z z(abschnitt);
  bool ok = z.Zeile("Bodenwert", Z::Betrag(b, b.m_Ergebnis1)) && z.Zeile("Maximalwert", Z::Betrag(b, b.m_Ergebnis2)) &&
            z.Drucke() && z.Summe("Ertragswert", Z::Betrag(b, b.m_Ergebnis4)) && z.Drucke() &&
            z.Zeile("Anzusetzender Wert", Z::Betrag(b, b.m_Ergebnis5)) && z.Drucke();
  return Schliesse(abschnitt, ok);
}

// ---- Special cases ----

// The steps of an Erbbaurecht section while they are due, then its closing block "Ermittlung des Grundstückswerts";
// after a page break the steps done are skipped and the closing block prints again. `druckeImmer`: the
// encumbered land prints its "Hauptabschnitt" also after a failure.
template <class Schritte, class Zeilen>
unsigned char CTORMIKBBW2Berechnung2009Report::ErbbauRahmen(RepObj* haupt, int& schritt, bool druckeImmer,
                                                           Schritte schritte, Zeilen zeilen) {
  if (!haupt) return 1;
  RepObj* abschnitt = haupt->FindObj("Abschnitt");
  bool ok = schritt >= 5 || schritte(abschnitt);
  SetObjText(haupt, "Titel", "Ermittlung des Grundstückswerts", 1);
  if (ok) schritt = 5;
  if (abschnitt) {
    Z z(abschnitt);
    ok = ok && zeilen(z) && z.Drucke();
    if (!Schliesse(abschnitt, ok)) ok = false;
  }
  if (!ok && !druckeImmer) return 0;
  if (!ok) {
    haupt->ClearObj();
    return 0;
  }
  if (!haupt->PrintObj(1)) return 0;
  schritt = 0;
  return 1;
}

// The Vergleichswert of an Erbbaurecht or of the encumbered land, then its Mindestwert in the inner
// "Hauptabschnitt"; each step once.
bool CTORMIKBBW2Berechnung2009Report::ErbbauVergleichswert(RepObj* haupt, RepObj* abschnitt, int& schritt) {
  if (schritt < 2) {
    SetObjText(haupt, "Titel", "Vergleichswertverfahren (§ 193 Abs. 1 BewG)", 1);
    if (!Obj_Vergleichswertverfahren(abschnitt)) return false;
    schritt = 2;
  }
  if (schritt < 3) {
    if (!Obj_Mindestwert(haupt->FindObj("Hauptabschnitt"))) return false;
    schritt = 3;
  }
  return true;
}

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Erbbaurecht(RepObj* haupt) {
  const ORMIKBBW2& b = *m_pBBW2;
  uint32_t verfahren = b.m_Bewertungsverfahren;
  int& schritt = m_Z.nErbbaurecht;
  auto schritte = [&](RepObj* abschnitt) {
    if (verfahren == Bewertungsverfahren::Vergleichswert)
      return ErbbauVergleichswert(haupt, abschnitt, schritt) && Obj_Grundstueckswert(abschnitt) && haupt->PrintObj(1);
    if (verfahren != Bewertungsverfahren::Ertragswert && verfahren != Bewertungsverfahren::Sachwert) return true;
    if (schritt < 1) {
      SetObjText(haupt, "Titel",
                 verfahren == Bewertungsverfahren::Ertragswert ? "Ermittlung des Grundbesitzwerts nach § 193 Abs. 2 BewG"
                                                                : "Sachwertverfahren (§ 182 Abs. 4 BewG)",
                 1);
      if (!Obj_Bodenwertanteil(abschnitt) || !haupt->PrintObj(1)) return false;
      schritt = 1;
    }
    if (schritt < 2) {
      bool ertrag = verfahren == Bewertungsverfahren::Ertragswert;
      if (!(ertrag ? Obj_Ertragswertverfahren(abschnitt) : Obj_Sachwertverfahren(abschnitt)) || !haupt->PrintObj(1))
        return false;
      schritt = 2;
    }
    if (schritt < 3) {
      if (!Obj_Gebaeudewertanteil(abschnitt) || !haupt->PrintObj(1)) return false;
      schritt = 3;
    }
    return true;
  };
  return ErbbauRahmen(haupt, schritt, false, schritte, [&](const Z& z) {
    if (verfahren != Bewertungsverfahren::Vergleichswert &&
        !(z.Zeile("Bodenwertanteil", Z::Betrag(b, b.m_Bodenwertanteil)) &&
          z.Zeile("+ Gebäudewertanteil", Z::Betrag(b, b.m_Ergebnis4))))
      return false;
    return z.Summe("Grundstückswert, gerundet", Z::Betrag(b, b.m_Ergebnis5));
  });
}

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_ErbbaurechtBelastet(RepObj* haupt) {
  const ORMIKBBW2& b = *m_pBBW2;
  uint32_t verfahren = b.m_Bewertungsverfahren;
  int& schritt = m_Z.nErbbaurechtBelastet;
  auto schritte = [&](RepObj* abschnitt) {
    if (verfahren == Bewertungsverfahren::Vergleichswert)
      return ErbbauVergleichswert(haupt, abschnitt, schritt) && haupt->PrintObj(1);
    if (schritt < 1) {
      SetObjText(haupt, "Titel", "Ermittlung des Grundbesitzwerts nach § 194 Abs. 2 BewG)", 1);
      if (!Obj_BodenwertanteilErbbaugrundstueck(abschnitt) || !haupt->PrintObj(1)) return false;
      schritt = 1;
    }
    if (schritt < 2) {
      const ORMIKErbbaurecht& e = b.m_objErbbaurecht;
      if ((e.m_AnteilProzent < 100.0 || e.m_AnteilNenner != 0) &&
          (!Obj_GebaeudewertanteilErbbaugrundstueck(abschnitt) || !haupt->PrintObj(1)))
        return false;
      schritt = 2;
    }
    return true;
  };
  return ErbbauRahmen(haupt, schritt, true, schritte, [&](const Z& z) {
    if (verfahren == Bewertungsverfahren::Vergleichswert) return true;
    return z.Zeile("Bodenwertanteil", Z::Betrag(Summe(LiesWert(b, b.m_Ergebnis2), LiesWert(b, b.m_Ergebnis1)))) &&
           z.Zeile("+ Gebäudewertanteil", Z::Betrag(b, b.m_Ergebnis4)) &&
           z.Summe("Grundstückswert, gerundet", Z::Betrag(b, b.m_Ergebnis5));
  });
}

// The section of the method on "Abschnitt", then "Hauptabschnitt"; when only "Hauptabschnitt" did not fit, the
// next page prints it without the section again.
unsigned char CTORMIKBBW2Berechnung2009Report::Obj_GebaeudeAufFremdemGrund(RepObj* haupt) {
  if (!haupt) return 1;
  RepObj* abschnitt = haupt->FindObj("Abschnitt");
  bool ok = true;
  uint32_t verfahren = m_pBBW2->m_Bewertungsverfahren;
  if (m_Z.nFremderGrund < 2 && verfahren == Bewertungsverfahren::Ertragswert) ok = Obj_Ertragswertverfahren(abschnitt);
  if (m_Z.nFremderGrund < 2 && verfahren == Bewertungsverfahren::Sachwert) ok = Obj_Sachwertverfahren(abschnitt);
  if (ok) m_Z.nFremderGrund = 2;
  if (!Schliesse(haupt, ok)) return 0;
  m_Z.nFremderGrund = 0;
  return 1;
}

namespace {
// A factor shown beside a result: the result over its base, rounded commercially; 1 where the base is 0.
CString Faktor(const MapBase& b, const double& ergebnis, const double& basis, int stellen) {
  if (b.IsNichtBekannt(&ergebnis) || b.IsNichtBekannt(&basis)) return CTORMIKReport::NichtBekannt;
  double faktor = basis == 0.0 ? 1.0 : ergebnis / basis;
  return Z::Betrag(faktor, stellen);
}
}  // namespace

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Bodenwertanteil(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", "Berechnung des Bodenwertanteils", 1);
  Z z(abschnitt);
  // The amount and its rate are those of § 193 Abs. 4, the rate the engine values the Erbbaurecht with.
  double zins = ErbbauLiegenschaftszins(b);
  Wert verzinsung = Falls(!b.IsNichtBekannt(&b.m_Bodenwert), [&] { return zins * b.m_Bodenwert / 100.0; });
  Wert erbbauzins = LiesWert(b.m_objErbbaurecht, b.m_objErbbaurecht.m_Erbbauzins);
  bool ok = z.Zeile("Angemessener Verzinsungsbetrag des Bodenwertanteils") &&
            z.Zeile("  " + Z::Betrag(zins, 2) + " % von " + Z::Betrag(b, b.m_Bodenwert) + " €", Z::Betrag(verzinsung)) &&
            z.Zeile("- vertraglich vereinbarter jährlicher Erbbauzins", Z::Betrag(erbbauzins)) &&
            z.Summe("Unterschiedsbetrag", Z::Betrag(Differenz(verzinsung, erbbauzins))) && z.Drucke() &&
            z.Zeile("* Vervielfältiger", Z::Betrag(b, b.m_VervielfaeltigerErbbau, 2)) &&
            z.Summe("Bodenwertanteil", Z::Betrag(b, b.m_Bodenwertanteil)) && z.Drucke();
  return Schliesse(abschnitt, ok);
}

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Gebaeudewertanteil(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  Z z(abschnitt);
  bool ok = true;
  if (b.m_Bebauung == Bebauung::Anderes && b.m_GebaeudewertanteilErbbaugrundstueck != 0.0) {
    const char* gebaeudewert = b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert
                                   ? "Gebäudeertragswert am Bewertungsstichtag"
                                   : "Gebäuderegelherstellungswert / Gebäudesachwert am Bewertungsstichtag";
    ok = z.Zeile(gebaeudewert, Z::Betrag(b, b.m_Ergebnis3)) &&
         z.Zeile("- Gebäudewertanteil des Erbbaugrundstücks", Z::Betrag(b, b.m_GebaeudewertanteilErbbaugrundstueck)) &&
         z.Summe("Gebäudewertanteil", Z::Betrag(b, b.m_Ergebnis4));
  }
  return Schliesse(abschnitt, ok && z.Drucke());
}

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_BodenwertanteilErbbaugrundstueck(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", "Berechnung des Bodenwertanteils", 1);
  Z z(abschnitt);
  const ORMIKErbbaurecht& e = b.m_objErbbaurecht;
  bool ok = z.Zeile("Abgezinster Bodenwert des unbelasteten Grundstücks") &&
            z.Zeile("  " + Z::Betrag(b, b.m_Bodenwert) + " € * " + Faktor(b, b.m_Ergebnis1, b.m_Bodenwert, 4),
                    Z::Betrag(b, b.m_Ergebnis1)) &&
            z.Zeile("+ kapitalisierte vereinbarte Erbbauzinsen") &&
            z.Zeile("  " + Z::Betrag(e, e.m_Erbbauzins) + " € * " +
                        (e.IsNichtBekannt(&e.m_Erbbauzins) || b.IsNichtBekannt(&b.m_Ergebnis2)
                             ? CString(NichtBekannt)
                             : Z::Betrag(e.m_Erbbauzins == 0.0 ? 1.0 : b.m_Ergebnis2 / e.m_Erbbauzins, 2)),
                    Z::Betrag(b, b.m_Ergebnis2)) &&
            z.Summe("Bodenwertanteil", Z::Betrag(Summe(LiesWert(b, b.m_Ergebnis2), LiesWert(b, b.m_Ergebnis1)))) &&
            z.Drucke();
  return Schliesse(abschnitt, ok);
}

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_GebaeudewertanteilErbbaugrundstueck(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", "Berechnung des Gebäudewertanteils", 1);
  Z z(abschnitt);
  bool ertrag = b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert;
  bool ok = (ertrag ? z.Zeile("Gebäudeertragswert bei Ablauf des Erbbaurechts", Z::Betrag(b, b.m_Ergebnis3))
                    : z.Zeile("Gebäudesachwert bei Ablauf des Erbbaurechts", Z::Betrag(b, b.m_GebaeudesachwertAblauf))) &&
            z.Zeile("entschädigungslos übergehender Anteil", Z::Betrag(b, b.m_GebaeudewertanteilErbbaugrundstueck)) &&
            z.Spalten("* Abzinsungsfaktor", Faktor(b, b.m_Ergebnis4, b.m_GebaeudewertanteilErbbaugrundstueck, 4)) &&
            z.Summe("abgezinster Gebäudewertanteil", Z::Betrag(b, b.m_Ergebnis4)) && z.Drucke();
  return Schliesse(abschnitt, ok);
}

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_GrundMitFremdemGebaeude(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", "Berechnung des Grundstückswerts", 1);
  Z z(abschnitt);
  const ORMIKErbbaurecht& e = b.m_objErbbaurecht;
  CString kapitalisierung = e.IsNichtBekannt(&e.m_EntgeltNutzungsrecht) || b.IsNichtBekannt(&b.m_Ergebnis2)
                                ? CString(NichtBekannt)
                                : Z::Betrag(e.m_EntgeltNutzungsrecht == 0.0 ? 1.0 : b.m_Ergebnis2 / e.m_EntgeltNutzungsrecht, 2);
  bool ok = z.Zeile(" ") && z.Zeile("Bodenwert", Z::Betrag(b, b.m_Bodenwert)) &&
            z.Spalten("* Abzinsungsfaktor", Faktor(b, b.m_Ergebnis1, b.m_Bodenwert, 4)) &&
            z.Summe("Abgezinster Bodenwert", Z::Betrag(b, b.m_Ergebnis1)) && z.Drucke() && z.Zeile(" ") &&
            z.Zeile("Entgelt des Nutzungsrechts", Z::Betrag(e, e.m_EntgeltNutzungsrecht)) &&
            z.Zeile("* Kapitalisierungsfaktor", kapitalisierung) &&
            z.Summe("Kapitalisiertes Entgelt", Z::Betrag(b, b.m_Ergebnis2)) && z.Drucke() && z.Zeile(" ") &&
            z.Zeile("Abgezinster Bodenwert", Z::Betrag(b, b.m_Ergebnis1)) &&
            z.Zeile("Kapitalisiertes Entgelt", Z::Betrag(b, b.m_Ergebnis2)) &&
            z.Summe("Grundstückswert, gerundet", Z::Betrag(b, b.m_Ergebnis3)) && z.Drucke();
  return Schliesse(abschnitt, ok);
}

// ---- Closing sections ----

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_Verkehrswert(RepObj* abschnitt) {
  return Schlussblock(abschnitt, "Ansatz des niedrigeren gemeinen Werts (§ 198 BewG)", "Verkehrswert",
                      m_pBBW2->m_Verkehrswert);
}

unsigned char CTORMIKBBW2Berechnung2009Report::Obj_GrundstueckswertManuell(RepObj* abschnitt) {
  return Schlussblock(abschnitt, "Selbstermittelter Grundstückswert", "Grundstückswert",
                      m_pBBW2->m_SelbstermittelterGrundstueckswert);
}

// The share the Feststellungserklärung transfers, as a fraction or in percent; empty when it gives none.
CString CTORMIKBBW2Berechnung2009Report::BewertungsAnteil() const {
  const ORMIKBBW1* f = m_pBBW2->m_objBBW1;
  if (!f || (f->m_AnteilNenner == 0 && f->m_AnteilProzent == 0.0)) return {};
  if (f->m_AnteilNenner != 0) return Z::Zahl(f->m_AnteilZaehler) + "/" + Z::Zahl(f->m_AnteilNenner);
  return Z::Betrag(f->m_AnteilProzent, 2) + " %";
}

// The amount is the value the asset item carries into the main return; without one the same value as the record
// gives it (the Grundbesitzwert, which already holds a lower Verkehrswert, times the share).
unsigned char CTORMIKBBW2Berechnung2009Report::Obj_GrundstueckswertAnteil(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", "Anteile am Grundstückswert", 1);
  ERBVermoegensgegenstand* posten = nullptr;
  if (b.m_setVermoegensgegenstand.baseGet(posten, 0, MapSet::SeekFromStart) == 0 && posten) {
    m_AnteilBetrag = posten->m_Wert;
    m_bAnteilBekannt = !posten->IsNichtBekannt(&posten->m_Wert);
    b.m_setVermoegensgegenstand.baseUnget(posten);
  } else {
    if (posten) b.m_setVermoegensgegenstand.baseUnget(posten);
    m_bAnteilBekannt = !b.IsVermoegenswertNichtBekannt();
    m_AnteilBetrag = m_bAnteilBekannt ? b.GetVermoegenswert() : 0.0;
  }
  Z z(abschnitt);
  bool ok = true;
  if (z.HatZeile()) {
    CString uebertragen = BewertungsAnteil();
    ok = z.Zeile("Bruchteil", Z::Zahl(b.m_AnteilZaehler) + "/" + Z::Zahl(b.m_AnteilNenner)) &&
         (uebertragen.IsEmpty() || z.Zeile("übertragener Anteil", uebertragen)) &&
         z.Zeile("Betrag", m_bAnteilBekannt ? Z::Betrag(m_AnteilBetrag) : CString(NichtBekannt));
  }
  return Schliesse(abschnitt, ok && z.Drucke());
}

// One row per acquirer of the Feststellungserklärung with the share and its part of the amount; a list longer
// than the page goes on with the acquirer that did not fit.
unsigned char CTORMIKBBW2Berechnung2009Report::Obj_GrundstueckswertErwerberAnteil(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  RepObj* unter = abschnitt->FindObj("Unterabschnitt");
  RepObj* zeile = RepObj::FindObj(unter, "Listzeile3Sp");
  SetObjText(unter, "Titel", "Name, Anteil & Wert", 1);
  bool ok = true;
  ORMIKBBW1* f = m_pBBW2->m_objBBW1;
  if (f && zeile) {
    ok = DruckeZeilen(
        zeile, f->m_setErwerber, m_Z.nErwerber,
        [&](RepObj* r, ORMIKErwerber& e) {
          SetObjText(r, "Spalte 1", CString(e.m_Name.str() + ", " + e.m_Vorname.str()), 1);
          auto wert = [&](double w) { return m_bAnteilBekannt ? Z::Betrag(w) : CString(NichtBekannt); };
          // From 2016 a share without a percentage may be given as a fraction.
          bool bruch = m_Fassung.bAb2016 && !(e.m_AnteilProzent > 0.0);
          if (!bruch) {
            SetObjText(r, "Spalte 2", Z::Betrag(e.m_AnteilProzent, 2) + " %", 1);
            SetObjText(r, "Spalte 3", wert(e.m_AnteilProzent * m_AnteilBetrag / 100.0), 1);
          } else if (e.m_AnteilNenner != 0) {
            SetObjText(r, "Spalte 2", Z::Betrag(e.m_AnteilZaehler) + " / " + Z::Betrag(e.m_AnteilNenner), 1);
            SetObjText(r, "Spalte 3", wert(e.m_AnteilZaehler * m_AnteilBetrag / e.m_AnteilNenner), 1);
          }
        },
        [](ORMIKErwerber&) {});
  }
  if (!ok && unter) unter->ClearObj();
  ok = ok && (!unter || unter->PrintObj(1));
  return Schliesse(abschnitt, ok);
}
