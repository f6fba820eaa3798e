#include "reports/CTORMIKBBW202009BewertungReport.h"

#include <cmath>
#include <string>

#include "records/Ergebnisfeld.h"
#include "records/bewertung/Wirtschaftsteil2009.h"
#include "records/recht/Anlage14.h"
#include "records/recht/Anlage15a.h"
#include "records/recht/Betriebsformklassifizierung.h"
#include "records/recht/Regierungsbezirke.h"

namespace {
using R = CTORMIKBBW202009BewertungReport;
using W = Wirtschaftsteil2009;

R::Zustand s_Zustand;

// The margin lines in the order of the engine's positions: the 29 crops, Grünland, Weideland, Spargel, the animals.
constexpr const char* kMerkmale[SDBPositionen] = {
    "Weichweizen und Spelz", "Hartweizen", "Roggen", "Gerste", "Hafer", "Körnermais", "Sonstige Getreide",
    "Eiweisspflanzen", "Kartoffeln", "Zuckerrüben", "Futterhackfrüchte", "Ackerwiesen", "Grünmais",
    "Sonstige Futterpflanzen", "Sämereien", "Sonstige Ackerkulturen", "Schwarzbrache ohne Beihilfe",
    "Schwarzbrache mit Beihilfe", "Tabak", "Hopfen", "Raps", "Sonnenblumen", "Soja", "Leinsamen", "Andere Ölfrüchte",
    "Flachs", "Hanf", "Andere Textilpflanzen", "Andere Handelsgewächse",
    "Grünland", "Weideland", "Spargel",
    "Einhufer", "Mastbullen", "Aufzuchtfärsen", "Rinder unter 1 Jahr", "männliche Rinder 1 - 2 Jahre",
    "weibliche Rinder 1 - 2 Jahre", "männliche Rinder 2 Jahre und älter", "Färsen 2 Jahre und älter", "Milchkühe",
    "Sonstige Kühe", "Mutterschafe", "Sonstige Schafe", "Ziegen", "Ferkel", "Zuchtsauen", "Sonstige Schweine",
    "Masthähnchen", "Legehennen", "Sonstige Geflügel", "Mutterkaninchen"};

constexpr const char* kBetriebsformen[Betriebsformen] = {
    "Ackerbau", "Milchviehhaltung", "Futterbau", "Veredelung", "Pflanzenbau-Verbund", "Vieh-Verbund",
    "Pflanzenbau-Vieh-Verbund"};
constexpr const char* kBetriebsgroessen[Betriebsgroessen] = {"Kleinbetrieb", "Mittelbetrieb", "Großbetrieb"};
constexpr const char* kGroessenklassen[Betriebsgroessen] = {" Kleiner als 40 EGE", " Zwischen 40 und 100 EGE",
                                                            " Über 100 EGE"};

constexpr const char* kBaumarten[Baumarten] = {"Buche", "Eiche", "Fichte", "Kiefer"};
constexpr const char* kErtragsklassen[Ertragsklassen] = {"I. und besser", "II.", "III. und schlechter"};
constexpr const char* kAltersklassen[Altersklassen] = {"1 - 20",    "21 - 40",   "41 - 60",   "61 - 80",
                                                       "81 - 100",  "101 - 120", "121 - 140", "141 - 160",
                                                       "161 - 180", "über 180"};

constexpr const char* kFaktor = "18,6";
constexpr const char* kUebrigeFlaechen = "Übrige Flächen\nNichtwirtschaftswald bis 10 ha etc.";
constexpr const char* kMindestwertSumme = "Mindestwert des Wirtschaftsteils § 164 BewG";

// The text of a stored index; an index outside the table has none.
template <size_t N>
const char* Text(const char* const (&texte)[N], int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < N ? texte[index] : "";
}

// Zero only when known: a value not known is no reason to leave its lines out.
bool IstNull(const MapBase& r, const double& feld) { return !r.IsNichtBekannt(&feld) && feld == 0.0; }

CString Zahl(const Wert& w, int nachkommastellen, const char* einheit = "") {
  if (!w) return CTORMIKReport::NichtBekannt;
  return CString(StrmFmt(*w, 1, nachkommastellen).str() + einheit);
}

CString Feld(const MapBase& r, const double& feld, int nachkommastellen, const char* einheit = "") {
  return Zahl(LiesWert(r, feld), nachkommastellen, einheit);
}

Wert Negativ(const Wert& w) { return Falls(w.has_value(), [&] { return -*w; }); }

// A layout that lacks the object leaves its line out.
bool Drucke(RepObj* obj) { return !obj || obj->PrintObj(1); }

bool Textzeile(RepObj* listzeile, const CString& text) {
  CTORMIKReport::SetObjText(listzeile, "Text", text, 1);
  return Drucke(listzeile);
}

bool Summenzeile(RepObj* summe, const char* text, const CString& betrag) {
  CTORMIKReport::SetObjText(summe, "Summentext", text, 1);
  CTORMIKReport::SetObjText(summe, "Summe", betrag, 1);
  return Drucke(summe);
}

// The head row of a five-column table; the value column is "Wirtschaftswert" or "Mindestwert".
bool Kopf5(RepObj* t5, const char* wertspalte) {
  const char* koepfe[] = {"Nutzungsart", "Wert €/ha", "Jeweilige Eigentumsfläche", "Kapitalisierungs-\nfaktor",
                          wertspalte};
  for (int i = 0; i < 5; ++i)
    CTORMIKReport::SetObjText(t5, ("Spalte " + std::to_string(i + 1) + " fett").c_str(), koepfe[i], 1);
  return Drucke(t5);
}

// A row: text, rate per ha, area, the capitalisation factor, amount.
bool Zeile5(RepObj* t5, const CString& text, const CString& satz, const CString& flaeche, const CString& betrag) {
  CTORMIKReport::SetObjText(t5, "Spalte 1", text, 1);
  CTORMIKReport::SetObjText(t5, "Spalte 2", satz, 1);
  CTORMIKReport::SetObjText(t5, "Spalte 3", flaeche, 1);
  CTORMIKReport::SetObjText(t5, "Spalte 4", kFaktor, 1);
  CTORMIKReport::SetObjText(t5, "Spalte 5", betrag, 1);
  return Drucke(t5);
}

bool Verbindlichkeiten(RepObj* t5, const MapBase& r, const double& schuld) {
  CTORMIKReport::SetObjText(t5, "Spalte 1", "Verbindlichkeiten", 1);
  CTORMIKReport::SetObjText(t5, "Spalte 5", Zahl(Negativ(LiesWert(r, schuld)), 0, " €"), 1);
  return Drucke(t5);
}

// A section closes with its own print once all of it printed; else it is emptied for the next page.
bool Schliesse(RepObj* abschnitt, bool r) {
  if (!abschnitt) return r;
  if (abschnitt->PrintObj(1) && r) return true;
  abschnitt->ClearObj();
  return false;
}

// The forest rows of the valuation, in the order the engine values them: Reingewinn by Ertragsklasse and Baumart,
// the übrige Fläche; Besatzkapital by Ertragsklasse, Altersklasse and Baumart, the übrige Fläche; Grund und Boden.
constexpr size_t kForstUebrigeFlaeche = Ertragsklassen * Baumarten;
constexpr size_t kForstBesatzkapital = kForstUebrigeFlaeche + 1;
constexpr size_t kForstUebrigeBesatzkapital = kForstBesatzkapital + Ertragsklassen * Altersklassen * Baumarten;
constexpr size_t kForstGrundUndBoden = kForstUebrigeBesatzkapital + 1;
constexpr size_t kForstTeile = kForstGrundUndBoden + 1;

size_t ForstReingewinn(int baumart, int ertragsklasse) {
  return static_cast<size_t>(ertragsklasse * Baumarten + baumart);
}
size_t ForstBesatzkapital(int baumart, int ertragsklasse, int altersklasse) {
  return kForstBesatzkapital + static_cast<size_t>((ertragsklasse * Altersklassen + altersklasse) * Baumarten + baumart);
}

// A row of the valuation's steps; none while the record was not valued (the figures are then not known).
const W::TeilErgebnis* Teil(const ORMIKBBW202009& r, W::Nutzung nutzung, size_t teil, size_t teile) {
  const W::Ergebnisse& e = r.GetWirtschaftsteilSchritte();
  const std::vector<W::TeilErgebnis>& t = e.nutzungen[nutzung].teile;
  return e.bewertet && t.size() == teile ? &t[teil] : nullptr;
}
Wert Satz(const W::TeilErgebnis* t, W::Satz W::Teil::*teil) { return t ? (t->teil.*teil).satz : Wert(); }
Wert Betrag(const W::TeilErgebnis* t, Wert W::TeilErgebnis::*teil) { return t ? t->*teil : Wert(); }
}  // namespace

// The use sections in print order: the callback and whether the record has a value in it.
struct CTORMIKBBW202009BewertungReport::Abschnitt {
  unsigned char (CTORMIKBBW202009BewertungReport::*drucke)(RepObj*);
  bool (*gedruckt)(const ORMIKBBW202009&);
};

namespace {
// A use prints when its Reingewinn or its Besatzkapital part is not zero.
template <W::Nutzung u>
bool HatWert(const ORMIKBBW202009& r) {
  return !IstNull(r, r.m_WerteNutzung[u][0]) || !IstNull(r, r.m_WerteNutzung[u][2]);
}
}  // namespace

const CTORMIKBBW202009BewertungReport::Abschnitt CTORMIKBBW202009BewertungReport::kAbschnitte[Abschnitte] = {
    {&CTORMIKBBW202009BewertungReport::Obj_LandwirtschaftlicheNutzung, &HatWert<W::Landwirtschaft>},
    {&CTORMIKBBW202009BewertungReport::Obj_ForstwirtschaftlicheNutzung, &HatWert<W::Forst>},
};

CTORMIKBBW202009BewertungReport::CTORMIKBBW202009BewertungReport(CWnd* parent, const char* layout,
                                                                 const CTKDXProtokollInfo& info,
                                                                 PrinterInfo* printer, ORMIKStamm* stamm,
                                                                 ORMIKBBW202009* bbw202009)
    : CTORMIKReport(parent, printer, stamm), m_pBBW202009(bbw202009), m_Z(s_Zustand) {
  // A printout that was ended early must not make this one start in the middle.
  m_Z = Zustand{};
  InitReport(layout, info);
  FuelleListen();
}

CTORMIKBBW202009BewertungReport::~CTORMIKBBW202009BewertungReport() {
  if (m_pBBW202009) m_pBBW202009->Forget();
}

const ORMIKBBW1* CTORMIKBBW202009BewertungReport::GetFeststellung() const {
  return m_pBBW202009 ? &m_pBBW202009->m_objBBW1 : nullptr;
}

CString CTORMIKBBW202009BewertungReport::GetTitelText() const {
  std::string t = "Anlage Bewertung des land- und forstwirtschaftlichen Vermögens\n";
  if (!m_pBBW202009) return t;
  const ORMIKBBW202009& r = *m_pBBW202009;
  if (!r.m_Plz.IsEmpty()) t += r.m_Plz.str() + " ";
  if (!r.m_Ort.IsEmpty()) t += r.m_Ort.str();
  if (!r.m_Strasse.IsEmpty()) t += ", " + r.m_Strasse.str();
  if (!r.m_Hausnummer.IsEmpty()) t += " " + r.m_Hausnummer.str();
  return t;
}

void CTORMIKBBW202009BewertungReport::FillListKopfFuss(trListKopfFussInfo& info) {
  FuelleKopfFuss(info, {m_pStamm, GetFeststellung()});
}

bool CTORMIKBBW202009BewertungReport::PgPaint() {
  PrintRahmen();
  Obj_Body(FindObj("Body"));
  PrintPage(0, 0);
  return false;
}

// The margin lines and the Anlage 14 rates as the valuation read them. A Land, Regierungsbezirk, Betriebsform or
// size outside the tables (a stored record may pair a Land with another Land's Regierungsbezirk) reads as no Land:
// no lines and rates of 0. A Betriebsform or size not known is in no table yet, and its rates are not known.
void CTORMIKBBW202009BewertungReport::FuelleListen() {
  m_itFlaeche = m_listFlaechen.begin();
  m_itTier = m_listTiere.begin();
  if (!m_pBBW202009) return;
  const ORMIKBBW202009& r = *m_pBBW202009;
  auto imBereich = [&r](const int32_t& index, int anzahl) {
    return r.IsNichtBekannt(&index) || (index >= 0 && index < anzahl);
  };
  if (r.m_Bundesland < 1 || r.m_Bundesland > 16 || !Regierungsbezirk(r.m_Bundesland, r.m_Regierungsbezirk) ||
      !imBereich(r.m_Betriebsform, Betriebsformen) || !imBereich(r.m_Betriebsgroesse, Betriebsgroessen))
    return;
  const W::Ergebnisse& e = r.GetWirtschaftsteilSchritte();
  for (const W::Deckungsbeitrag& d : e.deckungsbeitraege) {
    if (d.position >= SDBPositionen) continue;
    PrintMerkmal m(kMerkmale[d.position], d.menge.value_or(0.0), d.satz.value_or(0), d.satz.has_value());
    (d.position < SDBPositionTiere ? m_listFlaechen : m_listTiere).push_back(std::move(m));
  }
  m_itFlaeche = m_listFlaechen.begin();
  m_itTier = m_listTiere.begin();
  m_dReingewinn = e.anlage14.m_Reingewinn;
  m_dPachtpreis = e.anlage14.m_Pachtpreis;
  m_dBesatzkapital = e.anlage14.m_Besatzkapital;
}

CString CTORMIKBBW202009BewertungReport::Betriebsform() const {
  if (m_pBBW202009->IsNichtBekannt(&m_pBBW202009->m_Betriebsform)) return NichtBekannt;
  return Text(kBetriebsformen, m_pBBW202009->m_Betriebsform);
}

CString CTORMIKBBW202009BewertungReport::Betriebsgroesse() const {
  if (m_pBBW202009->IsNichtBekannt(&m_pBBW202009->m_Betriebsgroesse)) return NichtBekannt;
  return Text(kBetriebsgroessen, m_pBBW202009->m_Betriebsgroesse);
}

CString CTORMIKBBW202009BewertungReport::Groessenklasse() const {
  if (m_pBBW202009->IsNichtBekannt(&m_pBBW202009->m_Betriebsgroesse)) return NichtBekannt;
  return Text(kGroessenklassen, m_pBBW202009->m_Betriebsgroesse);
}

// ---- Body ----

unsigned char CTORMIKBBW202009BewertungReport::Obj_Body(RepObj* body) {
  if (!body) return 1;
  Arrange(body, 1);
  PrintTitel(body);
  if (!m_pBBW202009) return body->PrintObj(1);
  const ORMIKBBW202009& r = *m_pBBW202009;
  RepObj* haupt = body->FindObj("Hauptabschnitt");
  RepObj* abschnitt = RepObj::FindObj(haupt, "Abschnitt");
  bool ok = true;
  if (haupt) {
    SetObjText(haupt, "Titel", "Bewertung des Wirtschaftsteils gem. § 163 BewG (Reingewinn)", 1);
    if (m_Z.nSchritt < 4 && !IstNull(r, r.m_WertWirtschaftsteil)) ok = Obj_GrundbesitzwertBetriebsteil(abschnitt);
    // A manual value that goes on on the next page does not bring the Wohn values again.
    if (ok && m_Z.nSchritt < 10) {
      m_Z.nSchritt = 4;
      if (!IstNull(r, r.m_WertWohnteil) || !IstNull(r, r.m_WertBetriebswohnungen))
        ok = Obj_GrundbesitzwertWohnen(abschnitt);
    }
    if (!haupt->PrintObj(1) || !ok) {
      body->PrintObj(1);
      return 0;
    }
  }
  m_Z.nSchritt = 10;
  if (!IstNull(r, r.m_GrundbesitzwertManuell) && haupt) ok = Obj_GrundbesitzwertManuell(abschnitt) && haupt->PrintObj(1);
  if (!body->PrintObj(1) || !ok) return 0;
  // Finished: a second run of the same object prints the same pages.
  m_Z.nSchritt = 0;
  m_itFlaeche = m_listFlaechen.begin();
  m_itTier = m_listTiere.begin();
  return 1;
}

// The use sections in order; a finished one is not printed again on the next page, the one that did not fit goes
// on from its own state, and none after it is tried.
unsigned char CTORMIKBBW202009BewertungReport::Obj_GrundbesitzwertBetriebsteil(RepObj* abschnitt) {
  for (int i = 0; i < Abschnitte; ++i) {
    if (m_Z.bErledigt[i]) continue;
    const Abschnitt& a = kAbschnitte[i];
    if (a.gedruckt(*m_pBBW202009) && !(this->*a.drucke)(abschnitt)) return 0;
    m_Z.bErledigt[i] = true;
  }
  for (bool& erledigt : m_Z.bErledigt) erledigt = false;
  return 1;
}

// ---- Landwirtschaftliche Nutzung ----

// ---- Landwirtschaftliche Nutzung ----

// Part 1 runs on every call, so a continuation page shows the head lines again and goes on with the margin lines
// where they stopped; part 2 runs on every call once part 1 finished, part 3 once part 2 did.
unsigned char CTORMIKBBW202009BewertungReport::Obj_LandwirtschaftlicheNutzung(RepObj* abschnitt) {
  Zustand::Landwirtschaft& z = m_Z.landwirtschaft;
  SetObjText(abschnitt, "Titel", "Landwirtschaftliche Nutzung", 1);
  RepObj* unter = RepObj::FindObj(abschnitt, "Unterabschnitt");
  bool r = true;
  if (Teil1Landwirtschaft(unter, r)) z.bTeil1 = true;
  if (z.bTeil1) {
    r = ReingewinnLandwirtschaft(unter);
    if (r) z.bReingewinn = true;
  }
  if (z.bReingewinn) r = MindestwertLandwirtschaft(unter);
  bool fertig = Schliesse(abschnitt, r);
  if (fertig) z = Zustand::Landwirtschaft{};
  return fertig;
}

// The head lines, the margin table and, once every line printed, the farm size; true when the size lines printed.
bool CTORMIKBBW202009BewertungReport::Teil1Landwirtschaft(RepObj* unter, bool& r) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  RepObj* liste = RepObj::FindObj(unter, "Listzeile");
  if (liste) {
    PtString bezirk;
    rec.GetRegierungsbezirk(bezirk);
    Textzeile(liste, "Zuständiger Regierungsbezirk: " + bezirk.str());
    Textzeile(liste, " ");
    Textzeile(liste, "Ermittelte Betriebsform: " + Betriebsform().str());
    r = Textzeile(liste, " ");
  }
  RepObj* t4 = RepObj::FindObj(unter, "Listzeile4Sp");
  if (!t4) return false;
  if (m_itFlaeche != m_listFlaechen.end() || m_itTier != m_listTiere.end()) {
    SetObjText(t4, "Spalte 1 fett", "Art der bewirtschafteten Fläche\nTiere", 1);
    SetObjText(t4, "Spalte 2 fett", "Standarddeckungs-\nbeiträge nach EU-Typologie", 1);
    SetObjText(t4, "Spalte 3 fett", "Fläche des Betriebs\nAnzahl der Tiere", 1);
    SetObjText(t4, "Spalte 4 fett", "Standarddeckungs-\nbeiträge des Betriebs", 1);
    r = t4->PrintObj(1);
  }
  // The lines stop at the first that does not fit, so that none prints out of order.
  auto zeilen = [&](const std::vector<PrintMerkmal>& liste, std::vector<PrintMerkmal>::const_iterator& it,
                    bool tiere) {
    for (; r && it != liste.end(); ++it) {
      const PrintMerkmal& m = *it;
      int stellen = !tiere ? 4 : m.m_Menge - std::floor(m.m_Menge) < 0.001 ? 0 : 2;
      Wert satz = m.m_bBekannt ? Wert(m.m_Deckungsbeitrag) : Wert();
      SetObjText(t4, "Spalte 1", m.m_Text, 1);
      SetObjText(t4, "Spalte 2", Zahl(satz, 0), 1);
      SetObjText(t4, "Spalte 3", StrmFmt(m.m_Menge, 1, stellen), 1);
      SetObjText(t4, "Spalte 4", Zahl(Falls(satz.has_value(), [&] { return *satz * m.m_Menge; }), 2), 1);
      if (!t4->PrintObj(1)) {
        t4->ClearObj();
        r = false;
      }
      if (!r) return;
    }
  };
  zeilen(m_listFlaechen, m_itFlaeche, false);
  zeilen(m_listTiere, m_itTier, true);
  RepObj* summe = RepObj::FindObj(unter, "Summenzeile");
  if (r && summe)
    r = Summenzeile(summe, "Summe der Standarddeckungsbeiträge", Feld(rec, rec.m_SummeStandarddeckungsbeitraege, 2));
  if (unter) r = unter->PrintObj(1) && r;
  if (!r || m_itTier != m_listTiere.end()) return false;

  CString summeDB = Feld(rec, rec.m_SummeStandarddeckungsbeitraege, 0);
  CString ege = rec.IsNichtBekannt(&rec.m_SummeStandarddeckungsbeitraege)
                    ? CString(NichtBekannt)
                    : Zahl(rec.GetWirtschaftsteilSchritte().ege, 0);
  Textzeile(liste, " ");
  Textzeile(liste, "Berechnung der Betriebsgröße = " + summeDB.str() + " : 1.200 = " + ege.str() + " EGE");
  Textzeile(liste, " ");
  r = Textzeile(liste, "Betriebsgröße: " + Betriebsgroesse().str());
  bool fertig = r;
  if (unter) r = unter->PrintObj(1) && r;
  return fertig;
}

bool CTORMIKBBW202009BewertungReport::ReingewinnLandwirtschaft(RepObj* unter) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  const double(&werte)[4] = rec.m_WerteNutzung[W::Landwirtschaft];
  RepObj* t5 = RepObj::FindObj(unter, "Listzeile5Sp");
  RepObj* summe = RepObj::FindObj(unter, "Summenzeile");
  bool r = Textzeile(RepObj::FindObj(unter, "Listzeile"), "Reingewinnverfahren § 163 Abs. 3 BewG");
  if (!IstNull(rec, werte[0])) {
    if (!IstNull(rec, rec.m_EigentumsflaecheLandwirtschaft) && t5) {
      Kopf5(t5, "Wirtschaftswert");
      r = Zeile5(t5, Betriebsform() + "\n" + Betriebsgroesse() + "\n" + Groessenklasse(), Zahl(m_dReingewinn, 0),
                 Feld(rec, rec.m_EigentumsflaecheLandwirtschaft, 4, " ha"), Feld(rec, werte[0], 0, " €"));
    }
    if (r && summe)
      r = Summenzeile(summe, "Wirtschaftswert der landwirtschaftlichen Nutzung", Feld(rec, werte[0], 0));
  }
  if (unter) r = unter->PrintObj(1) && r;
  return r;
}

bool CTORMIKBBW202009BewertungReport::MindestwertLandwirtschaft(RepObj* unter) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  const double(&werte)[4] = rec.m_WerteNutzung[W::Landwirtschaft];
  RepObj* t5 = RepObj::FindObj(unter, "Listzeile5Sp");
  RepObj* summe = RepObj::FindObj(unter, "Summenzeile");
  bool r = Textzeile(RepObj::FindObj(unter, "Listzeile"), "Mindestwertverfahren §164 BewG");
  if (t5) {
    Kopf5(t5, "Mindestwert");
    CString lage = Betriebsform() + "\n" + Groessenklasse();
    Zeile5(t5, "Pachtpreis\n" + lage, Zahl(m_dPachtpreis, 0),
           Feld(rec, rec.m_EigentumsflaecheLandwirtschaft, 4, " ha"), Feld(rec, werte[1], 0, " €"));
    r = Zeile5(t5, "Besatzkapital\n" + lage, Zahl(m_dBesatzkapital, 0),
               Feld(rec, rec.m_BesatzkapitalflaecheLandwirtschaft, 4, " ha"), Feld(rec, werte[2], 0, " €"));
    const double& schuld = rec.m_VerbindlichkeitenNutzung[W::Landwirtschaft];
    if (r && !m_Z.landwirtschaft.bVerbindlichkeiten && !IstNull(rec, schuld)) {
      r = Verbindlichkeiten(t5, rec, schuld);
      if (r) m_Z.landwirtschaft.bVerbindlichkeiten = true;
    }
  }
  if (r && summe) r = Summenzeile(summe, kMindestwertSumme, Feld(rec, werte[3], 0));
  if (unter && r) r = unter->PrintObj(1);
  return r;
}

// ---- Forstwirtschaftliche Nutzung ----

unsigned char CTORMIKBBW202009BewertungReport::Obj_ForstwirtschaftlicheNutzung(RepObj* abschnitt) {
  Zustand::Forst& z = m_Z.forst;
  SetObjText(abschnitt, "Titel", "Forstwirtschaftliche Nutzung", 1);
  RepObj* unter = RepObj::FindObj(abschnitt, "Unterabschnitt");
  bool r = true;
  if (!z.bReingewinn) {
    r = ReingewinnForst(unter);
    if (r) z.bReingewinn = true;
  }
  if (z.bReingewinn) r = MindestwertForst(unter);
  bool fertig = Schliesse(abschnitt, r);
  if (fertig) z = Zustand::Forst{};
  return fertig;
}

bool CTORMIKBBW202009BewertungReport::ReingewinnForst(RepObj* unter) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  const double(&werte)[4] = rec.m_WerteNutzung[W::Forst];
  RepObj* t5 = RepObj::FindObj(unter, "Listzeile5Sp");
  RepObj* summe = RepObj::FindObj(unter, "Summenzeile");
  bool r = Textzeile(RepObj::FindObj(unter, "Listzeile"), "Reingewinnverfahren § 163 Abs. 4 BewG");
  if (!IstNull(rec, werte[0])) {
    if (!IstNull(rec, rec.m_SummeFlaecheForst) && t5) {
      Kopf5(t5, "Wirtschaftswert");
      for (int k = 0; k < Ertragsklassen; ++k)
        for (int b = 0; b < Baumarten; ++b) {
          const double& flaeche = rec.m_FlaecheBaumart[b][k][0];
          if (IstNull(rec, flaeche)) continue;
          const W::TeilErgebnis* t = Teil(rec, W::Forst, ForstReingewinn(b, k), kForstTeile);
          Zeile5(t5, std::string(kBaumarten[b]) + "\nErtragsklasse " + kErtragsklassen[k],
                 Zahl(Satz(t, &W::Teil::reingewinn), 0), Feld(rec, flaeche, 4, " ha"),
                 Zahl(Betrag(t, &W::TeilErgebnis::reingewinn), 2, " €"));
        }
      const W::TeilErgebnis* t = Teil(rec, W::Forst, kForstUebrigeFlaeche, kForstTeile);
      r = Zeile5(t5, kUebrigeFlaechen, Zahl(Satz(t, &W::Teil::reingewinn), 0),
                 Feld(rec, rec.m_FlaecheNichtwirtschaftswald, 4, " ha"),
                 Zahl(Betrag(t, &W::TeilErgebnis::reingewinn), 2, " €"));
    }
    if (r && summe)
      r = Summenzeile(summe, "Wirtschaftswert der forstwirtschaftlichen Nutzung", Feld(rec, werte[0], 0));
  }
  if (unter) r = unter->PrintObj(1) && r;
  return r;
}

bool CTORMIKBBW202009BewertungReport::MindestwertForst(RepObj* unter) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  RepObj* t5 = RepObj::FindObj(unter, "Listzeile5Sp");
  RepObj* summe = RepObj::FindObj(unter, "Summenzeile");
  bool r = Textzeile(RepObj::FindObj(unter, "Listzeile"), "Mindestwertverfahren §164 BewG");
  if (!t5) return r;
  r = Kopf5(t5, "Mindestwert") && r;
  if (r) r = BesatzkapitalForst(t5);
  if (r && summe) r = Summenzeile(summe, kMindestwertSumme, Feld(rec, rec.m_WerteNutzung[W::Forst][3], 0));
  if (unter) r = unter->PrintObj(1) && r;
  return r;
}

// The Besatzkapital rows from the one that did not fit last, then the übrige Flächen, Grund und Boden and the
// debts, each once per printout.
bool CTORMIKBBW202009BewertungReport::BesatzkapitalForst(RepObj* t5) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  Zustand::Forst& z = m_Z.forst;
  for (; z.nErtragsklasse < Ertragsklassen; ++z.nErtragsklasse, z.nAltersklasse = 0)
    for (; z.nAltersklasse < Altersklassen; ++z.nAltersklasse, z.nBaumart = 0)
      for (int b = z.nBaumart; b < Baumarten; ++b) {
        const int k = z.nErtragsklasse, a = z.nAltersklasse;
        const double& flaeche = rec.m_FlaecheBaumart[b][k][1 + a];
        if (IstNull(rec, flaeche)) continue;
        const W::TeilErgebnis* t = Teil(rec, W::Forst, ForstBesatzkapital(b, k, a), kForstTeile);
        std::string text = std::string("Besatzkapital\n") + kBaumarten[b] + " " + kErtragsklassen[k] +
                           "\nAltersklasse " + kAltersklassen[a];
        if (!Zeile5(t5, text, Zahl(Satz(t, &W::Teil::besatzkapital), 2), Feld(rec, flaeche, 4, " ha"),
                    Zahl(Betrag(t, &W::TeilErgebnis::besatzkapital), 2, " €")))
          return false;
        z.nBaumart = b + 1;
      }
  bool r = true;
  if (!z.bUebrigeFlaechen && !IstNull(rec, rec.m_FlaecheNichtwirtschaftswaldMindestwert)) {
    const W::TeilErgebnis* t = Teil(rec, W::Forst, kForstUebrigeBesatzkapital, kForstTeile);
    r = Zeile5(t5, kUebrigeFlaechen, Zahl(Satz(t, &W::Teil::besatzkapital), 2),
               Feld(rec, rec.m_FlaecheNichtwirtschaftswaldMindestwert, 4, " ha"),
               Zahl(Betrag(t, &W::TeilErgebnis::besatzkapital), 2, " €"));
    z.bUebrigeFlaechen = r;
  }
  if (!r) return false;
  if (!z.bGrundUndBoden) {
    const W::TeilErgebnis* t = Teil(rec, W::Forst, kForstGrundUndBoden, kForstTeile);
    r = Zeile5(t5, "Mindestwert Grund und Boden", Zahl(Satz(t, &W::Teil::pachtpreis), 2),
               Feld(rec, rec.m_SummeFlaecheForst, 4, " ha"), Feld(rec, rec.m_WerteNutzung[W::Forst][1], 2, " €"));
    z.bGrundUndBoden = r;
  }
  const double& schuld = rec.m_VerbindlichkeitenNutzung[W::Forst];
  if (r && !z.bVerbindlichkeiten && !IstNull(rec, schuld)) {
    r = Verbindlichkeiten(t5, rec, schuld);
    z.bVerbindlichkeiten = r;
  }
  return r;
}

// ---- Wohnteil, Betriebswohnungen, the self-determined value ----

unsigned char CTORMIKBBW202009BewertungReport::Obj_GrundbesitzwertWohnen(RepObj* abschnitt) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  RepObj* unter = RepObj::FindObj(abschnitt, "Unterabschnitt");
  RepObj* liste = RepObj::FindObj(unter, "Listzeile");
  auto zeile = [&](const char* text, const double& wert) {
    if (!liste || IstNull(rec, wert)) return true;
    SetObjText(liste, "Text", text, 1);
    SetObjText(liste, "Wert", Feld(rec, wert, 0), 1);
    bool gedruckt = liste->PrintObj(1);
    return unter->PrintObj(1) && gedruckt;
  };
  if (!zeile("Wert des Wohnteils", rec.m_WertWohnteil) ||
      !zeile("Wert der Betriebswohnungen", rec.m_WertBetriebswohnungen)) {
    if (abschnitt) abschnitt->ClearObj();
    return 0;
  }
  return Schliesse(abschnitt, true);
}

unsigned char CTORMIKBBW202009BewertungReport::Obj_GrundbesitzwertManuell(RepObj* abschnitt) {
  SetObjText(abschnitt, "Titel", "Selbstermittelter Grundbesitzwert", 1);
  RepObj* unter = RepObj::FindObj(abschnitt, "Unterabschnitt");
  RepObj* liste = RepObj::FindObj(unter, "Listzeile");
  SetObjText(liste, "Text", "Grundbesitzwert", 1);
  SetObjText(liste, "Wert", Feld(*m_pBBW202009, m_pBBW202009->m_GrundbesitzwertManuell, 0), 1);
  if (!Drucke(liste) || !Drucke(unter)) {
    if (abschnitt) abschnitt->ClearObj();
    return 0;
  }
  return Schliesse(abschnitt, true);
}
