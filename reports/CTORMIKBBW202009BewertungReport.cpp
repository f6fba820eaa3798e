#include "reports/CTORMIKBBW202009BewertungReport.h"

#include <cmath>
#include <string>

#include "records/Ergebnisfeld.h"
#include "records/bewertung/Wirtschaftsteil2009.h"
#include "records/recht/Anlage14.h"
#include "records/recht/Anlage15a.h"
#include "records/recht/Betriebsformklassifizierung.h"
#include "records/recht/Regierungsbezirke.h"
#include "reports/Berechnungszeilen.h"

namespace {
using R = CTORMIKBBW202009BewertungReport;
using W = Wirtschaftsteil2009;
using Z = Berechnungszeilen;

R::Zustand s_Zustand;

constexpr const char* kTitel = "Anlage Bewertung des land- und forstwirtschaftlichen Vermögens\n";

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

bool NichtNull(const MapBase& r, const double& feld) { return CTORMIKLandUndForstReport::NichtNull(r, feld); }

// An area or amount with its unit, or "nicht bekannt".
CString Mit(const CString& zahl, const char* einheit) {
  return zahl == CTORMIKReport::NichtBekannt ? zahl : zahl + einheit;
}
CString Flaeche(const MapBase& r, const double& feld) { return Mit(Z::Betrag(r, feld, 4), " ha"); }
CString Euro(const CString& betrag) { return Mit(betrag, " €"); }

// A layout that lacks the object leaves its row out.
bool Drucke(RepObj* obj) { return !obj || obj->PrintObj(1); }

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

// A positive debt prints as a negative amount.
bool Verbindlichkeiten(RepObj* t5, const MapBase& r, const double& schuld) {
  CTORMIKReport::SetObjText(t5, "Spalte 1", "Verbindlichkeiten", 1);
  CTORMIKReport::SetObjText(t5, "Spalte 5", Euro(CTORMIKLandUndForstReport::Negativ(r, schuld)), 1);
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
  int zeile = (ertragsklasse * Altersklassen + altersklasse) * Baumarten + baumart;
  return kForstBesatzkapital + static_cast<size_t>(zeile);
}

// A row of the valuation's steps; none while the record was not valued (its figures are then not known).
const W::TeilErgebnis* Teil(const ORMIKBBW202009& r, W::Nutzung nutzung, size_t teil, size_t teile) {
  const W::Ergebnisse& e = r.GetWirtschaftsteilSchritte();
  const std::vector<W::TeilErgebnis>& t = e.nutzungen[nutzung].teile;
  return e.bewertet && t.size() == teile ? &t[teil] : nullptr;
}
Wert Satz(const W::TeilErgebnis* t, W::Satz W::Teil::*teil) { return t ? (t->teil.*teil).satz : Wert(); }
Wert Betrag(const W::TeilErgebnis* t, Wert W::TeilErgebnis::*teil) { return t ? t->*teil : Wert(); }

// The text of a stored index; an index outside the table has none.
template <size_t N>
const char* Text(const char* const (&texte)[N], int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < N ? texte[index] : "";
}

// A use prints when its Reingewinn or its Besatzkapital part is not zero.
template <W::Nutzung u>
bool HatWert(const ORMIKBBW202009& r) {
  return NichtNull(r, r.m_WerteNutzung[u][0]) || NichtNull(r, r.m_WerteNutzung[u][2]);
}
}  // namespace

// A use section of the dispatcher: its callback and whether the record has a value in it.
struct CTORMIKBBW202009BewertungReport::Abschnitt {
  unsigned char (CTORMIKBBW202009BewertungReport::*drucke)(RepObj*);
  bool (*gedruckt)(const ORMIKBBW202009&);
};

const CTORMIKBBW202009BewertungReport::Abschnitt CTORMIKBBW202009BewertungReport::kAbschnitte[Abschnitte] = {
    {&CTORMIKBBW202009BewertungReport::Obj_LandwirtschaftlicheNutzung, &HatWert<W::Landwirtschaft>},
    {&CTORMIKBBW202009BewertungReport::Obj_ForstwirtschaftlicheNutzung, &HatWert<W::Forst>},
};

CTORMIKBBW202009BewertungReport::CTORMIKBBW202009BewertungReport(CWnd* parent, const char* layout,
                                                                 const CTKDXProtokollInfo& info,
                                                                 PrinterInfo* printer, ORMIKStamm* stamm,
                                                                 ORMIKBBW202009* bbw202009)
    : CTORMIKLandUndForstReport(parent, layout, info, printer, stamm, kTitel, bbw202009),
      m_pBBW202009(bbw202009),
      m_Z(s_Zustand) {
  FuelleListen();
  ZustandZuruecksetzen();
}

CTORMIKBBW202009BewertungReport::~CTORMIKBBW202009BewertungReport() {
  if (m_pBBW202009) m_pBBW202009->Forget();
}

void CTORMIKBBW202009BewertungReport::ZustandZuruecksetzen() {
  m_Z = Zustand{};
  m_itFlaeche = m_listFlaechen.begin();
  m_itTier = m_listTiere.begin();
}

// The margin lines and the Anlage 14 rates as the valuation read them. A Land, Regierungsbezirk, Betriebsform or
// size outside the tables (a stored record may pair a Land with another Land's Regierungsbezirk) reads as no Land:
// no lines and rates of 0. A Betriebsform or size not known is no such index; its rates are not known.
void CTORMIKBBW202009BewertungReport::FuelleListen() {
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
  m_dReingewinn = e.anlage14.m_Reingewinn;
  m_dPachtpreis = e.anlage14.m_Pachtpreis;
  m_dBesatzkapital = e.anlage14.m_Besatzkapital;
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

// On a continuation page the Wirtschaftsteil goes on where it stopped, or the Wohn values start again; a manual
// value that goes on on the next page does not bring the Wohn values again.
bool CTORMIKBBW202009BewertungReport::Obj_Inhalt(RepObj* body) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  RepObj* haupt = body->FindObj("Hauptabschnitt");
  RepObj* abschnitt = RepObj::FindObj(haupt, "Abschnitt");
  bool ok = true;
  if (haupt) {
    SetObjText(haupt, "Titel", "Bewertung des Wirtschaftsteils gem. § 163 BewG (Reingewinn)", 1);
    if (m_Z.nSchritt < 4 && NichtNull(r, r.m_WertWirtschaftsteil)) ok = Obj_GrundbesitzwertBetriebsteil(abschnitt);
    if (ok && m_Z.nSchritt < 10) {
      m_Z.nSchritt = 4;
      if (NichtNull(r, r.m_WertWohnteil) || NichtNull(r, r.m_WertBetriebswohnungen))
        ok = Obj_GrundbesitzwertWohnen(abschnitt);
    }
    if (!haupt->PrintObj(1) || !ok) return false;
  }
  m_Z.nSchritt = 10;
  if (!NichtNull(r, r.m_GrundbesitzwertManuell) || !haupt) return true;
  return Obj_GrundbesitzwertManuell(abschnitt, r, r.m_GrundbesitzwertManuell) && haupt->PrintObj(1);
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

// Part 1 runs on every call, so a continuation page shows the head lines again and goes on with the margin lines
// where they stopped; the Reingewinn part runs on every call once part 1 finished, the Mindestwert part once the
// Reingewinn part did.
unsigned char CTORMIKBBW202009BewertungReport::Obj_LandwirtschaftlicheNutzung(RepObj* abschnitt) {
  Zustand::Landwirtschaft& zustand = m_Z.landwirtschaft;
  SetObjText(abschnitt, "Titel", "Landwirtschaftliche Nutzung", 1);
  Z z(abschnitt);
  bool r = true;
  if (Teil1Landwirtschaft(z, r)) zustand.bTeil1 = true;
  if (zustand.bTeil1) {
    r = ReingewinnLandwirtschaft(z);
    if (r) zustand.bReingewinn = true;
  }
  if (zustand.bReingewinn) r = MindestwertLandwirtschaft(z);
  bool fertig = Schliesse(abschnitt, r);
  if (fertig) zustand = Zustand::Landwirtschaft{};
  return fertig;
}

// The head lines, the margin table and, once every line printed, the farm size; true when the size lines printed.
bool CTORMIKBBW202009BewertungReport::Teil1Landwirtschaft(const Z& z, bool& r) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  if (z.HatZeile()) {
    PtString bezirk;
    rec.GetRegierungsbezirk(bezirk);
    z.Zeile("Zuständiger Regierungsbezirk: " + bezirk.str());
    z.Zeile(" ");
    z.Zeile("Ermittelte Betriebsform: " + Betriebsformtext(rec));
    r = z.Zeile(" ");
  }
  RepObj* t4 = RepObj::FindObj(z.Unterabschnitt(), "Listzeile4Sp");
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
      SetObjText(t4, "Spalte 2", Z::Betrag(satz, 0), 1);
      SetObjText(t4, "Spalte 3", Z::Betrag(m.m_Menge, stellen), 1);
      SetObjText(t4, "Spalte 4", Z::Betrag(Falls(satz.has_value(), [&] { return *satz * m.m_Menge; }), 2), 1);
      if (t4->PrintObj(1)) continue;
      t4->ClearObj();
      r = false;
      return;
    }
  };
  zeilen(m_listFlaechen, m_itFlaeche, false);
  zeilen(m_listTiere, m_itTier, true);
  if (r && z.HatSumme())
    r = z.Summe("Summe der Standarddeckungsbeiträge", Z::Betrag(rec, rec.m_SummeStandarddeckungsbeitraege, 2));
  r = z.Drucke() && r;
  if (!r || m_itTier != m_listTiere.end()) return false;

  bool summeBekannt = !rec.IsNichtBekannt(&rec.m_SummeStandarddeckungsbeitraege);
  CString ege = Z::Betrag(summeBekannt ? rec.GetWirtschaftsteilSchritte().ege : Wert(), 0);
  z.Zeile(" ");
  z.Zeile("Berechnung der Betriebsgröße = " + Z::Betrag(rec, rec.m_SummeStandarddeckungsbeitraege, 0) +
          " : 1.200 = " + ege + " EGE");
  z.Zeile(" ");
  r = z.Zeile("Betriebsgröße: " + Betriebsgroesse());
  bool fertig = r;
  r = z.Drucke() && r;
  return fertig;
}

bool CTORMIKBBW202009BewertungReport::ReingewinnLandwirtschaft(const Z& z) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  const double(&werte)[4] = rec.m_WerteNutzung[W::Landwirtschaft];
  RepObj* t5 = RepObj::FindObj(z.Unterabschnitt(), "Listzeile5Sp");
  bool r = z.Zeile("Reingewinnverfahren § 163 Abs. 3 BewG");
  if (NichtNull(rec, werte[0])) {
    if (NichtNull(rec, rec.m_EigentumsflaecheLandwirtschaft) && t5) {
      Kopf5(t5, "Wirtschaftswert");
      r = Zeile5(t5, Betriebsformtext(rec) + "\n" + Betriebsgroesse() + "\n" + Groessenklasse(),
                 Z::Betrag(m_dReingewinn, 0), Flaeche(rec, rec.m_EigentumsflaecheLandwirtschaft),
                 Euro(Z::Betrag(rec, werte[0])));
    }
    if (r && z.HatSumme()) r = z.Summe("Wirtschaftswert der landwirtschaftlichen Nutzung", Z::Betrag(rec, werte[0]));
  }
  return z.Drucke() && r;
}

bool CTORMIKBBW202009BewertungReport::MindestwertLandwirtschaft(const Z& z) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  const double(&werte)[4] = rec.m_WerteNutzung[W::Landwirtschaft];
  RepObj* t5 = RepObj::FindObj(z.Unterabschnitt(), "Listzeile5Sp");
  bool r = z.Zeile("Mindestwertverfahren §164 BewG");
  if (t5) {
    Kopf5(t5, "Mindestwert");
    CString lage = Betriebsformtext(rec) + "\n" + Groessenklasse();
    Zeile5(t5, "Pachtpreis\n" + lage, Z::Betrag(m_dPachtpreis, 0), Flaeche(rec, rec.m_EigentumsflaecheLandwirtschaft),
           Euro(Z::Betrag(rec, werte[1])));
    r = Zeile5(t5, "Besatzkapital\n" + lage, Z::Betrag(m_dBesatzkapital, 0),
               Flaeche(rec, rec.m_BesatzkapitalflaecheLandwirtschaft), Euro(Z::Betrag(rec, werte[2])));
    const double& schuld = rec.m_VerbindlichkeitenNutzung[W::Landwirtschaft];
    if (r && !m_Z.landwirtschaft.bVerbindlichkeiten && NichtNull(rec, schuld)) {
      r = Verbindlichkeiten(t5, rec, schuld);
      m_Z.landwirtschaft.bVerbindlichkeiten = r;
    }
  }
  if (r && z.HatSumme()) r = z.Summe(kMindestwertSumme, Z::Betrag(rec, werte[3]));
  return r && z.Drucke();
}

// ---- Forstwirtschaftliche Nutzung ----

// The Reingewinn part prints once and, when it does not fit, again from its start; the Mindestwert part goes on at
// the row that did not fit.
unsigned char CTORMIKBBW202009BewertungReport::Obj_ForstwirtschaftlicheNutzung(RepObj* abschnitt) {
  Zustand::Forst& zustand = m_Z.forst;
  SetObjText(abschnitt, "Titel", "Forstwirtschaftliche Nutzung", 1);
  Z z(abschnitt);
  bool r = true;
  if (!zustand.bReingewinn) {
    r = ReingewinnForst(z);
    zustand.bReingewinn = r;
  }
  if (zustand.bReingewinn) r = MindestwertForst(z);
  bool fertig = Schliesse(abschnitt, r);
  if (fertig) zustand = Zustand::Forst{};
  return fertig;
}

bool CTORMIKBBW202009BewertungReport::ReingewinnForst(const Z& z) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  const double(&werte)[4] = rec.m_WerteNutzung[W::Forst];
  RepObj* t5 = RepObj::FindObj(z.Unterabschnitt(), "Listzeile5Sp");
  bool r = z.Zeile("Reingewinnverfahren § 163 Abs. 4 BewG");
  if (NichtNull(rec, werte[0])) {
    if (NichtNull(rec, rec.m_SummeFlaecheForst) && t5) {
      Kopf5(t5, "Wirtschaftswert");
      for (int k = 0; k < Ertragsklassen; ++k)
        for (int b = 0; b < Baumarten; ++b) {
          const double& flaeche = rec.m_FlaecheBaumart[b][k][0];
          if (!NichtNull(rec, flaeche)) continue;
          const W::TeilErgebnis* t = Teil(rec, W::Forst, ForstReingewinn(b, k), kForstTeile);
          Zeile5(t5, std::string(kBaumarten[b]) + "\nErtragsklasse " + kErtragsklassen[k],
                 Z::Betrag(Satz(t, &W::Teil::reingewinn), 0), Flaeche(rec, flaeche),
                 Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::reingewinn), 2)));
        }
      const W::TeilErgebnis* t = Teil(rec, W::Forst, kForstUebrigeFlaeche, kForstTeile);
      r = Zeile5(t5, kUebrigeFlaechen, Z::Betrag(Satz(t, &W::Teil::reingewinn), 0),
                 Flaeche(rec, rec.m_FlaecheNichtwirtschaftswald),
                 Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::reingewinn), 2)));
    }
    if (r && z.HatSumme()) r = z.Summe("Wirtschaftswert der forstwirtschaftlichen Nutzung", Z::Betrag(rec, werte[0]));
  }
  return z.Drucke() && r;
}

bool CTORMIKBBW202009BewertungReport::MindestwertForst(const Z& z) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  RepObj* t5 = RepObj::FindObj(z.Unterabschnitt(), "Listzeile5Sp");
  bool r = z.Zeile("Mindestwertverfahren §164 BewG");
  if (!t5) return r;
  r = Kopf5(t5, "Mindestwert") && r;
  if (r) r = BesatzkapitalForst(t5);
  if (r && z.HatSumme()) r = z.Summe(kMindestwertSumme, Z::Betrag(rec, rec.m_WerteNutzung[W::Forst][3]));
  return z.Drucke() && r;
}

// The Besatzkapital rows from the one that did not fit last, then the übrige Flächen, Grund und Boden and the
// debts, each once per printout.
bool CTORMIKBBW202009BewertungReport::BesatzkapitalForst(RepObj* t5) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  Zustand::Forst& zustand = m_Z.forst;
  for (; zustand.nErtragsklasse < Ertragsklassen; ++zustand.nErtragsklasse, zustand.nAltersklasse = 0)
    for (; zustand.nAltersklasse < Altersklassen; ++zustand.nAltersklasse, zustand.nBaumart = 0)
      for (int b = zustand.nBaumart; b < Baumarten; ++b) {
        const int k = zustand.nErtragsklasse, a = zustand.nAltersklasse;
        const double& flaeche = rec.m_FlaecheBaumart[b][k][1 + a];
        if (!NichtNull(rec, flaeche)) continue;
        const W::TeilErgebnis* t = Teil(rec, W::Forst, ForstBesatzkapital(b, k, a), kForstTeile);
        std::string text = std::string("Besatzkapital\n") + kBaumarten[b] + " " + kErtragsklassen[k] +
                           "\nAltersklasse " + kAltersklassen[a];
        if (!Zeile5(t5, text, Z::Betrag(Satz(t, &W::Teil::besatzkapital), 2), Flaeche(rec, flaeche),
                    Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::besatzkapital), 2))))
          return false;
        zustand.nBaumart = b + 1;
      }
  if (!zustand.bUebrigeFlaechen && NichtNull(rec, rec.m_FlaecheNichtwirtschaftswaldMindestwert)) {
    const W::TeilErgebnis* t = Teil(rec, W::Forst, kForstUebrigeBesatzkapital, kForstTeile);
    zustand.bUebrigeFlaechen =
        Zeile5(t5, kUebrigeFlaechen, Z::Betrag(Satz(t, &W::Teil::besatzkapital), 2),
               Flaeche(rec, rec.m_FlaecheNichtwirtschaftswaldMindestwert),
               Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::besatzkapital), 2)));
    if (!zustand.bUebrigeFlaechen) return false;
  }
  if (!zustand.bGrundUndBoden) {
    const W::TeilErgebnis* t = Teil(rec, W::Forst, kForstGrundUndBoden, kForstTeile);
    zustand.bGrundUndBoden = Zeile5(t5, "Mindestwert Grund und Boden", Z::Betrag(Satz(t, &W::Teil::pachtpreis), 2),
                                    Flaeche(rec, rec.m_SummeFlaecheForst),
                                    Euro(Z::Betrag(rec, rec.m_WerteNutzung[W::Forst][1], 2)));
    if (!zustand.bGrundUndBoden) return false;
  }
  const double& schuld = rec.m_VerbindlichkeitenNutzung[W::Forst];
  if (!zustand.bVerbindlichkeiten && NichtNull(rec, schuld)) {
    zustand.bVerbindlichkeiten = Verbindlichkeiten(t5, rec, schuld);
    return zustand.bVerbindlichkeiten;
  }
  return true;
}

// ---- Wohnteil and Betriebswohnungen ----

// Each value not zero prints its line and the subsection; the block that did not fit prints again from its start.
unsigned char CTORMIKBBW202009BewertungReport::Obj_GrundbesitzwertWohnen(RepObj* abschnitt) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  Z z(abschnitt);
  auto zeile = [&](const char* text, const double& wert) {
    if (!z.HatZeile() || !NichtNull(rec, wert)) return true;
    bool gedruckt = z.Zeile(text, Z::Betrag(rec, wert));
    return z.Drucke() && gedruckt;
  };
  if (!zeile("Wert des Wohnteils", rec.m_WertWohnteil) ||
      !zeile("Wert der Betriebswohnungen", rec.m_WertBetriebswohnungen)) {
    if (abschnitt) abschnitt->ClearObj();
    return 0;
  }
  return Schliesse(abschnitt, true);
}
