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

// The head row of a five-column table.
bool Kopf(RepObj* t5, const char* const* koepfe) {
  for (int i = 0; i < 5; ++i)
    CTORMIKReport::SetObjText(t5, ("Spalte " + std::to_string(i + 1) + " fett").c_str(), koepfe[i], 1);
  return Drucke(t5);
}
constexpr const char* kKopfWirtschaftswert[5] = {"Nutzungsart", "Wert €/ha", "Jeweilige Eigentumsfläche",
                                                 "Kapitalisierungs-\nfaktor", "Wirtschaftswert"};
constexpr const char* kKopfMindestwert[5] = {"Nutzungsart", "Wert €/ha", "Jeweilige Eigentumsfläche",
                                             "Kapitalisierungs-\nfaktor", "Mindestwert"};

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
const W::TeilErgebnis* Teil(const ORMIKBBW202009& r, const W::NutzungErgebnis& n, size_t teil, size_t teile) {
  return r.GetWirtschaftsteilSchritte().bewertet && n.teile.size() == teile ? &n.teile[teil] : nullptr;
}
const W::TeilErgebnis* Teil(const ORMIKBBW202009& r, W::Nutzung nutzung, size_t teil, size_t teile) {
  return Teil(r, r.GetWirtschaftsteilSchritte().nutzungen[nutzung], teil, teile);
}
Wert Satz(const W::TeilErgebnis* t, W::Satz W::Teil::*teil) { return t ? (t->teil.*teil).satz : Wert(); }
Wert Betrag(const W::TeilErgebnis* t, Wert W::TeilErgebnis::*teil) { return t ? t->*teil : Wert(); }

// The text of a stored index; an index outside the table has none.
template <size_t N>
const char* Text(const char* const (&texte)[N], int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < N ? texte[index] : "";
}

// The Reingewinn part of the landwirtschaftliche and the forest use: its method line; unless the use's Reingewinn is
// 0, its table (head and the rows `zeilen`(row) prints, the last deciding) where it has an area, and its total;
// then the subsection.
template <class Zeilen>
bool Reingewinnteil(const Z& z, const ORMIKBBW202009& rec, const char* methode, const double& wert,
                    const double& flaeche, const char* summentext, Zeilen zeilen) {
  RepObj* t5 = RepObj::FindObj(z.Unterabschnitt(), "Listzeile5Sp");
  bool r = z.Zeile(methode);
  if (NichtNull(rec, wert)) {
    if (NichtNull(rec, flaeche) && t5) {
      Kopf(t5, kKopfWirtschaftswert);
      r = zeilen(t5);
    }
    if (r && z.HatSumme()) r = z.Summe(summentext, Z::Betrag(rec, wert));
  }
  return z.Drucke() && r;
}

// A use prints when its Reingewinn or its Besatzkapital part is not zero.
template <W::Nutzung u>
bool HatWert(const ORMIKBBW202009& r) {
  return NichtNull(r, r.m_WerteNutzung[u][0]) || NichtNull(r, r.m_WerteNutzung[u][2]);
}
bool HatWirtschaftsgueter(const ORMIKBBW202009& r) {
  for (const double& f : r.m_FlaecheSonstigeWirtschaftsgueter)
    if (NichtNull(r, f)) return true;
  return false;
}

// ---- The uses of two tables ----

// A row of a table of a use; one whose condition does not hold is passed over.
struct Reihe {
  bool drucken;
  CString text, satz, flaeche, betrag;
};

// What a use of two tables prints, Reingewinn and Mindestwert: its texts and the heads of its tables.
struct Tabellenart {
  const char* titel;
  const char* reingewinnverfahren;
  const char* wirtschaftswert;
  const char* mindestwertverfahren;
  const char* const* kopf1;  // the five column heads of each table
  const char* const* kopf2;
};
// Its rows and totals from the record and the steps of its valuation.
struct Tabelleninhalt {
  bool reingewinn;  // table 1 has its head, rows and total, else only its heading
  bool flaeche;     // ... and of those its head and rows
  std::vector<Reihe> reihen1, reihen2;
  CString summe1, summe2;
  const double& verbindlichkeiten;
};

// The rows after the one numbered `position` (from 1), each whose condition holds; a row printed becomes the
// position. False at the first that does not fit.
bool Reihen(RepObj* t5, const std::vector<Reihe>& reihen, int& position) {
  for (size_t i = static_cast<size_t>(position); i < reihen.size(); ++i) {
    const Reihe& r = reihen[i];
    if (!r.drucken) continue;
    if (!Zeile5(t5, r.text, r.satz, r.flaeche, r.betrag)) return false;
    position = static_cast<int>(i) + 1;
  }
  return true;
}

// The section of a use of two tables. Each call prints the heading and column head of the table it works on, so a
// table that goes on on a new page starts with them; rows printed before are not printed again, nor a finished
// table 1, nor a Verbindlichkeiten line that printed.
bool DruckeTabellen(RepObj* abschnitt, const MapBase& rec, const Tabellenart& art, const Tabelleninhalt& in,
                    R::Zustand::Tabellen& zustand) {
  CTORMIKReport::SetObjText(abschnitt, "Titel", art.titel, 1);
  Z z(abschnitt);
  RepObj* t5 = RepObj::FindObj(z.Unterabschnitt(), "Listzeile5Sp");
  bool ok = true;
  if (!zustand.bTabelle1) {
    ok = z.Zeile(art.reingewinnverfahren);
    if (in.reingewinn) {
      if (in.flaeche && t5) {
        ok = Kopf(t5, art.kopf1);
        if (ok) ok = Reihen(t5, in.reihen1, zustand.nZeile1);
      }
      if (ok && z.HatSumme()) ok = z.Summe(art.wirtschaftswert, in.summe1);
    }
    ok = z.Drucke() && ok;
    if (ok) {
      zustand.bTabelle1 = true;
      zustand.nZeile1 = 0;
    }
  }
  if (zustand.bTabelle1) {
    ok = z.Zeile(art.mindestwertverfahren) && ok;
    if (t5) {
      ok = Kopf(t5, art.kopf2) && ok;
      if (ok) ok = Reihen(t5, in.reihen2, zustand.nZeile2);
      if (ok && !zustand.bVerbindlichkeiten && NichtNull(rec, in.verbindlichkeiten)) {
        ok = Verbindlichkeiten(t5, rec, in.verbindlichkeiten);
        zustand.bVerbindlichkeiten = ok;
      }
    }
    if (ok && z.HatSumme()) ok = z.Summe(kMindestwertSumme, in.summe2);
    ok = z.Drucke() && ok;
    if (ok) zustand.nZeile2 = 0;
  }
  if (!Schliesse(abschnitt, ok)) return false;
  zustand = R::Zustand::Tabellen{};
  return true;
}

// The rows of a use whose kinds each have an owned area and a Besatzkapital area at the rates of the valuation:
// table 1 a Reingewinn row per kind with an owned area, table 2 its Pachtpreis and its Besatzkapital row where it
// has a Besatzkapital area (the Pachtpreis row shows the owned area).
template <size_t N>
void ArtenReihen(const ORMIKBBW202009& rec, W::Nutzung nutzung, const char* const (&texte)[N],
                 const double (&eigentum)[N], const double (&besatz)[N], Tabelleninhalt& in) {
  for (size_t k = 0; k < N; ++k) {
    const W::TeilErgebnis* t = Teil(rec, nutzung, k, N);
    bool mitBesatz = NichtNull(rec, besatz[k]);
    in.reihen1.push_back({NichtNull(rec, eigentum[k]), texte[k], Z::Betrag(Satz(t, &W::Teil::reingewinn), 0),
                          Flaeche(rec, eigentum[k]), Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::reingewinn), 2))});
    in.reihen2.push_back({mitBesatz, std::string(texte[k]) + "\nPachtpreis",
                          Z::Betrag(Satz(t, &W::Teil::pachtpreis), 0), Flaeche(rec, eigentum[k]),
                          Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::pachtpreis), 2))});
    in.reihen2.push_back({mitBesatz, std::string(texte[k]) + "\nBesatzkapital",
                          Z::Betrag(Satz(t, &W::Teil::besatzkapital), 0), Flaeche(rec, besatz[k]),
                          Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::besatzkapital), 2))});
  }
}

// The totals of a use: its Wirtschaftswert and its Mindestwert.
Tabelleninhalt Inhalt(const ORMIKBBW202009& rec, W::Nutzung nutzung, bool flaeche) {
  const double(&w)[4] = rec.m_WerteNutzung[nutzung];
  return {NichtNull(rec, w[0]), flaeche, {}, {}, Z::Betrag(rec, w[0]), Z::Betrag(rec, w[3]),
          rec.m_VerbindlichkeitenNutzung[nutzung]};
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
    {&CTORMIKBBW202009BewertungReport::Obj_WeinbaulicheNutzung, &HatWert<W::Weinbau>},
    {&CTORMIKBBW202009BewertungReport::Obj_GaertnerischeNutzung, &HatWert<W::Gartenbau>},
    {&CTORMIKBBW202009BewertungReport::Obj_Sondernutzung, &HatWert<W::Sondernutzung>},
    {&CTORMIKBBW202009BewertungReport::Obj_SonstigeNutzungen, &HatWert<W::SonstigeNutzung>},
    {&CTORMIKBBW202009BewertungReport::Obj_Nebenbetriebe, &HatWert<W::Nebenbetrieb>},
    {&CTORMIKBBW202009BewertungReport::Obj_SonstigeWirtschaftsgueter, &HatWirtschaftsgueter},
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

// The head lines run on every call, so a continuation page shows them again and goes on with the margin lines where
// they stopped; the Reingewinn part runs on every call once the head lines finished, the Mindestwert part once the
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
  const double& wert = rec.m_WerteNutzung[W::Landwirtschaft][0];
  return Reingewinnteil(z, rec, "Reingewinnverfahren § 163 Abs. 3 BewG", wert, rec.m_EigentumsflaecheLandwirtschaft,
                        "Wirtschaftswert der landwirtschaftlichen Nutzung", [&](RepObj* t5) {
                          return Zeile5(t5, Betriebsformtext(rec) + "\n" + Betriebsgroesse() + "\n" + Groessenklasse(),
                                        Z::Betrag(m_dReingewinn, 0),
                                        Flaeche(rec, rec.m_EigentumsflaecheLandwirtschaft), Euro(Z::Betrag(rec, wert)));
                        });
}

bool CTORMIKBBW202009BewertungReport::MindestwertLandwirtschaft(const Z& z) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  const double(&werte)[4] = rec.m_WerteNutzung[W::Landwirtschaft];
  RepObj* t5 = RepObj::FindObj(z.Unterabschnitt(), "Listzeile5Sp");
  bool r = z.Zeile("Mindestwertverfahren §164 BewG");
  if (t5) {
    Kopf(t5, kKopfMindestwert);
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

// One row per Baumart and Ertragsklasse with an area, then always the übrige Flächen.
bool CTORMIKBBW202009BewertungReport::ReingewinnForst(const Z& z) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  auto zeilen = [&rec](RepObj* t5) {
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
    return Zeile5(t5, kUebrigeFlaechen, Z::Betrag(Satz(t, &W::Teil::reingewinn), 0),
                  Flaeche(rec, rec.m_FlaecheNichtwirtschaftswald),
                  Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::reingewinn), 2)));
  };
  return Reingewinnteil(z, rec, "Reingewinnverfahren § 163 Abs. 4 BewG", rec.m_WerteNutzung[W::Forst][0],
                        rec.m_SummeFlaecheForst, "Wirtschaftswert der forstwirtschaftlichen Nutzung", zeilen);
}

bool CTORMIKBBW202009BewertungReport::MindestwertForst(const Z& z) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  RepObj* t5 = RepObj::FindObj(z.Unterabschnitt(), "Listzeile5Sp");
  bool r = z.Zeile("Mindestwertverfahren §164 BewG");
  if (!t5) return r;
  r = Kopf(t5, kKopfMindestwert) && r;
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

// ---- The uses of two tables ----

namespace {
constexpr const char* kAnlage18 = "Mindestwertverfahren - Anlage 18 zum BewG";
// The heads of the tables of entered amounts and of the sonstige Wirtschaftsgüter.
constexpr const char* kKopfBetrag[5] = {"Nutzungsart", "Wert €", "", "Kapitalisierungs-\nfaktor", "Wirtschaftswert"};
constexpr const char* kKopfReingewinn[5] = {"Nutzungsart", "Reingewinn", "", "Kapitalisierungs-\nfaktor",
                                            "Wirtschaftswert"};
constexpr const char* kKopfErtragswert[5] = {"Nutzungsart", "Ertragswert", "", "Kapitalisierungs-\nfaktor",
                                             "Mindestwert"};
constexpr const char* kKopfPachtpreis[5] = {"Nutzungsart", "Ertragswert", "Jeweilige Eigentumsfläche",
                                            "Kapitalisierungs-\nfaktor", "Pachtpreis"};
constexpr const char* kAbs7 = "Reingewinnverfahren § 163 Abs. 7 BewG";

constexpr Tabellenart kWeinbau{"Weinbauliche Nutzung", "Reingewinnverfahren § 163 Abs. 5 BewG",
                               "Wirtschaftswert der weinbauwirtschaftlichen Nutzung",
                               "Mindestwertverfahren - Anlage 16 zum BewG",
                               kKopfWirtschaftswert, kKopfMindestwert};
constexpr const char* kWeinbauArten[] = {"Flaschenweinerzeugung", "Fassweinerzeugung", "Traubenerzeugung"};

constexpr Tabellenart kGartenbau{"Gärtnerische Nutzung", "Reingewinnverfahren § 163 Abs. 6 BewG",
                                 "Wirtschaftswert der gärtnerischen  Nutzung",
                                 "Mindestwertverfahren - Anlage 17 zum BewG", kKopfWirtschaftswert, kKopfMindestwert};
constexpr const char* kGartenbauArten[] = {"Gemüsebau Freiland",
                                           "Gemüsebau unter Glas",
                                           "Blumen- und Zierpflanzenbau Freiland",
                                           "Blumen- und Zierpflanzenbau unter Glas",
                                           "Obstbau",
                                           "Baumschulen"};

constexpr Tabellenart kSondernutzung{"Sondernutzungen", kAbs7, "Wirtschaftswert der Sondernutzung", kAnlage18,
                                     kKopfWirtschaftswert, kKopfMindestwert};
constexpr const char* kSondernutzungArten[] = {"Hopfen", "Tabak", "Spargel"};

// Amounts entered per use: table 1 without an area, and its value column headed "Wert €".
constexpr Tabellenart kSonstigeNutzungen{"Sonstige Nutzungen", kAbs7, "Wirtschaftswert der SonstigeNutzungen",
                                         kAnlage18, kKopfBetrag, kKopfMindestwert};
constexpr const char* kSonstigeNutzungenArten[] = {"Binnenfischerei", "Teichwirtschaft", "Fischzucht",
                                                   "Imkerei",         "Wanderschäferei", "Pilzanbau",
                                                   "Weihnachtsbaumkultur", "Saatzucht", "Besamungsstationen",
                                                   "Produktion von Nützlingen"};
// Table 2 names the last use shorter.
constexpr const char* kSonstigeNutzungenArten2[] = {"Binnenfischerei", "Teichwirtschaft", "Fischzucht",
                                                    "Imkerei",         "Wanderschäferei", "Pilzanbau",
                                                    "Weihnachtsbaumkultur", "Saatzucht", "Besamungsstationen",
                                                    "Nützlinge"};

constexpr Tabellenart kNebenbetriebe{"Nebenbetriebe", kAbs7, "Wirtschaftswert der Nebenbetriebe", kAnlage18,
                                     kKopfReingewinn, kKopfErtragswert};
constexpr const char* kNebenbetriebeArten[] = {"Brennerei",     "Forellenräucherei", "Sägewerk",
                                               "Kompostierung", "Winzersekt",        "Sonstige Nebenbetriebe"};

constexpr Tabellenart kSonstigeWirtschaftsgueter{
    "Sonstige Wirtschaftsgüter", kAbs7, "Wirtschaftswert der sonstigen Wirtschaftsgüter", kAnlage18,
    kKopfWirtschaftswert, kKopfPachtpreis};
constexpr const char* kWirtschaftsgueter[] = {"Abbauland", "Geringstland", "Unland"};

// A use of kinds at rates per ha; table 1 has its head and rows only with an area total.
template <size_t N>
bool ArtenAbschnitt(RepObj* abschnitt, const ORMIKBBW202009& rec, W::Nutzung nutzung, const Tabellenart& art,
                    const char* const (&texte)[N], const double& flaeche, const double (&eigentum)[N],
                    const double (&besatz)[N], R::Zustand::Tabellen& zustand) {
  Tabelleninhalt in = Inhalt(rec, nutzung, NichtNull(rec, flaeche));
  ArtenReihen(rec, nutzung, texte, eigentum, besatz, in);
  return DruckeTabellen(abschnitt, rec, art, in, zustand);
}

// Two values of the record added, not known when either is.
CString Summe(const MapBase& rec, const double& a, const double& b) {
  Wert s = Falls(!rec.IsNichtBekannt(&a) && !rec.IsNichtBekannt(&b), [&] { return a + b; });
  return Z::Betrag(s, 0);
}
}  // namespace

unsigned char CTORMIKBBW202009BewertungReport::Obj_WeinbaulicheNutzung(RepObj* abschnitt) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  return ArtenAbschnitt(abschnitt, rec, W::Weinbau, kWeinbau, kWeinbauArten, rec.m_SummeFlaecheWeinbau,
                        rec.m_EigentumsflaecheWeinbau, rec.m_BesatzkapitalflaecheWeinbau, m_Z.weinbau);
}

// Kind i has row 2i + 1 in the Reingewinn table and rows 2i + 1, 2i + 2 in the Mindestwert table; the section's
// saved row numbers follow the same order, so a page break resumes at the same row.
unsigned char CTORMIKBBW202009BewertungReport::Obj_GaertnerischeNutzung(RepObj* abschnitt) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  return ArtenAbschnitt(abschnitt, rec, W::Gartenbau, kGartenbau, kGartenbauArten, rec.m_SummeFlaecheGartenbau,
                        rec.m_EigentumsflaecheGartenbau, rec.m_BesatzkapitalflaecheGartenbau, m_Z.gartenbau);
}

unsigned char CTORMIKBBW202009BewertungReport::Obj_Sondernutzung(RepObj* abschnitt) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  return ArtenAbschnitt(abschnitt, rec, W::Sondernutzung, kSondernutzung, kSondernutzungArten,
                        rec.m_SummeFlaecheSondernutzung, rec.m_EigentumsflaecheSondernutzung,
                        rec.m_BesatzkapitalflaecheSondernutzung, m_Z.sondernutzung);
}

// The Reingewinn and Besatzkapital of each use are entered amounts, capitalised; only the Pachtpreis is a rate per
// ha. The Besatzkapital rows show their amount under "Wert €/ha".
unsigned char CTORMIKBBW202009BewertungReport::Obj_SonstigeNutzungen(RepObj* abschnitt) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  Tabelleninhalt in = Inhalt(rec, W::SonstigeNutzung, true);
  for (size_t k = 0; k < std::size(kSonstigeNutzungenArten); ++k) {
    const W::TeilErgebnis* t = Teil(rec, W::SonstigeNutzung, k, std::size(kSonstigeNutzungenArten));
    const double& reingewinn = rec.m_ReingewinnSonstigeNutzung[k];
    const double& flaeche = rec.m_EigentumsflaecheSonstigeNutzung[k];
    const double& besatzkapital = rec.m_BesatzkapitalSonstigeNutzung[k];
    std::string text = kSonstigeNutzungenArten2[k];
    in.reihen1.push_back({NichtNull(rec, reingewinn), kSonstigeNutzungenArten[k], Z::Betrag(rec, reingewinn), "",
                          Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::reingewinn), 2))});
    in.reihen2.push_back({NichtNull(rec, flaeche), text + "\nPachtpreis", Z::Betrag(Satz(t, &W::Teil::pachtpreis), 0),
                          Flaeche(rec, flaeche), Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::pachtpreis), 2))});
    in.reihen2.push_back({NichtNull(rec, besatzkapital), text + "\nBesatzkapital", Z::Betrag(rec, besatzkapital), "",
                          Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::besatzkapital), 2))});
  }
  return DruckeTabellen(abschnitt, rec, kSonstigeNutzungen, in, m_Z.sonstigeNutzungen);
}

// Entered Reingewinn and Besatzkapital, capitalised; no Pachtpreis. The Wirtschaftswert of a row has no decimals.
unsigned char CTORMIKBBW202009BewertungReport::Obj_Nebenbetriebe(RepObj* abschnitt) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  Tabelleninhalt in = Inhalt(rec, W::Nebenbetrieb, true);
  for (size_t k = 0; k < std::size(kNebenbetriebeArten); ++k) {
    const W::TeilErgebnis* t = Teil(rec, W::Nebenbetrieb, k, std::size(kNebenbetriebeArten));
    const double& reingewinn = rec.m_ReingewinnNebenbetrieb[k];
    const double& besatzkapital = rec.m_BesatzkapitalNebenbetrieb[k];
    in.reihen1.push_back({NichtNull(rec, reingewinn), kNebenbetriebeArten[k], Z::Betrag(rec, reingewinn), "",
                          Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::reingewinn), 0))});
    in.reihen2.push_back({NichtNull(rec, besatzkapital), std::string(kNebenbetriebeArten[k]) + "\nBesatzkapital",
                          Z::Betrag(rec, besatzkapital), "",
                          Euro(Z::Betrag(Betrag(t, &W::TeilErgebnis::besatzkapital), 2))});
  }
  return DruckeTabellen(abschnitt, rec, kNebenbetriebe, in, m_Z.nebenbetriebe);
}

// Abbauland, Geringstland and Unland at their rates; the values are the record's results (Unland yields 0), and
// table 1 prints its rows and total only with Abbauland.
unsigned char CTORMIKBBW202009BewertungReport::Obj_SonstigeWirtschaftsgueter(RepObj* abschnitt) {
  const ORMIKBBW202009& rec = *m_pBBW202009;
  const double(&flaechen)[3] = rec.m_FlaecheSonstigeWirtschaftsgueter;
  const double(&werte)[4] = rec.m_WerteAbbauGeringstland;
  const W::NutzungErgebnis& n = rec.GetWirtschaftsteilSchritte().sonstigeWirtschaftsgueter;
  Tabelleninhalt in{NichtNull(rec, flaechen[0]), true, {}, {}, Summe(rec, werte[2], werte[0]),
                    Summe(rec, werte[3], werte[1]), rec.m_VerbindlichkeitenNutzung[W::Nutzungen]};
  for (size_t j = 0; j < std::size(kWirtschaftsgueter); ++j) {
    const W::TeilErgebnis* t = Teil(rec, n, j, std::size(kWirtschaftsgueter));
    bool unland = j == 2;
    CString reingewinn = unland ? Z::Betrag(Betrag(t, &W::TeilErgebnis::reingewinn), 0) : Z::Betrag(rec, werte[2 * j]);
    CString pachtpreis =
        unland ? Z::Betrag(Betrag(t, &W::TeilErgebnis::pachtpreis), 2) : Z::Betrag(rec, werte[2 * j + 1], 2);
    bool drucken = NichtNull(rec, flaechen[j]);
    in.reihen1.push_back({drucken, kWirtschaftsgueter[j], Z::Betrag(Satz(t, &W::Teil::reingewinn), 0),
                          Flaeche(rec, flaechen[j]), Euro(reingewinn)});
    in.reihen2.push_back({drucken, std::string(kWirtschaftsgueter[j]) + "\nPachtpreis",
                          Z::Betrag(Satz(t, &W::Teil::pachtpreis), 0), Flaeche(rec, flaechen[j]), Euro(pachtpreis)});
  }
  return DruckeTabellen(abschnitt, rec, kSonstigeWirtschaftsgueter, in, m_Z.sonstigeWirtschaftsgueter);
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
