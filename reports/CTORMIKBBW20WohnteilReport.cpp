/*
 * Prints how the Wohnteil or the Betriebswohnungen of one return were valued, the part being
 * chosen at construction. Obj_Inhalt first runs the valuation along one of three paths
 * (Ertragswert, building under construction, special case) and then the closing section with the
 * self-determined value and the shares. Each path goes through the return's own object and its
 * Einlageblätter and ends with closing rows. Progress is kept in one static state at several
 * depths: step, object, section and row. A false therefore means "call again on the next page",
 * and a level is reset only when it has printed to its end.
 */
#include "reports/CTORMIKBBW20WohnteilReport.h"

#include <algorithm>
#include <string>

#include "kvutil/StrmFmt.h"
#include "records/Grundstueckscodes.h"
#include "records/recht/Bewertung2008.h"
#include "reports/Berechnungszeilen.h"

namespace {
using Z = Berechnungszeilen;
using Zustand = CTORMIKBBW20WohnteilReport::Zustand;

// Shared by the whole class and not held per report, so two printouts running at once would move
// each other's position. What is stored here has to be enough to find the place again, as each
// page starts again at Obj_Inhalt.
Zustand s_Zustand;

const char* const kTitel[2] = {"Land- und forstwirtschaftlicher Grundbesitzwert - Wert des Wohnteils\n",
                               "Land- und forstwirtschaftlicher Grundbesitzwert - Wert der Betriebswohnung(en)\n"};

// Whatever is not 0 becomes 1, which keeps the index within the two titles and the two-part arrays
// of the records.
int Teil(int teil) { return teil == 0 ? 0 : 1; }

// A special case of the return's own Grundstück: its heading, the side it values and its sections of both laws.
struct Fall {
  uint32_t sonderfall;
  const char* text;
  // True leads to the sections for the holder's side (Obj_Erbbaurecht, Obj_ErbbaurechtNeu), false
  // to those for the encumbered land.
  bool seiteErbbaurecht;
};
const Fall kFaelle[] = {
    {Sonderfall::Erbbaurecht, "Sonderfall Erbbaurecht (§ 146 BewG i.V. m. § 148 BewG)", true},
    {Sonderfall::ErbbaurechtBelastet,
     "Sonderfall Mit Erbbaurecht belastetes Grundstück (§ 146 BewG i.V. m. § 148 BewG)", false},
    {Sonderfall::FremderGrund, "Sonderfall Gebäude auf fremdem Grund und Boden (§ 146 BewG i.V. m. § 148 (2) BewG)",
     true},
    {Sonderfall::FremdesGebaeude, "Sonderfall Erbbaurecht (§ 146 BewG i.V. m. § 148 BewG)", false},
};
// Null for a code that is not in the table; Sonderfallpfad then prints neither method nor rows and
// counts as finished.
const Fall* FallVon(uint32_t sonderfall) {
  for (const Fall& f : kFaelle)
    if (f.sonderfall == sonderfall) return &f;
  return nullptr;
}

// The field is passed on by reference, since the record is asked about unknown values by a field's
// address; a copy made on the way would lose that link.
CString Feld(const MapBase& r, const double& feld, int stellen = 0) {
  return CTORMIKReport::WertOderNichtBekannt(r, feld, stellen);
}

// Prints the object when everything before fitted; else, or when it does not fit, empties it for the next page.
bool Schliesse(RepObj* obj, bool ok) {
  if (ok && obj->PrintObj(1)) return true;
  obj->ClearObj();
  return false;
}

// The four amounts of an object whose block the Ertragswert path leaves out when all are 0.
bool HatBetraege(const ORMIKBBW20b& o, int p) {
  using F = CTORMIKLandUndForstReport;
  return F::NichtNull(o, o.m_Ertragswert[p]) || F::NichtNull(o, o.m_WertVorAbschlag[p]) ||
         F::NichtNull(o, o.m_Wert[p]) || F::NichtNull(o, o.m_AnzusetzenderWert[p]);
}

// A part with nothing to value had no rent.
Wert Jahresmiete(const Wohnteil2008::Ergebnisse& s) {
  return s.pfad == Wohnteil2008::Pfad::Keiner ? Wert(0.0) : s.jahresmiete;
}

// An Einlageblatt got from the set for one object, given back when the object is done.
class Blatt {
 public:
  Blatt(ORMIKBBW20bSet& set, long index) : m_set(set) {
    // A nonzero result counts as "no such sheet": a pointer that came with it is given back at
    // once and Get() returns null, which is what ends the loop in Objekte.
    if (m_set.baseGet(m_pBlatt, index, MapSet::SeekFromStart) != 0) Gib();
  }
  ~Blatt() { Gib(); }
  // A copy would give the same sheet back to the set twice.
  Blatt(const Blatt&) = delete;
  Blatt& operator=(const Blatt&) = delete;
  ORMIKBBW20b* Get() const { return m_pBlatt; }

 private:
  void Gib() {
    if (m_pBlatt) m_set.baseUnget(m_pBlatt);
    m_pBlatt = nullptr;
  }
  ORMIKBBW20bSet& m_set;
  ORMIKBBW20b* m_pBlatt = nullptr;
};

CString Einlageblatt(long nummer) { return "Einlageblatt Nr." + std::to_string(nummer); }

// The rows of the unit being printed (a section of an object, an object of a special case, a closing block) counted
// as they come: those on paper from an earlier page are passed over, so that a unit that did not fit goes on below
// its last printed row and no row stands twice.
int s_nLauf = 0;

// Wraps the row printer with the same calls but counts the rows. The count is by position only, so
// a unit has to produce the same rows in the same order on each attempt; a row that appears or
// vanishes between two pages would shift the place of resumption.
class Zeilen {
 public:
  explicit Zeilen(RepObj* abschnitt) : m_z(abschnitt) {}
  bool HatZeile() const { return m_z.HatZeile(); }
  bool Zeile(const CString& text, const CString& wert) const {
    return Weiter([&] { return m_z.Zeile(text, wert); });
  }
  bool Zeile(const CString& text) const {
    return Weiter([&] { return m_z.Zeile(text); });
  }
  bool Summe(const CString& text, const CString& summe) const {
    return Weiter([&] { return m_z.Summe(text, summe); });
  }
  // Not counted, unlike the rows: it runs again on each attempt, even when the rows before it were
  // passed over.
  bool Drucke() const { return m_z.Drucke(); }
  void Leere() const { m_z.Leere(); }

 private:
  template <class F>
  static bool Weiter(F drucke) {
    // With nZeilen at 3 the first three rows report success without printing and the fourth
    // prints, raising nZeilen to 4. If the fourth does not fit, nZeilen stays at 3 and the next
    // attempt starts with that row. Callers have to stop at the first false: a later row that
    // still fitted would raise the count and the failed one would be passed over as printed.
    if (s_nLauf++ < s_Zustand.nZeilen) return true;
    if (!drucke()) return false;
    ++s_Zustand.nZeilen;
    return true;
  }
  Z m_z;
};

// A unit of rows: counted from its first; once it printed to its end the next unit starts with none on paper.
template <class F>
bool Einheit(F drucke) {
  // Units must not be nested, as an inner one would restart the running count and, on success,
  // clear nZeilen for the outer one. On failure nZeilen is left as it is, which is what lets the
  // next page go on.
  s_nLauf = 0;
  if (!drucke()) return false;
  s_Zustand.nZeilen = 0;
  return true;
}
}  // namespace

CTORMIKBBW20WohnteilReport::CTORMIKBBW20WohnteilReport(CWnd* parent, const char* layout,
                                                       const CTKDXProtokollInfo& info, PrinterInfo* printer,
                                                       ORMIKStamm* stamm, ORMIKBBW20* bbw20, int teil)
    : CTORMIKLandUndForstReport(parent, layout, info, printer, stamm, kTitel[Teil(teil)], bbw20),
      m_pBBW20(bbw20),
      m_Teil(Teil(teil)) {
  // A printout that was ended early must not make this one start in the middle.
  ZustandZuruecksetzen();
}

CTORMIKBBW20WohnteilReport::~CTORMIKBBW20WohnteilReport() {
  if (m_pBBW20) m_pBBW20->Forget();
}

// Refers to the live state and not to a snapshot, so what the caller sees changes as printing goes
// on.
const CTORMIKBBW20WohnteilReport::Zustand& CTORMIKBBW20WohnteilReport::GetZustand() { return s_Zustand; }

void CTORMIKBBW20WohnteilReport::ZustandZuruecksetzen() { s_Zustand = Zustand{}; }

bool CTORMIKBBW20WohnteilReport::Ab2007() const {
  return ORMIKBBW20::IstRechtAb2007(m_pStamm ? m_pStamm->m_Stichtag : PtDate());
}

const BewertungsschritteBis2008::ErbbaurechtTeil& CTORMIKBBW20WohnteilReport::Split() const {
  return m_pBBW20->GetGrundbesitzSchritte().erbbaurecht[static_cast<size_t>(m_Teil)];
}

// Returns the field itself and not its value, so that Feld can still find out whether it is marked
// as unknown.
const double& CTORMIKBBW20WohnteilReport::WertDesTeils() const {
  return m_Teil == 0 ? m_pBBW20->m_WertWohnteil : m_pBBW20->m_WertBetriebswohnungen;
}

// Runs the callback on the return's own object as number 0, then on the sheets as 1, 2 and so on.
// If sheet 3 does not fit, nBlatt stays at 2 and the next call starts with sheet 3, without the
// own object. After the last sheet the stand remains at the end, so a further call returns true at
// once; callers rely on this while their closing rows still wait for a page and reset the stand
// only afterwards.
template <class Drucke>
bool CTORMIKBBW20WohnteilReport::Objekte(Objektstand& stand, Drucke drucke) {
  if (!stand.bEigenes) {
    if (!drucke(m_pBBW20->m_objWohnteil, 0L)) return false;
    stand.bEigenes = true;
  }
  for (;; ++stand.nBlatt) {
    // Lives for one pass of the loop, so a sheet is given back before the next one is fetched,
    // also when the callback fails.
    Blatt blatt(m_pBBW20->m_setEinlageblaetter, stand.nBlatt);
    if (!blatt.Get()) return true;
    if (!drucke(*blatt.Get(), stand.nBlatt + 1)) return false;
  }
}

bool CTORMIKBBW20WohnteilReport::Obj_Inhalt(RepObj* body) {
  RepObj* haupt = body->FindObj("Hauptabschnitt");
  // Below 10 the valuation is still under way. From 10 on a new page goes straight to the closing
  // section, which uses 11 and 12 itself.
  if (s_Zustand.nSchritt < 10) {
    if (!Bewertungsteil(body, haupt)) return false;
    s_Zustand.nSchritt = 10;
  }
  return Schlussteil(haupt);
}

// Without a law to value by (no Stichtag) no section of either law prints, only why.
bool CTORMIKBBW20WohnteilReport::Bewertungsteil(RepObj* body, RepObj* haupt) {
  auto methode = [&](const CString& text) {
    SetObjText(body, "Bewertungsverfahren", "Bewertungsverfahren: " + text, 1);
  };
  const ORMIKBBW20& r = *m_pBBW20;
  if (!ORMIKBBW20::Rechtsdatum(m_pStamm ? m_pStamm->m_Stichtag : PtDate())) {
    // The reason is optional and is appended only when the valuation gave one. Returning true lets
    // the closing section follow even though nothing was valued.
    const char* grund = r.GetBetriebsteilSchritte().grund;
    methode(grund ? CString(NichtBekannt) + ": " + grund : CString(NichtBekannt));
    return true;
  }
  switch (r.m_Bebauung) {
    case Bebauung::Bebaut:
      methode("Ertragswertverfahren (§ 146 BewG)");
      return Ertragswertpfad(haupt);
    case Bebauung::InBebauung:
      methode("Grundstück im Zustand der Bebauung");
      return InBebauungpfad(haupt);
    case Bebauung::Anderes:
      return Sonderfallpfad(body, haupt);
    // Any other state of building prints no valuation and no method; the closing section still
    // follows.
    default:
      return true;
  }
}

bool CTORMIKBBW20WohnteilReport::Ertragswertpfad(RepObj* haupt) {
  if (!haupt) return true;
  RepObj* abschnitt = haupt->FindObj("Abschnitt");
  Objektstand& stand = s_Zustand.ertragswert;
  // An object whose four amounts are all 0 answers true without printing, so Objekte moves past it
  // and its number is simply left out.
  bool ok = Objekte(stand, [&](ORMIKBBW20b& o, long nummer) {
    return !HatBetraege(o, m_Teil) || Objektblock(haupt, abschnitt, o, nummer);
  });
  // A unit of its own: if only the sum fails to fit, the next page finds the objects done and
  // prints just these rows.
  ok = ok && Einheit([&] {
         Zeilen z(abschnitt);
         return z.Zeile(" ") && z.Zeile("Summe gekürzte Ausgangswerte", Feld(*m_pBBW20, WertDesTeils())) &&
                z.Drucke() && (!abschnitt || abschnitt->PrintObj(1)) && haupt->PrintObj(1);
       });
  // The main section is emptied so that half-filled content does not turn up on the next page,
  // while the stand is kept as the place to resume.
  if (!ok) {
    haupt->ClearObj();
    return false;
  }
  stand = {};
  return true;
}

// The block of an object goes on after a page break with its section and row that did not fit; the sheet's title
// heads the page again.
bool CTORMIKBBW20WohnteilReport::Objektblock(RepObj* haupt, RepObj* abschnitt, ORMIKBBW20b& o, long nummer) {
  // Number of sections of the current object already on paper, 0 to 3. It refers to the static
  // state, so it survives the page break.
  int& fertig = s_Zustand.nAbschnitte;
  if (nummer > 0) SetObjText(haupt, "Titel", Einlageblatt(nummer), 1);
  auto abschnittDes = [&](int n, const char* titel, auto drucke) {
    // If section 1 printed and section 2 did not fit, this is 1: the next attempt passes over
    // section 1 and enters section 2, where the row count finds the row.
    if (fertig >= n) return true;
    if (titel) SetObjText(haupt, "Titel", titel, 1);
    if (!Einheit([&] { return drucke() && haupt->PrintObj(1); })) return false;
    fertig = n;
    return true;
  };
  bool ok = abschnittDes(1, nullptr, [&] { return Obj_Ertragswertverfahren(abschnitt, &o); }) &&
            abschnittDes(2, "2. Ermittlung des Mindestwerts (§ 146 (6) BewG)",
                         [&] { return Obj_Mindestwert(abschnitt, &o); }) &&
            abschnittDes(3, nullptr, [&] { return Obj_Grundbesitzwert(abschnitt, &o); });
  // Needed before the next object: left at 3, it would make all sections of that object look
  // printed.
  if (ok) fertig = 0;
  return ok;
}

// The section's answer counts: an object whose rows did not all fit prints again on the next page.
bool CTORMIKBBW20WohnteilReport::InBebauungpfad(RepObj* haupt) {
  if (!haupt) return true;
  RepObj* abschnitt = haupt->FindObj("Abschnitt");
  if (!abschnitt) return haupt->PrintObj(1);
  Objektstand& stand = s_Zustand.inBebauung;
  bool ok = Objekte(stand, [&](ORMIKBBW20b& o, long nummer) {
    // Only the return's own object is left out when it is not marked as occupied; a sheet prints
    // without that test.
    if (nummer == 0 && o.m_Belegt == 0) return true;
    return Einheit([&] { return Obj_InBebauung2(abschnitt, &o) && abschnitt->PrintObj(1); });
  });
  // Printed even after an object that did not fit, so that the objects before it reach this page.
  // Both results have to be true before the stand is reset; otherwise the next page goes on from
  // the object reached.
  bool gedruckt = haupt->PrintObj(1);
  if (!ok || !gedruckt) return false;
  stand = {};
  return true;
}

bool CTORMIKBBW20WohnteilReport::Sonderfallpfad(RepObj* body, RepObj* haupt) {
  const Fall* fall = FallVon(m_pBBW20->m_objWohnteil.m_Sonderfall);
  if (!fall) return true;
  SetObjText(body, "Bewertungsverfahren", CString("Bewertungsverfahren: ") + fall->text, 1);
  if (!haupt) return true;
  // The law in force at the Stichtag picks the pair, the side picks within it. The sections from
  // 2007 work on the main section and print it themselves object by object; the earlier ones fill
  // only its Abschnitt.
  bool ok = Ab2007() ? (fall->seiteErbbaurecht ? Obj_ErbbaurechtNeu(haupt) : Obj_ErbbaurechtBelastetNeu(haupt))
                     : (fall->seiteErbbaurecht ? Obj_Erbbaurecht(haupt->FindObj("Abschnitt"))
                                               : Obj_ErbbaurechtBelastet(haupt->FindObj("Abschnitt")));
  // The order matters: with ok in front, a page break in the section would skip printing the main
  // section and the rows already placed would not get onto this page.
  return haupt->PrintObj(1) && ok;
}

// The self-determined value prints once; a page break in the shares goes on with them.
bool CTORMIKBBW20WohnteilReport::Schlussteil(RepObj* haupt) {
  const ORMIKBBW20& r = *m_pBBW20;
  RepObj* abschnitt = RepObj::FindObj(haupt, "Abschnitt");
  // Step 11 means the self-determined value is being tried: a failure leaves it there, and the
  // next page skips the valuation and tries again. Step 12 is set also when there is no such value
  // (0), and from then on only the shares are left.
  if (s_Zustand.nSchritt < 12) {
    s_Zustand.nSchritt = 11;
    if (r.m_GrundbesitzwertManuell != 0.0 && haupt && abschnitt &&
        !(Obj_GrundbesitzwertManuell(abschnitt, r, r.m_GrundbesitzwertManuell) && haupt->PrintObj(1)))
      return false;
    s_Zustand.nSchritt = 12;
  }
  if (!haupt) return true;
  // A blank replaces the title left by an earlier section, which would otherwise stand above the
  // shares.
  SetObjText(haupt, "Titel", " ", 1);
  return Einheit([&] { return Obj_GrundbesitzwertAnteil(abschnitt) && haupt->PrintObj(1); });
}

// The rent rows, the age deduction and the surcharge, each subsection printed at its end.
unsigned char CTORMIKBBW20WohnteilReport::Obj_Ertragswertverfahren(RepObj* abschnitt, ORMIKBBW20b* o) {
  if (!abschnitt) return 1;
  const int p = m_Teil;
  const Wohnteil2008::Ergebnisse& s = o->GetTeilSchritte(p);
  SetObjText(abschnitt, "Titel", "1. Ermittlung des Ertragswerts", 1);
  Zeilen z(abschnitt);
  const PtDate& fertig = o->m_Bezugsfertigkeit[p];
  const int32_t jahre = o->m_JahreSeitBezugsfertigkeit[p];
  CString alter = Feld(*o, o->m_AlterswertminderungProzent[p], 1) + " %";
  // The calculation is spelled out only while it gives the percentage: 30 years show 0,5% * 30
  // with 15 %, and 50 years reach the maximum of 25 %. For 60 years the product would be 30 %, so
  // the row shows just the percentage of the record, as it does for an unknown or zero age.
  if (jahre >= 1 && jahre <= 50 && !o->IsNichtBekannt(&o->m_JahreSeitBezugsfertigkeit[p]))
    alter = "  0,5% * " + Z::Zahl(jahre) + " = " + alter;
  // The chain stops at the first row that does not fit, as the row count requires. Each Drucke
  // ends a subsection, here the Ausgangswert and then the value after the age deduction.
  bool ok = z.Zeile(Ab2007() ? "Vereinbarte Nettokaltmiete / übliche Miete" : "Durchschnittliche Jahresmiete",
                    Z::Betrag(Jahresmiete(s))) &&
            z.Zeile("* Vervielfältiger", Z::Betrag(RechtBis2008::Vervielfaeltiger, 1)) &&
            z.Summe("Ausgangswert", Feld(*o, o->m_Ausgangswert[p])) && z.Drucke() &&
            z.Zeile("- Alterswertminderung") &&
            z.Zeile(CString("  Bezugsfertigkeit des Gebäudes: ") + (fertig.IsValid() ? Z::Zahl(fertig.year) : "")) &&
            z.Zeile("  0,5% jährlich ab Bezugsfertigkeit, maximal 25 %") &&
            z.Zeile(alter, Feld(*o, o->m_Alterswertminderung[p])) &&
            z.Summe("gekürzter Ausgangswert", Feld(*o, o->m_GekuerzterAusgangswert[p])) && z.Drucke();
  // The surcharge rows and the Ertragswert sum come only with a surcharge; without one the reduced
  // Ausgangswert is the last figure of the section.
  if (ok && s.ertragswert.zuschlagProzent != 0.0) {
    ok = z.Zeile("+ Zuschlag für EFH und ZFH") &&
         z.Zeile(" 20 % des gekürzten Ausgangswerts", Z::Betrag(s.ertragswert.zuschlag)) &&
         z.Summe("Ertragswert", Feld(*o, o->m_Ertragswert[p])) && z.Drucke();
  }
  return Schliesse(abschnitt, ok);
}

unsigned char CTORMIKBBW20WohnteilReport::Obj_Mindestwert(RepObj* abschnitt, ORMIKBBW20b* o) {
  if (!abschnitt) return 1;
  bool ok = true;
  // The code of the correction picks the rows: 1 adds both coefficients for the GFZ, 2 the one for
  // the plot size, 4 adds no land value rows, and other codes value without correction.
  switch (o->m_Wertkorrektur[m_Teil]) {
    case 1:
      ok = Obj_BodenwertGFZAbweichend(abschnitt, o);
      break;
    case 2:
      ok = Obj_BodenwertGrdstKGroesseAbweichend(abschnitt, o);
      break;
    case 4:
      break;
    default:
      ok = Obj_BodenwertOhneKorrektur(abschnitt, o);
  }
  return Schliesse(abschnitt, ok);
}

// The common frame of the land value sections: the area, the rows that differ by correction, the
// Bodenrichtwert and the 20 % deduction. The rows read downwards as one calculation, so the order
// of the rows in between has to follow the signs in their texts.
bool CTORMIKBBW20WohnteilReport::Bodenwertabschnitt(RepObj* abschnitt, const ORMIKBBW20b& o, const char* titel,
                                                    std::initializer_list<Zwischenzeile> zwischen) {
  const int p = m_Teil;
  const Wohnteil2008::Ergebnisse& s = o.GetTeilSchritte(p);
  SetObjText(abschnitt, "Titel", titel, 1);
  Zeilen z(abschnitt);
  bool ok = z.Zeile("Grundstücksfläche in qm", Feld(o, o.m_Grundstuecksflaeche[p]));
  for (const Zwischenzeile& zeile : zwischen) ok = ok && z.Zeile(zeile.text, zeile.wert);
  // The deduction is shown as the difference of the two land values and not calculated as a
  // percentage: 100000 before and 80000 after give a row of 20000, so the printed rows agree with
  // the valuation's result.
  ok = ok && z.Zeile("* Bodenrichtwert", Feld(o, o.m_Bodenrichtwert[p], 2)) &&
       z.Summe("Wert des Grund und Bodens vor Abschlag", Z::Betrag(s.wertGrundUndBoden)) && z.Drucke() &&
       z.Zeile("- 20 % Abschlag", Z::Betrag(WertMinus(s.wertGrundUndBoden, s.bodenwert))) &&
       z.Summe("Wert des Grund und Bodens", Feld(o, o.m_Bodenwert[p])) && z.Drucke();
  return Schliesse(abschnitt, ok);
}

unsigned char CTORMIKBBW20WohnteilReport::Obj_BodenwertGFZAbweichend(RepObj* abschnitt, ORMIKBBW20b* o) {
  if (!abschnitt) return 1;
  const int p = m_Teil;
  return Bodenwertabschnitt(
      abschnitt, *o, "Ermittlung des Grundstückswerts bei abweichender GFZ",
      {{"/ Umrechnungskoeffizient des Richtwertgrundstück", Feld(*o, o->m_UmrechnungskoeffizientRichtwert[p], 2)},
       {"* Umrechnungskoeffizient des zu bewertenden Grundstücks",
        Feld(*o, o->m_UmrechnungskoeffizientBewertung[p], 2)}});
}

unsigned char CTORMIKBBW20WohnteilReport::Obj_BodenwertGrdstKGroesseAbweichend(RepObj* abschnitt, ORMIKBBW20b* o) {
  if (!abschnitt) return 1;
  return Bodenwertabschnitt(
      abschnitt, *o, "Ermittlung des Grundstückswerts bei abweichender Grundstücksgröße",
      {{"/ Umrechnungskoeffizient des Richtwertgrundstücks", Feld(*o, o->m_KorrekturGroesse[m_Teil], 2)}});
}

// The area the valuation took: tied to the Hofstelle at most five times the built-up area.
unsigned char CTORMIKBBW20WohnteilReport::Obj_BodenwertOhneKorrektur(RepObj* abschnitt, ORMIKBBW20b* o) {
  if (!abschnitt) return 1;
  const double flaeche = o->GetTeilSchritte(m_Teil).flaeche;
  const char* titel = "Ermittlung des Grundstückswerts ohne Wertkorrekturen";
  // With 120 qm built up the limit is 600 qm: a plot of 1000 qm gets the extra row with 600 below
  // its full area, a plot of 500 qm gets none.
  if (flaeche < o->m_Grundstuecksflaeche[m_Teil])
    return Bodenwertabschnitt(abschnitt, *o, titel,
                              {{"maximal das Fünffache der bebauten Fläche", Z::Betrag(flaeche)}});
  return Bodenwertabschnitt(abschnitt, *o, titel, {});
}

unsigned char CTORMIKBBW20WohnteilReport::Obj_Grundbesitzwert(RepObj* abschnitt, ORMIKBBW20b* o) {
  if (!abschnitt) return 1;
  const int p = m_Teil;
  SetObjText(abschnitt, "Titel",
             p == 0 ? "3. Ermittlung des Werts des Wohnteils" : "3. Ermittlung des Werts der Betriebswohnungen", 1);
  Zeilen z(abschnitt);
  bool ok = z.Zeile("Ausgangswert / Summe der Ausgangswerte", Feld(*o, o->m_WertVorAbschlag[p]));
  // Without the spatial link to the Hofstelle the section consists of the first row alone, because
  // nothing is deducted and a second sum would repeat it.
  if (ok && o->m_RaeumlicheVerbindung[p] == JaNein::Ja) {
    ok = z.Zeile("- 15% Abschlag wegen räumlicher Verbindung zur Hofstelle",
                 Z::Betrag(o->GetTeilSchritte(p).abschlag)) &&
         z.Summe("Wert des Wohnteils", Feld(*o, o->m_Wert[p]));
  }
  return Schliesse(abschnitt, ok && z.Drucke());
}

// Leaves printing the Abschnitt to InBebauungpfad, unlike the sections that end with Schliesse. On
// this path the same fields carry other labels: m_Ertragswert stands as the Maximalwert,
// m_WertVorAbschlag and m_Wert as the Ertragswert before and after the degree of completion.
unsigned char CTORMIKBBW20WohnteilReport::Obj_InBebauung2(RepObj* abschnitt, ORMIKBBW20b* o) {
  if (!abschnitt) return 1;
  const int p = m_Teil;
  const Wohnteil2008::Ergebnisse& s = o->GetTeilSchritte(p);
  Zeilen z(abschnitt);
  bool ok = z.Zeile("Bodenwert", Feld(*o, o->m_Bodenwert[p])) && z.Zeile("Maximalwert", Feld(*o, o->m_Ertragswert[p]));
  if (ok && s.ertragswert.zuschlagProzent != 0.0) {
    ok = z.Zeile("+ Zuschlag für EFH und ZFH") &&
         z.Zeile(" 20 % des gekürzten Ausgangswerts", Z::Betrag(s.ertragswert.zuschlag)) &&
         z.Summe("Ertragswert", Feld(*o, o->m_WertVorAbschlag[p]));
  }
  // A building half finished counts with 0.8 * 50 / 100 = 0.4, so 200000 become 80000.
  return ok && z.Drucke() &&
         z.Zeile("* 0.8 * Fertigstellungsgrad in % / 100 ", Feld(*o, o->m_Fertigstellungsgrad[p])) &&
         z.Summe("Ertragswert", Feld(*o, o->m_Wert[p])) && z.Drucke() &&
         z.Zeile("Anzusetzender Wert", Feld(*o, o->m_AnzusetzenderWert[p])) && z.Drucke();
}

unsigned char CTORMIKBBW20WohnteilReport::Obj_GrundbesitzwertAnteil(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW20& r = *m_pBBW20;
  SetObjText(abschnitt, "Titel", "Anteile am Grundbesitzwert", 1);
  Zeilen z(abschnitt);
  bool ok = true;
  if (z.HatZeile()) {
    const double& wert = r.m_ErbbaurechtGrundbesitzwert[m_Teil];
    // An unknown value is named as such and not used in the calculation. A denominator of 0 shows
    // the whole value instead of dividing by it. Otherwise 300000 at 1/3 gives 100000; multiplying
    // first avoids dividing the two numbers of the fraction by each other, which as integers would
    // give 0.
    CString betrag = r.IsNichtBekannt(&wert) ? CString(NichtBekannt)
                     : r.m_AnteilNenner == 0 ? Z::Betrag(wert)
                                             : Z::Betrag(wert * r.m_AnteilZaehler / r.m_AnteilNenner);
    ok = z.Zeile("Bruchteil", Z::Zahl(r.m_AnteilZaehler) + "/" + Z::Zahl(r.m_AnteilNenner)) &&
         z.Zeile("Betrag", betrag);
  }
  return Schliesse(abschnitt, ok && z.Drucke());
}

// The Ertragswert section prints itself at its end; the rows added after it are left for the
// caller to print with Drucke. Both belong to the caller's unit, so their rows share one count and
// a break in either resumes correctly.
bool CTORMIKBBW20WohnteilReport::Objektzeilen(RepObj* abschnitt, ORMIKBBW20b& o) {
  const int p = m_Teil;
  if (!Obj_Ertragswertverfahren(abschnitt, &o)) return false;
  Zeilen z(abschnitt);
  bool ok = true;
  // The deduction raised to whole euros, as the special cases show it.
  const Wert& abschlag = o.GetTeilSchritte(p).abschlag;
  // The amount is read only when the valuation has one; a deduction of 1500.15 appears as 1501.
  if (o.m_RaeumlicheVerbindung[p] == JaNein::Ja)
    ok = z.Zeile("- 15% Abschlag wegen räumlicher Verbindung zur Hofstelle",
                 Z::Betrag(Falls(abschlag.has_value(), [&] { return AufrundenAufEuro(*abschlag); })));
  return ok && z.Zeile("Grundbesitzwert", Feld(o, o.m_Wert[p]));
}

// Before 2007 the Erbbauzins is deducted where the valuation deducted it: in the Wohnteil of a Grundstück that has
// one, else in its Betriebswohnungen, on a sheet only as a building on land of others. A sheet has no title here:
// the section's is the Ertragswert's.
unsigned char CTORMIKBBW20WohnteilReport::Obj_Erbbaurecht(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  Zustand& zs = s_Zustand;
  const auto& grundstuecke = Split().grundstuecke;
  Zeilen z(abschnitt);
  // 5 marks the objects as done, so a page break in the closing rows does not lead back to them.
  if (zs.nErbbaurecht < 5) {
    bool ok = Objekte(zs.erbbaurecht, [&](ORMIKBBW20b& o, long nummer) {
      return Einheit([&] {
        bool gedruckt = Objektzeilen(abschnitt, o);
        const size_t i = static_cast<size_t>(nummer);
        // The valuation's list is numbered like the objects, 0 for the own one and then the
        // sheets. An object beyond its end simply gets no deduction. A yearly Erbbauzins of 1000
        // is shown as 1000 * 18.6 with 18600.
        if (gedruckt && i < grundstuecke.size() && grundstuecke[i].abgezogen) {
          gedruckt = z.Zeile("- Wert des belasteten Grundstücks") &&
                     z.Zeile("  ( jährlicher Erbbauzins " + Feld(o, o.m_Erbbauzins) + " * 18.6 )",
                             Z::Betrag(grundstuecke[i].kapitalisierterErbbauzins));
        }
        return Schliesse(abschnitt, gedruckt && z.Drucke());
      });
    });
    if (!ok) return 0;
    zs.nErbbaurecht = 5;
  }
  bool ok = Einheit([&] {
    SetObjText(abschnitt, "Titel", "Ermittlung des Grundbesitzwerts", 1);
    return Schliesse(abschnitt, z.Summe("Grundbesitzwert, gerundet", Feld(*m_pBBW20, WertDesTeils())) && z.Drucke());
  });
  if (!ok) return 0;
  // Reset only after the closing row is on paper; done earlier, a page break there would print the
  // objects again.
  zs.nErbbaurecht = 0;
  zs.erbbaurecht = {};
  return 1;
}

// The value here is the capitalised Erbbauzins of the objects alone, without rent or building
// rows. No step number is needed: when just the closing row is open, Objekte returns at once and
// that unit alone runs again.
unsigned char CTORMIKBBW20WohnteilReport::Obj_ErbbaurechtBelastet(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  SetObjText(abschnitt, "Titel", "Ermittlung des Grundbesitzwert", 1);
  const auto& grundstuecke = Split().grundstuecke;
  Zeilen z(abschnitt);
  bool ok = Objekte(s_Zustand.erbbaurechtBelastet, [&](ORMIKBBW20b& o, long nummer) {
    const size_t i = static_cast<size_t>(nummer);
    // An object without an entry in the valuation gets an empty amount, and its rows are printed
    // all the same.
    Wert kapitalisiert = i < grundstuecke.size() ? grundstuecke[i].kapitalisierterErbbauzins : std::nullopt;
    return Einheit([&] {
      bool gedruckt = z.Zeile("Jährlicher Erbbauzins", Feld(o, o.m_Erbbauzins)) &&
                      z.Zeile("* Vervielfältiger", Z::Betrag(RechtBis2008::ErbbauzinsVervielfaeltiger, 1)) &&
                      z.Summe("Ertragswert ", Z::Betrag(kapitalisiert));
      return Schliesse(abschnitt, gedruckt && z.Drucke());
    });
  });
  ok = ok && Einheit([&] {
         return Schliesse(abschnitt,
                          z.Zeile("Grundbesitzwert, gerundet", Feld(*m_pBBW20, WertDesTeils())) && z.Drucke());
       });
  if (!ok) return 0;
  s_Zustand.erbbaurechtBelastet = {};
  return 1;
}

// Gives each object a main section of its own, so a sheet's number can stand as the title. A break
// empties that main section, and the row count carries on within the same object.
bool CTORMIKBBW20WohnteilReport::ObjekteAb2007(RepObj* haupt, Objektstand& stand) {
  RepObj* abschnitt = haupt->FindObj("Abschnitt");
  return Objekte(stand, [&](ORMIKBBW20b& o, long nummer) {
    if (nummer > 0) SetObjText(haupt, "Titel", Einlageblatt(nummer), 1);
    return Einheit([&] {
      // Objektzeilen leaves its last rows unprinted, hence the Drucke before the Abschnitt is
      // closed. Without an Abschnitt the main section prints with its title only.
      bool gedruckt = !abschnitt || (Objektzeilen(abschnitt, o) && Zeilen(abschnitt).Drucke() &&
                                     Schliesse(abschnitt, true));
      return Schliesse(haupt, gedruckt);
    });
  });
}

// The closing rows of a section from 2007 under the main section's title; a row that did not fit empties the
// section for the next page.
template <class Zeilenfolge>
bool CTORMIKBBW20WohnteilReport::SchlussAb2007(RepObj* haupt, Zeilenfolge zeilen) {
  // The callback has to add its rows through the counted Zeilen it is given, or through another
  // one on the same Abschnitt, so that rows from an earlier page are passed over.
  RepObj* abschnitt = haupt->FindObj("Abschnitt");
  return Einheit([&] {
    SetObjText(haupt, "Titel", "Ermittlung des Grundbesitzwerts", 1);
    Zeilen z(abschnitt);
    if (!(zeilen(z) && z.Drucke())) {
      z.Leere();
      if (abschnitt) abschnitt->ClearObj();
      return false;
    }
    return (!abschnitt || abschnitt->PrintObj(1)) && haupt->PrintObj(1);
  });
}

unsigned char CTORMIKBBW20WohnteilReport::Obj_ErbbaurechtNeu(RepObj* haupt) {
  if (!haupt) return 1;
  Zustand& zs = s_Zustand;
  const ORMIKBBW20& r = *m_pBBW20;
  // Same two stages as in Obj_Erbbaurecht, with fields of their own in the state: below 5 the
  // objects, then the closing rows.
  if (zs.nErbbaurechtNeu < 5) {
    if (!ObjekteAb2007(haupt, zs.erbbaurechtNeu)) return 0;
    zs.nErbbaurechtNeu = 5;
  }
  bool ok = SchlussAb2007(haupt, [&](const Zeilen& z) {
    // Anteilszeile builds its own Zeilen, but the count is shared by the file, so its row takes
    // its place between these two.
    return z.Zeile("80 % davon auf das Erbbaurecht entfallend", Feld(r, r.m_ErbbaurechtAnteilErtragswert[m_Teil])) &&
           Anteilszeile(haupt->FindObj("Abschnitt"), false) && z.Summe("Grundbesitzwert", Feld(r, WertDesTeils()));
  });
  if (!ok) return 0;
  zs.nErbbaurechtNeu = 0;
  zs.erbbaurechtNeu = {};
  return 1;
}

unsigned char CTORMIKBBW20WohnteilReport::Obj_ErbbaurechtBelastetNeu(RepObj* haupt) {
  if (!haupt) return 1;
  Zustand& zs = s_Zustand;
  const ORMIKBBW20& r = *m_pBBW20;
  const int p = m_Teil;
  if (zs.nErbbaurechtBelastetNeu < 5) {
    if (!ObjekteAb2007(haupt, zs.erbbaurechtBelastetNeu)) return 0;
    zs.nErbbaurechtBelastetNeu = 5;
  }
  bool ok = SchlussAb2007(haupt, [&](const Zeilen& z) {
    bool zeilen = z.Zeile("Ertragswert / Summe der gekürzten Ausgangswerte",
                          Feld(r, r.m_ErbbaurechtAnteilErtragswert[p])) &&
                  z.Zeile(" ");
    // With land worth 150000 and an Ertragswert of 120000 both figures are shown, the second to be
    // deducted. If the land is worth no more than the Ertragswert, a single row shows the land's
    // part as 20 % of it, for 120000 that is 24000.
    if (zeilen && r.m_ErbbaurechtBodenwert[p] > r.m_ErbbaurechtErtragswert[p])
      zeilen = z.Zeile("Wert des Grund und Bodens", Feld(r, r.m_ErbbaurechtBodenwert[p])) &&
               z.Zeile("- Ertragswert", Feld(r, r.m_ErbbaurechtErtragswert[p]));
    else if (zeilen)
      zeilen = z.Zeile("20 % des Ertragswerts", Z::Betrag(Split().aufteilung.bodenwert));
    return zeilen && Anteilszeile(haupt->FindObj("Abschnitt"), true) &&
           z.Summe("Grundbesitzwert", Feld(r, r.m_ErbbaurechtGrundbesitzwert[p]));
  });
  if (!ok) return 0;
  zs.nErbbaurechtBelastetNeu = 0;
  zs.erbbaurechtBelastetNeu = {};
  return 1;
}

// The share of the building value as the valuation took it: with a claim to compensation (1) the self-determined
// share, else (16, or unanswered) the row of the remaining term. A building on land of others falls whole to its
// owner (§ 148a Abs. 1), with no share to show.
bool CTORMIKBBW20WohnteilReport::Anteilszeile(RepObj* abschnitt, bool belastet) const {
  const BewertungsschritteBis2008::ErbbaurechtTeil& s = Split();
  Zeilen z(abschnitt);
  const ORMIKBBW20& r = *m_pBBW20;
  // True without a row: the caller's sum follows directly, and the row count is not touched.
  if (s.sonderfall == Sonderfall::FremderGrund || s.sonderfall == Sonderfall::FremdesGebaeude || s.sonderfall == 0)
    return true;
  // The valuation holds the share of the Erbbaurecht; the encumbered land gets the rest, so 30 %
  // there becomes 70 % here. An unknown share is printed as unknown in the text of the row.
  Wert prozent = belastet ? WertMinus(Wert(100.0), s.anteil) : s.anteil;
  CString p = prozent ? CString(PtString(*prozent).str()) : CString(NichtBekannt);
  const double& wert = r.m_ErbbaurechtGrundbesitzwert[m_Teil];
  if (r.m_objErbbaurecht.m_Entschaedigung == JaNein::Ja) {
    CString betrag = belastet && !r.IsNichtBekannt(&wert) ? CString(StrmFmt(wert)) : Feld(r, wert);
    return z.Zeile("davon " + p + " % dem Erbbaurecht zuzurechnender selbst ermittelter Anteil am Gebäudewert ",
                   betrag);
  }
  // A right already ended has no term left.
  CString jahre = s.restlaufzeit ? Z::Zahl(std::max(*s.restlaufzeit, 0)) : CString(NichtBekannt);
  if (!belastet)
    return z.Zeile("davon " + p + " % für " + jahre + " Jahre Restlaufzeit des Erbbaurechts", Feld(r, wert));
  // Only this row shows the building part split off for the land; the others show the
  // Grundbesitzwert of the record.
  return z.Zeile("+ " + p + " % von 80 % des Ertragswerts für " + jahre + " Jahre Restlaufzeit des Erbbaurechts",
                 Z::Betrag(s.aufteilung.gebaeudewertBelastet));
}
