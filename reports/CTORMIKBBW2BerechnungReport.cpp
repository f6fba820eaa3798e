/*
 * Prints the calculation of a property value under the law until 2008, page by page. Obj_Body
 * writes the title, sends the record through Methodenblock by its kind of development, valuation
 * method and Stichtag, and then through Schlussbloecke. Blocks return 0 or false when something
 * did not fit; the file-wide counters then keep the point reached, and the next call of Obj_Body
 * goes on from there. A counter may move on only after its part has printed, and it returns to 0
 * when its block is complete, so the order of these assignments matters.
 */
#include "reports/CTORMIKBBW2BerechnungReport.h"

#include <cstdio>

#include "kvutil/StrmFmt.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/Ergebnisfeld.h"
#include "records/Grundstueckscodes.h"
#include "records/Mietansatz.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGrundstueck.h"
#include "records/ORMIKRaum.h"
#include "records/Rechtsstand.h"
#include "records/bewertung/Abrundung.h"
#include "records/bewertung/Bodenwert.h"
#include "records/bewertung/Erbbaurecht2006.h"
#include "records/bewertung/Erbbaurecht2008.h"
#include "records/bewertung/Unbebaut2008.h"
#include "records/recht/Bewertung2008.h"
#include "reports/Berechnungszeilen.h"

namespace {
// Where printing resumes on the next page; one printout of the class at a time.
// The body: 0 the method block, 1 its Sonderfall after the land value, 5 and 6 the Mindestwert and the
// Grundstückswert of the Ertragswert path, 10 to 12 the closing blocks.
int s_nSchritt = 0;
// The land value: the next parcel.
int s_nGrundstueck = 0;
// The Ertragswert: the building in progress, its rent rows done (then the garage, parking, sum rows), whether its
// Ausgangswert has printed, and 1 once the buildings, 2 once their sum has printed.
int s_nGebaeude = 0;
// Counts past the number of rooms n: n + 1 means the garage row is done, n + 2 the parking row, n
// + 3 the sum.
int s_nMietzeile = 0;
bool s_bAusgangswert = false;
int s_nErtragswertSchritt = 0;
// The Sonderfall: 1 once the building value has printed.
int s_nSonderfall = 0;
// The Erbbaurecht sections: 0 the method part (1 its Sonderfall after the land value), 5 the rows.
int s_nErbbaurecht = 0;
int s_nErbbaurechtNeu = 0;
int s_nErbbaurechtBelastetNeu = 0;

void SetzeZurueck() {
  s_nSchritt = s_nGrundstueck = s_nGebaeude = s_nMietzeile = s_nErtragswertSchritt = s_nSonderfall = 0;
  s_nErbbaurecht = s_nErbbaurechtNeu = s_nErbbaurechtBelastetNeu = 0;
  s_bAusgangswert = false;
}

using Z = Berechnungszeilen;

}  // namespace

CTORMIKBBW2BerechnungReport::CTORMIKBBW2BerechnungReport(CWnd* parent, const char* layout,
                                                         const CTKDXProtokollInfo& info, PrinterInfo* printer,
                                                         ORMIKStamm* stamm, ORMIKBBW2* bbw2)
    : CTORMIKBBW2BerechnungBasis(parent, printer, stamm, bbw2) {
  // A printout that was ended early must not make this one start in the middle.
  SetzeZurueck();
  // Comes after the reset, so that nothing started from here can meet counters of an earlier
  // printout.
  InitReport(layout, info);
}

// A Mischverfahren with a Stichtag from DatumAb2002 on is printed as a Sonderfall. An empty
// Stichtag lies before that date, so such a record keeps the Mischverfahren block. Callers ask
// this before they test for Mischverfahren, which leaves that test with the older cases only.
bool CTORMIKBBW2BerechnungReport::IstSonderfall() const {
  uint32_t verfahren = m_pBBW2->m_Bewertungsverfahren;
  return verfahren == Bewertungsverfahren::Sonderfall ||
         (verfahren == Bewertungsverfahren::Mischverfahren && !Vor(DatumAb2002));
}

bool CTORMIKBBW2BerechnungReport::PgPaint() {
  PrintRahmen();
  Obj_Body(FindObj("Body"));
  PrintPage(0, 0);
  return false;
}

// Returns 1 when the whole calculation is printed and 0 when another page is needed. Title and
// address are set on each call, so they head the continuation pages too.
unsigned char CTORMIKBBW2BerechnungReport::Obj_Body(RepObj* body) {
  if (!body) return 1;
  Arrange(body, 1);
  SetObjText(body, "Titelzeile", Titel(), 1);
  // A null record prints the title only.
  if (!m_pBBW2) return body->PrintObj(1);
  RepObj* haupt = body->FindObj("Hauptabschnitt");
  RepObj* abschnitt = RepObj::FindObj(haupt, "Abschnitt");
  bool ok = true;
  if (s_nSchritt < 10) {
    ok = Methodenblock(body, haupt, abschnitt);
    // Step 10 is stored before the closing blocks start: if one of them does not fit, the next
    // page skips the method block and does not print it twice.
    if (ok) s_nSchritt = 10;
  }
  if (ok) ok = Schlussbloecke(haupt, abschnitt);
  // The body is printed even when a block failed, because the parts that did fit belong on this
  // page. The failed section was emptied before and adds nothing.
  bool gedruckt = body->PrintObj(1);
  if (!ok || !gedruckt) return 0;
  s_nSchritt = 0;
  return 1;
}

// Returns true when the method block is complete, and also for a combination of codes that has no
// block, so that the closing blocks still follow. The method line is set anew on each call and so
// appears again when a block continues on the next page.
bool CTORMIKBBW2BerechnungReport::Methodenblock(RepObj* body, RepObj* haupt, RepObj* abschnitt) {
  const ORMIKBBW2& b = *m_pBBW2;
  auto methode = [&](const CString& text) { SetObjText(body, "Bewertungsverfahren", "Bewertungsverfahren: " + text, 1); };
  switch (b.m_Bebauung) {
    case Bebauung::Unbebaut:
      methode("Unbebautes Grundstück");
      return Block(haupt, [&] { return Obj_Bodenwert(abschnitt); });
    case Bebauung::Bebaut:
      if (b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert) return Ertragswertpfad(body, haupt, abschnitt);
      if (IstSonderfall()) {
        methode("Sonderfall (§ 147 BewG)");
        return Sonderfallpfad(haupt, abschnitt);
      }
      if (b.m_Bewertungsverfahren == Bewertungsverfahren::Mischverfahren) {
        methode("Mischverfahren (§ 147 BewG)");
        return Block(haupt, [&] { return Obj_Mischverfahren(abschnitt); });
      }
      return true;
    case Bebauung::InBebauung:
      methode("Grundstück im Zustand der Bebauung");
      return Block(haupt, [&] { return Obj_InBebauung(abschnitt); });
    case Bebauung::Anderes:
      // Only this kind of property goes on to the second switch, where m_Sonderfall decides; the
      // other kinds have returned by now.
      break;
    default:
      return true;
  }
  // The paragraph named in the method line follows the valuation method: 146 for the Ertragswert,
  // 147 for the other codes.
  CString p = b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert ? "146" : "147";
  bool vor2007 = Vor(DatumAb2007);
  switch (b.m_Sonderfall) {
    case Sonderfall::ErbbaurechtBelastet:
      methode("Sonderfall Mit Erbbaurecht belastetes Grundstück (§ " + p + " BewG i.V. m. § 148 BewG)");
      break;
    case Sonderfall::FremdesGebaeude:
      methode("Sonderfall Grund und Boden mit fremdem Gebäude (§ " + p + " BewG i.V. m. § 148 BewG)");
      break;
    case Sonderfall::FremderGrund:
      methode("Sonderfall Gebäude auf fremdem Grund und Boden (§ " + p + " BewG i.V. m. § 148 (2) BewG)");
      // A building on another's land uses the same blocks as the Erbbaurecht, the side that owns
      // the building. The two cases that break out of the switch print the side that owns the
      // land, in the block at the end.
      return Block(haupt, [&] { return vor2007 ? Obj_Erbbaurecht(abschnitt) : Obj_ErbbaurechtNeu(abschnitt); });
    case Sonderfall::Erbbaurecht:
      methode("Sonderfall Erbbaurecht (§ " + p + " BewG i.V. m. § 148 BewG)");
      return Block(haupt, [&] { return vor2007 ? Obj_Erbbaurecht(abschnitt) : Obj_ErbbaurechtNeu(abschnitt); });
    default:
      return true;
  }
  return Block(haupt, [&] {
    return vor2007 ? Obj_ErbbaurechtBelastet(abschnitt) : Obj_ErbbaurechtBelastetNeu(abschnitt);
  });
}

// Runs the three numbered sections in order, storing 5 after the Ertragswert and 6 after the
// Mindestwert. The last section stores nothing: when it fits, the caller moves on to step 10, and
// when it does not, step 6 brings back just this section.
bool CTORMIKBBW2BerechnungReport::Ertragswertpfad(RepObj* body, RepObj* haupt, RepObj* abschnitt) {
  if (s_nSchritt < 5) {
    SetObjText(body, "Bewertungsverfahren", "Bewertungsverfahren: Ertragswertverfahren (§ 146 BewG)", 1);
    if (!Block(haupt, [&] { return Obj_Ertragswertverfahren(abschnitt); })) return false;
    s_nSchritt = 5;
  }
  if (s_nSchritt == 5) {
    // Called without Block, since this section puts its title on the Hauptabschnitt itself and
    // closes it there.
    if (!Obj_Mindestwert(haupt)) return false;
    s_nSchritt = 6;
  }
  return Block(haupt, [&] { return Obj_Grundstueckswert(abschnitt); });
}

// The land value, then the Sonderfall on the same section; after a page break the part still due.
bool CTORMIKBBW2BerechnungReport::Sonderfallpfad(RepObj* haupt, RepObj* abschnitt) {
  if (s_nSchritt == 0) {
    if (!Block(haupt, [&] { return Obj_Bodenwert(abschnitt); })) return false;
    // Marks the land value as done, so that a page break inside the Sonderfall does not print the
    // parcels again.
    s_nSchritt = 1;
  }
  return Block(haupt, [&] { return Obj_Sonderfall(abschnitt); });
}

unsigned char CTORMIKBBW2BerechnungReport::Obj_Mindestwert(RepObj* haupt) {
  if (!haupt) return 1;
  SetObjText(haupt, "Titel", "2. Ermittlung des Mindestwerts (§ 146 (6) BewG)", 1);
  return Schliesse(haupt, Obj_Bodenwert(haupt->FindObj("Abschnitt")));
}

unsigned char CTORMIKBBW2BerechnungReport::Obj_Grundstueckswert(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  SetObjText(abschnitt, "Titel", "3. Ermittlung des Grundstückswerts", 1);
  RepObj* innen = abschnitt->FindObj("Abschnitt");
  if (!innen) return abschnitt->PrintObj(1);
  bool ok = true;
  Z z(abschnitt);
  // A layout without a row on this section skips the two amounts, but the inner section is still
  // printed.
  if (z.HatZeile()) {
    ok = z.Zeile("Anzusetzender Wert (höherer Wert von 1. und 2.)", Z::Betrag(*m_pBBW2, m_pBBW2->m_Ergebnis3)) &&
         z.Zeile("Grundstückswert, gerundet", Z::Betrag(*m_pBBW2, m_pBBW2->m_Grundbesitzwert)) && z.Drucke();
  }
  return Schliesse(abschnitt, ok && innen->PrintObj(1));
}

// Each closing block prints once: after a page break the body resumes with the block that did not fit.
bool CTORMIKBBW2BerechnungReport::Schlussbloecke(RepObj* haupt, RepObj* abschnitt) {
  const ORMIKBBW2& b = *m_pBBW2;
  if (!haupt) return true;
  if (s_nSchritt == 10) {
    if (b.m_AnsatzVerkehrswert == JaNein::Ja && !Block(haupt, [&] { return Obj_Verkehrswert(abschnitt); }))
      return false;
    // Reached also when the block does not apply, so a skipped block counts as done. If the manual
    // value then fails at step 11, the next page starts with it and leaves out the Verkehrswert.
    s_nSchritt = 11;
  }
  if (s_nSchritt == 11) {
    if (b.m_SelbstermittelterGrundstueckswert != 0.0 &&
        !Block(haupt, [&] { return Obj_GrundstueckswertManuell(abschnitt); }))
      return false;
    s_nSchritt = 12;
  }
  return Block(haupt, [&] { return Obj_GrundstueckswertAnteil(abschnitt); });
}

unsigned char CTORMIKBBW2BerechnungReport::Obj_Verkehrswert(RepObj* abschnitt) {
  return Schlussblock(abschnitt, "Ansatz des niedrigeren gemeinen Werts", "Verkehrswert", m_pBBW2->m_Verkehrswert);
}

unsigned char CTORMIKBBW2BerechnungReport::Obj_GrundstueckswertManuell(RepObj* abschnitt) {
  return Schlussblock(abschnitt, "Selbstermittelter Grundstückswert", "Grundstückswert",
                      m_pBBW2->m_SelbstermittelterGrundstueckswert);
}

// The amount is the value the asset item carries into the main return, or without one the same value as the
// record gives it (its Grundbesitzwert times the share).
unsigned char CTORMIKBBW2BerechnungReport::Obj_GrundstueckswertAnteil(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", "Anteile am Grundstückswert", 1);
  Z z(abschnitt);
  bool ok = true;
  if (z.HatZeile()) ok = z.Zeile("Bruchteil", Z::Zahl(b.m_AnteilZaehler) + "/" + Z::Zahl(b.m_AnteilNenner));
  CString betrag;
  ERBVermoegensgegenstand* posten = nullptr;
  // Only the first asset item is read. Its amount is formatted before the item is given back,
  // because the pointer must not be used after baseUnget.
  if (m_pBBW2->m_setVermoegensgegenstand.baseGet(posten, 0, MapSet::SeekFromStart) == 0 && posten) {
    betrag = Z::Betrag(*posten, posten->m_Wert);
    m_pBBW2->m_setVermoegensgegenstand.baseUnget(posten);
  } else {
    betrag = b.IsVermoegenswertNichtBekannt() ? CString(NichtBekannt) : Z::Betrag(b.GetVermoegenswert());
  }
  ok = ok && z.Zeile("Betrag", betrag) && z.Drucke();
  return Schliesse(abschnitt, ok);
}

// ---- Land value ----

unsigned char CTORMIKBBW2BerechnungReport::Obj_Bodenwert(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  ORMIKGrundstueckSet& set = m_pBBW2->m_setGrundstueck;
  bool ok = true;
  for (;;) {
    ORMIKGrundstueck* g = nullptr;
    if (set.baseGet(g, s_nGrundstueck, MapSet::SeekFromStart) != 0 || !g) {
      // A failed read may still have set the pointer; the record is given back before the loop
      // ends.
      if (g) set.baseUnget(g);
      break;
    }
    ok = Parzellenblock(abschnitt, g);
    set.baseUnget(g);
    if (!ok) {
      // The parcel that did not fit comes first on the next page.
      abschnitt->ClearObj();
      return 0;
    }
    ++s_nGrundstueck;
  }
  // Valued as a Sonderfall, the land value is a part of the Grundstückswert and has no totals of its own.
  if (IstSonderfall()) {
    s_nGrundstueck = 0;
    return 1;
  }
  Z z(abschnitt);
  // Without any parcel there is nothing to total, and the section closes with its own content
  // only.
  if (z.HatZeile() && s_nGrundstueck > 0) {
    ok = z.Zeile("Gesamtbodenwert", Z::Betrag(*m_pBBW2, m_pBBW2->m_Bodenwert)) &&
         z.Zeile("Grundstückswert, gerundet", Z::Betrag(*m_pBBW2, m_pBBW2->m_Grundbesitzwert)) && z.Drucke();
  }
  // If the totals do not fit, the counter still equals the number of parcels. The next call then
  // finds no parcel left and prints the totals alone.
  if (!Schliesse(abschnitt, ok)) return 0;
  s_nGrundstueck = 0;
  return 1;
}

// ---- Ertragswert ----

// The buildings, their sum and the surcharge, each resuming where it stopped: a building with its block still due,
// rent rows from the first one not yet printed; the sum and the surcharge print once.
unsigned char CTORMIKBBW2BerechnungReport::Obj_Ertragswertverfahren(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", "1. Ermittlung des Ertragswerts", 1);
  Z z(abschnitt);
  bool ok = true;
  if (s_nErtragswertSchritt == 0) {
    for (;;) {
      ORMIKGebaeude* g = nullptr;
      if (m_pBBW2->m_setGebaeude.baseGet(g, s_nGebaeude, MapSet::SeekFromStart) != 0 || !g) {
        if (g) m_pBBW2->m_setGebaeude.baseUnget(g);
        break;
      }
      ok = Gebaeude(z, *g, s_nGebaeude);
      m_pBBW2->m_setGebaeude.baseUnget(g);
      // Leaves the step at 0 and the index on this building; ok stays false, so the sum and
      // surcharge are skipped and the section is emptied below.
      if (!ok) break;
      ++s_nGebaeude;
    }
    if (ok) s_nErtragswertSchritt = 1;
  }
  if (ok && s_nErtragswertSchritt == 1) {
    if (m_pBBW2->m_setGebaeude.GetNum() > 0)
      ok = z.Zeile(" ") && z.Summe("Summe gekürzte Ausgangswerte", Z::Betrag(b, b.m_Ergebnis1)) && z.Drucke();
    if (ok) s_nErtragswertSchritt = 2;
  }
  // Needs both answers given: residential use and not more than two flats. An unanswered question
  // prints no surcharge.
  if (ok && b.m_Wohnzwecke == JaNein::Ja && b.m_MehrAls2Wohnungen == JaNein::Nein) {
    // An unknown sum gives an unknown surcharge. With a sum of 100 000 and a rate of 20 the row
    // shows 20 000.
    Wert zuschlag = Falls(!b.IsNichtBekannt(&b.m_Ergebnis1), [&] { return b.m_Ergebnis1 * b.m_ZuschlagEfhZfh / 100.0; });
    ok = z.Zeile("+ Zuschlag für EFH und ZFH") && z.Zeile(" 20 % des gekürzten Ausgangswerts", Z::Betrag(zuschlag)) &&
         z.Summe("Ertragswert", Z::Betrag(b, b.m_Ergebnis2)) && z.Drucke();
  }
  if (!Schliesse(abschnitt, ok)) return 0;
  // Cleared only after the section has closed. If closing fails, step 2 remains, and the next page
  // prints just the surcharge, without the buildings and their sum.
  s_nGebaeude = s_nMietzeile = s_nErtragswertSchritt = 0;
  s_bAusgangswert = false;
  return 1;
}

// Prints one building in two parts: up to the Ausgangswert, then the deduction for age.
// s_bAusgangswert remembers that the first part is out, so a page break in the second does not
// repeat it. Returning false keeps the building due; returning true leaves the counters ready for
// the next one.
bool CTORMIKBBW2BerechnungReport::Gebaeude(const Z& z, ORMIKGebaeude& g, long position) {
  if (!s_bAusgangswert) {
    // The first building, at position 0, has no sheet number; the second one is Einlageblatt Nr.
    // 1.
    bool ok = position < 1 || z.Zeile("Einlageblatt Nr." + Z::Zahl(position));
    if (ok && Vor(DatumAb2007)) {
      ok = z.Zeile("Durchschnittliche Jahresmiete", Z::Betrag(g.GetAvgJahresmiete()));
    } else if (ok) {
      ok = Mietzeilen(z, g) && z.Zeile("* Anzahl Monate", "12");
    }
    ok = ok && z.Zeile("* Vervielfältiger", Z::Betrag(g, g.m_Vervielfaeltiger, 1)) &&
         z.Summe("Ausgangswert", Z::Betrag(g, g.m_Ausgangswert)) && z.Drucke();
    if (!ok) return false;
    s_bAusgangswert = true;
  }
  CString bezug = g.m_Bezugsfertigkeit.IsEmpty() ? CString(NichtBekannt) : Z::Zahl(g.m_Bezugsfertigkeit.year);
  CString alter;
  // The formula is shown only where it gives the percentage: at 50 years, 0,5 % a year reaches the
  // maximum of 25 %. An age of 30 starts the row with "0,5 % * 30 = "; an older building shows the
  // stored percentage alone.
  if (!g.IsNichtBekannt(&g.m_Alter) && g.m_Alter >= 1 && g.m_Alter <= 50) alter = "  0,5 % * " + Z::Zahl(g.m_Alter) + " = ";
  alter += Z::Betrag(g, g.m_AlterswertminderungProzent, 1) + " %";
  bool ok = z.Zeile("- Alterswertminderung") && z.Zeile("  Bezugsfertigkeit des Gebäudes: " + bezug) &&
            z.Zeile("  0,5 % jährlich ab Bezugsfertigkeit, maximal 25 %") &&
            z.Zeile(alter, Z::Betrag(g, g.m_Alterswertminderung)) &&
            z.Summe("gekürzter Ausgangswert", Z::Betrag(g, g.m_GekuerzterAusgangswert)) && z.Drucke();
  if (!ok) return false;
  s_bAusgangswert = false;
  s_nMietzeile = 0;
  return true;
}

// From 2007 each rent row shows the rent that counted (the usual rent in place of an agreed one that deviates by
// more than 20 percent either way), so that the rows add up to the building's sum of rents.
bool CTORMIKBBW2BerechnungReport::Mietzeilen(const Z& z, ORMIKGebaeude& g) {
  auto zeile = [&z](const CString& text, double ueblich, double vereinbart) {
    // A room without any rent prints no row but counts as done, so the caller's counter moves past
    // it.
    if (ueblich == 0.0 && vereinbart == 0.0) return true;
    // With a usual rent of 500 and an agreed rent of 350, 30 percent lower, the row shows 500 as
    // the usual rent; an agreed 450 would be shown itself.
    bool ueb = UeblicheMieteAngesetztAb2007(ueblich, vereinbart);
    return z.Spalten((ueb ? "Übliche Miete " : "Vereinbarte Nettokaltmiete ") + text,
                     Z::Betrag(ueb ? ueblich : vereinbart));
  };
  ORMIKRaumSet& raeume = g.m_setRaum;
  long n = raeume.GetNum();
  while (s_nMietzeile < n) {
    ORMIKRaum* r = nullptr;
    if (raeume.baseGet(r, s_nMietzeile, MapSet::SeekFromStart) != 0 || !r) {
      if (r) raeume.baseUnget(r);
      break;
    }
    const ORMIKMietermittlung& m = r->m_objMietermittlung[0];
    bool ok = zeile("Lageplan Nr. " + CString(r->m_LageplanNr.c_str()), m.m_UeblicheMiete, m.m_VereinbarteMiete);
    raeume.baseUnget(r);
    if (!ok) return false;
    ++s_nMietzeile;
  }
  auto garage = [&](const char* text, double ueblich, double vereinbart) {
    if (ueblich == 0.0 && vereinbart == 0.0) return true;
    bool ueb = UeblicheMieteAngesetztAb2007(ueblich, vereinbart);
    return z.Spalten(text, Z::Betrag(ueb ? ueblich : vereinbart));
  };
  // Not a test for equality: the loop above also ends early when a room cannot be read, and the
  // garage row must follow then too. With four rooms the counter reads 5 after the garage, 6 after
  // the parking row and 7 after the sum.
  if (s_nMietzeile <= n) {
    if (!garage("Garagenmiete", g.m_GaragenmieteUeblich, g.m_GaragenmieteVereinbart)) return false;
    s_nMietzeile = n + 1;
  }
  if (s_nMietzeile == n + 1) {
    if (!garage("Stellplatzmiete", g.m_StellplatzmieteUeblich, g.m_StellplatzmieteVereinbart)) return false;
    s_nMietzeile = n + 2;
  }
  if (s_nMietzeile == n + 2) {
    if (!z.Zeile("Summe der vereinbarten Nettokaltmieten / üblichen Mieten", Z::Betrag(g.m_SummeMieten))) return false;
    // Past the sum, a new call prints no rent row again, even if the rows that follow in Gebaeude
    // did not fit.
    s_nMietzeile = n + 3;
  }
  return true;
}

// Has no counter of its own: if any row fails, the section is emptied and printed from its start
// on the next page.
unsigned char CTORMIKBBW2BerechnungReport::Obj_InBebauung(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", "1. Ermittlung des Ertragswerts", 1);
  Z z(abschnitt);
  bool ok = z.Zeile("Bodenwert", Z::Betrag(b, b.m_Ergebnis1)) && z.Zeile("Maximalwert", Z::Betrag(b, b.m_Ergebnis2));
  if (ok && b.m_Wohnzwecke == JaNein::Ja && b.m_MehrAls2Wohnungen == JaNein::Nein) {
    // The surcharge that the Ertragswert after completion holds.
    Wert ertrag = LiesWert(b, b.m_Ergebnis3);
    // The stored value already holds the surcharge, so it is taken out by division. At a rate of
    // 20, an Ertragswert of 120 000 divided by 1.2 gives 100 000, and the row shows the remaining
    // 20 000.
    Wert zuschlag = Falls(ertrag.has_value(), [&] {
      return *ertrag - *ertrag / (1.0 + RechtBis2008::ZuschlagEfhZfh / 100.0);
    });
    ok = z.Zeile("+ Zuschlag für EFH und ZFH") && z.Zeile(" 20 % des gekürzten Ausgangswerts", Z::Betrag(zuschlag)) &&
         z.Summe("Ertragswert", Z::Betrag(b, b.m_Ergebnis3));
  }
  ok = ok && z.Drucke() &&
       z.Zeile("* 0.8 * Fertigstellungsgrad in % / 100 ", Z::Betrag(b, b.m_Fertigstellungsgrad)) &&
       z.Summe("Ertragswert", Z::Betrag(b, b.m_Ergebnis4)) && z.Drucke() &&
       z.Zeile("Anzusetzender Wert", Z::Betrag(b, b.m_Ergebnis5)) && z.Drucke();
  return Schliesse(abschnitt, ok);
}

// ---- Sonderfall and Mischverfahren ----

unsigned char CTORMIKBBW2BerechnungReport::Obj_Sonderfall(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  bool anderes = b.m_Bebauung == Bebauung::Anderes;
  Z z(abschnitt);
  if (s_nSonderfall == 0) {
    // The plus sign needs a land value above it. Erbbaurecht cases from DatumAb2007 on come here
    // from Obj_ErbbaurechtNeu, which prints none, so the row then stands without the sign.
    CString text = !anderes || Vor(DatumAb2007) ? "+ Gebäudewert zum Besteuerungszeitpunkt"
                                                : "Gebäudewert zum Besteuerungszeitpunkt";
    if (!z.Zeile(text, Z::Betrag(b, b.m_Ergebnis3))) return Schliesse(abschnitt, false);
    s_nSonderfall = 1;
  }
  bool ok = z.Summe("Grundstückswert", Z::Betrag(b, b.m_Ergebnis4));
  // For Bebauung::Anderes the rounded value is left to ErbbauRahmen, which prints it after its own
  // rows.
  if (ok && !anderes) {
    // § 139: full 1 000 euros before 2002, full 500 from then on.
    double schritt = Vor(DatumAb2002) ? RechtBis2008::AbrundungBis2001 : RechtBis2008::Abrundung;
    Wert wert = LiesWert(b, b.m_Ergebnis4);
    ok = z.Summe("Grundstückswert, gerundet",
                 Z::Betrag(Falls(wert.has_value(), [&] { return AbrundenAuf(*wert, schritt); })));
  }
  if (!Schliesse(abschnitt, ok && z.Drucke())) return 0;
  s_nSonderfall = 0;
  return 1;
}

// Reached only for a Stichtag before DatumAb2002, since both callers ask IstSonderfall first. It
// keeps no counter, so a page break prints the whole block again.
unsigned char CTORMIKBBW2BerechnungReport::Obj_Mischverfahren(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", "1. Ermittlung des Ertragswerts", 1);
  Z z(abschnitt);
  bool ok = true;
  ORMIKGebaeude* haus = nullptr;
  // Only the first building supplies these two rows; without a building the block starts with the
  // land area. The record is given back before the result is tested, so the early return does not
  // keep it pinned.
  if (m_pBBW2->m_setGebaeude.baseGet(haus, 0, MapSet::SeekFromStart) == 0 && haus) {
    ok = z.Zeile("Gebäudewertanteil", Z::Betrag(*haus, haus->m_Ausgangswert)) &&
         z.Zeile("- Alterswertminderung", Z::Betrag(*haus, haus->m_Alterswertminderung));
    m_pBBW2->m_setGebaeude.baseUnget(haus);
    if (!ok) return Schliesse(abschnitt, false);
  }
  ok = z.Zeile("- ( Bodenwertfläche", Z::Betrag(b, b.m_Bodenwertflaeche)) &&
       z.Zeile("    * Bodenrichtwert", Z::Betrag(b, b.m_BodenrichtwertMischverfahren, 2)) &&
       z.Zeile("    * Vervielfältiger", Z::Betrag(RechtBis2008::MischverfahrenBodenwertanteil, 1)) &&
       z.Summe("Gebäudewertanteil", Z::Betrag(b, b.m_Gebaeudewertanteil)) && z.Drucke() &&
       z.Zeile("Bodenwert", Z::Betrag(b, b.m_Ergebnis2)) &&
       z.Zeile("+ Gebäudewertanteil", Z::Betrag(b, b.m_Gebaeudewertanteil)) &&
       z.Zeile("+ Steuerbilanzwert", Z::Betrag(b, b.m_Steuerbilanzwert)) &&
       z.Summe("Grundstückswert", Z::Betrag(b, b.m_Ergebnis4)) && z.Drucke();
  return Schliesse(abschnitt, ok);
}

// ---- Erbbaurecht ----

// The method part on the section itself: the Ertragswert, or for a Sonderfall its land value (`mitBodenwert`) and
// then the Sonderfall, or the Mischverfahren; a land value that did not fit fails the part like any other section.
bool CTORMIKBBW2BerechnungReport::ErbbauMethodenteil(RepObj* abschnitt, int& schritt, bool mitBodenwert) {
  // The order of the tests matters: IstSonderfall takes the later Mischverfahren cases before the
  // last test sees them. A method with no part here counts as printed, and the caller goes on to
  // its rows.
  uint32_t verfahren = m_pBBW2->m_Bewertungsverfahren;
  if (verfahren == Bewertungsverfahren::Ertragswert) return Obj_Ertragswertverfahren(abschnitt);
  if (IstSonderfall()) {
    if (mitBodenwert && schritt == 0) {
      if (!Obj_Bodenwert(abschnitt)) return false;
      // schritt is the caller's counter, handed in by reference, so the finished land value is
      // remembered across the page break.
      schritt = 1;
    }
    return Obj_Sonderfall(abschnitt);
  }
  if (verfahren == Bewertungsverfahren::Mischverfahren) return Obj_Mischverfahren(abschnitt);
  return true;
}

// The method part while it is due, then the rows under "Ermittlung des Grundstückswerts" and the rounded value;
// after a page break the rows print again, the method part only where it had not printed.
template <class Methodenteil, class Zeilen>
unsigned char CTORMIKBBW2BerechnungReport::ErbbauRahmen(RepObj* abschnitt, int& schritt, Methodenteil methodenteil,
                                                        Zeilen zeilen) {
  // Drives the Erbbaurecht sections with the caller's counter: below 5 the method part is due, at
  // 5 only the rows. The two callables supply what differs between the sections, and the rounded
  // Grundbesitzwert closes each of them.
  if (!abschnitt) return 1;
  Z z(abschnitt);
  if (schritt < 5) {
    if (!methodenteil(schritt)) {
      z.Leere();
      return 0;
    }
    // Has to come before the rows: if they do not fit, the counter stays at 5 and the method part
    // is not repeated.
    schritt = 5;
  }
  SetObjText(abschnitt, "Titel", "Ermittlung des Grundstückswerts", 1);
  if (!zeilen(z) || !z.Zeile("Grundstückswert, gerundet", Z::Betrag(*m_pBBW2, m_pBBW2->m_Grundbesitzwert)))
    return Schliesse(abschnitt, false);
  if (!Schliesse(abschnitt, z.Drucke())) return 0;
  schritt = 0;
  return 1;
}

unsigned char CTORMIKBBW2BerechnungReport::Obj_Erbbaurecht(RepObj* abschnitt) {
  auto methodenteil = [&](int& schritt) { return ErbbauMethodenteil(abschnitt, schritt, true); };
  return ErbbauRahmen(abschnitt, s_nErbbaurecht, methodenteil, [this](const Z& z) {
    const ORMIKBBW2& b = *m_pBBW2;
    // With the Erbbaurecht answered Ja, and no building on another's land, there is no ground rent
    // to deduct; only the rounded value follows.
    if (b.m_Erbbaurecht == JaNein::Ja && b.m_Sonderfall != Sonderfall::FremderGrund) return true;
    Wert zins = LiesWert(b, b.m_Erbbauzins);
    // The yearly rent appears in the text and its capitalised amount in the column: a rent of 1
    // 000 stands beside 18 600.
    return z.Zeile("Grundstückswert", Z::Betrag(b, b.m_Ergebnis4)) && z.Zeile("- Wert des belasteten Grundstücks") &&
           z.Zeile("  ( jährlicher Erbbauzins " + Z::Betrag(zins) + " * 18.6 )",
                   Z::Betrag(Erbbaurecht2006::KapitalisierterErbbauzins(zins)));
  });
}

// Prints no method part and so does without ErbbauRahmen and a counter; after a page break the
// section starts again. The ground rent rows appear under the same condition as the deduction in
// Obj_Erbbaurecht.
unsigned char CTORMIKBBW2BerechnungReport::Obj_ErbbaurechtBelastet(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW2& b = *m_pBBW2;
  SetObjText(abschnitt, "Titel", "Ermittlung des Grundstückswerts", 1);
  Z z(abschnitt);
  bool ok = true;
  if (b.m_Erbbaurecht != JaNein::Ja || b.m_Sonderfall == Sonderfall::FremderGrund) {
    Wert zins = LiesWert(b, b.m_Erbbauzins);
    ok = z.Zeile("Jährlicher Erbbauzins", Z::Betrag(zins)) &&
         z.Zeile("* Vervielfältiger", Z::Betrag(RechtBis2008::ErbbauzinsVervielfaeltiger, 1)) &&
         z.Summe("Ertragswert ", Z::Betrag(Erbbaurecht2006::KapitalisierterErbbauzins(zins))) && z.Drucke();
  }
  ok = ok && z.Zeile("Grundstückswert, gerundet", Z::Betrag(b, b.m_Grundbesitzwert)) && z.Drucke();
  return Schliesse(abschnitt, ok);
}

unsigned char CTORMIKBBW2BerechnungReport::Obj_ErbbaurechtNeu(RepObj* abschnitt) {
  // Passing false leaves out the land value: from DatumAb2007 on this side is shown with the
  // building value only, and the land goes to Obj_ErbbaurechtBelastetNeu.
  auto methodenteil = [&](int& schritt) { return ErbbauMethodenteil(abschnitt, schritt, false); };
  return ErbbauRahmen(abschnitt, s_nErbbaurechtNeu, methodenteil, [this](const Z& z) {
    const ORMIKBBW2& b = *m_pBBW2;
    bool ertragswert = b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert;
    if (ertragswert && !z.Zeile("80 % davon auf das Erbbaurecht entfallend", Z::Betrag(b, b.m_Ergebnis4)))
      return false;
    return AnteilZeile(z, LiesWert(b, b.m_Ergebnis4), false, ertragswert);
  });
}

// From 2007 the encumbered land holds the land part of the Gesamtwert (§ 148 Abs. 2 and 4) and the part of the
// Gebäudewert that does not fall to the Erbbaurecht.
unsigned char CTORMIKBBW2BerechnungReport::Obj_ErbbaurechtBelastetNeu(RepObj* abschnitt) {
  // The step is not needed here, as only one part runs; its own counters carry it over a page
  // break.
  auto methodenteil = [&](int&) -> bool {
    uint32_t verfahren = m_pBBW2->m_Bewertungsverfahren;
    if (verfahren == Bewertungsverfahren::Ertragswert) return Obj_Ertragswertverfahren(abschnitt);
    if (verfahren == Bewertungsverfahren::Sonderfall || verfahren == Bewertungsverfahren::Mischverfahren)
      return Obj_Bodenwert(abschnitt);
    return true;
  };
  return ErbbauRahmen(abschnitt, s_nErbbaurechtBelastetNeu, methodenteil, [this](const Z& z) {
    const ORMIKBBW2& b = *m_pBBW2;
    if (b.m_Bewertungsverfahren != Bewertungsverfahren::Ertragswert)
      return AnteilZeile(z, LiesWert(b, b.m_Ergebnis3), true, false);
    Wert ertrag = LiesWert(b, b.m_Ergebnis3);
    Wert gebaeudewert = Erbbaurecht2008::GebaeudewertNach146(ertrag);
    bool ok = true;
    // A land value above the whole Ertragswert replaces the 20 % share. For an Ertragswert of 100
    // 000, land worth 120 000 prints as 120 000 less 80 000, while land worth 30 000 leads to the
    // 20 % row.
    if (b.m_Bodenwert > b.m_Ergebnis3) {
      ok = z.Zeile("Wert des Grund und Bodens", Z::Betrag(b, b.m_Bodenwert)) &&
           z.Zeile("- 80 % des Ertragswerts", Z::Betrag(gebaeudewert));
    } else {
      ok = z.Zeile("20 % des Ertragswerts", Z::Betrag(b, b.m_Ergebnis4));
    }
    return ok && AnteilZeile(z, gebaeudewert, true, true);
  });
}

// Prints the share of the Gebäudewert for one side: the Erbbaurecht, or with `belastet` the
// encumbered land. Returning true without a row means that there is no share to show, not that
// something failed.
bool CTORMIKBBW2BerechnungReport::AnteilZeile(const Z& z, const Wert& gebaeudewert, bool belastet, bool ertragswert) {
  const ORMIKErbbaurecht& e = m_pBBW2->m_objErbbaurecht;
  Wert anteil = m_pBBW2->GebaeudeanteilErbbaurecht(Stichtag());
  // The land side gets the rest: 70 % for the Erbbaurecht leaves 30 %. An unknown share stays
  // unknown, and so does the amount.
  Wert prozent = belastet ? Falls(anteil.has_value(), [&] { return 100.0 - *anteil; }) : anteil;
  Wert betrag = prozent ? Erbbaurecht2008::Anteil(gebaeudewert, *prozent) : std::nullopt;
  Entschaedigungsanspruch anspruch = e.GetEntschaedigungsanspruch();
  // § 148a gives the Gebäudewert whole to the owner of the building: no share to print.
  bool fremderGrund = m_pBBW2->m_Sonderfall == Sonderfall::FremderGrund ||
                      m_pBBW2->m_Sonderfall == Sonderfall::FremdesGebaeude;
  if (fremderGrund || anspruch == Entschaedigungsanspruch::Voll) return true;
  const char* vorne = belastet ? "+ " : "davon ";
  if (anspruch == Entschaedigungsanspruch::Teilweise) {
    // A percentage, when entered, takes precedence over the fraction.
    if (e.m_AnteilProzent != 0.0) {
      double p = belastet ? 100.0 - e.m_AnteilProzent : e.m_AnteilProzent;
      return z.Zeile(vorne + Z::Dezimal(p) + " % Anteil Entschädigung", Z::Betrag(betrag));
    }
    // For the land the fraction is turned round as well: an agreed 1 / 4 prints as 3 / 4.
    long long zaehler = belastet ? e.m_AnteilNenner - e.m_AnteilZaehler : e.m_AnteilZaehler;
    return z.Zeile(vorne + Z::Betrag(static_cast<double>(zaehler)) + " / " +
                       Z::Betrag(static_cast<double>(e.m_AnteilNenner)) + " Anteil Entschädigung",
                   Z::Betrag(betrag));
  }
  // No claim, or unanswered: the share by the remaining term (§ 148 Abs. 3 Satz 2 and 3).
  bool bekannt = !e.IsRestlaufzeitNichtBekannt(Stichtag()) && prozent;
  CString q = bekannt ? Z::Dezimal(*prozent) : CString(NichtBekannt);
  CString r = bekannt ? Z::Zahl(e.CalcRestlaufzeit(Stichtag())) : CString(NichtBekannt);
  CString text;
  if (!belastet)
    text = "davon " + q + " % für " + r + " Jahre Restlaufzeit des Erbbaurechts";
  else if (ertragswert)
    text = "+ " + q + " % von 80 % des Ertragswerts für " + r + " Jahre Restlaufzeit";
  else
    text = "+ " + q + " % des ertragsteuerlichen Werts für " + r + " Jahre Restlaufzeit des Erbbaurechts";
  return z.Zeile(text, Z::Betrag(betrag));
}
