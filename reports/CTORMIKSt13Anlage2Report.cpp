/*
 * Prints the body of the Anlage Aufteilung as numbered steps, so that it can stop at a page end
 * and go on from there. Tables of label, record field and column describe a short and a long form;
 * PgPaint picks one by comparing the Abschlusszeitpunkt with the Stichtag and hands it to
 * DruckeKoerper. That method turns a step number into a row or into a list with its sum, and
 * DruckeZeilen supplies the numbers. The resume step is one counter for the whole class, so two
 * printouts must not run interleaved. The amounts come ready from the ORMIKSt13 record; nothing is
 * calculated here.
 */
#include "reports/CTORMIKSt13Anlage2Report.h"

#include <iterator>
#include <string>

namespace {
// The body row that prints next; one printout of the class at a time. The constructor and the completed body reset it.
int s_nZeile = 0;

using Z = CTORMIKSt13Anlage2Report::Zeile;
using S = ORMIKSt13;
constexpr const char* kSp2 = "Spalte 2";
constexpr const char* kSp3 = "Spalte 3";

constexpr const char* kVerbleibenderWert = "Verbleibender Wert des Betriebsvermögens";
constexpr const char* kWertAnteil = "Wert des Anteils des Gesellschafters";
constexpr const char* kSummeWertAnteil = "= Wert des Anteils des Gesellschafters (Erblassers)";

// The order of the rows is the print order, and a row's position is part of the step number kept
// between pages. The + and - are label text only: the field is printed as the record holds it,
// with no sign applied.
const Z kBlockAGleich[] = {
    {"Betriebsvermögen der Personengesellschaft", &S::m_BetriebsvermoegenPersG, kSp3, true},
    {"- Vorabzurechnungen aus Sonderbilanzen des Gesellschafters", &S::m_VorabSonderbilanzen, kSp3, false},
    {"+ Schulden des Gesellschafters gegenüber der Gesellschaft", &S::m_SchuldenGesellschafter, kSp3, false},
    {"- Summe der Kapitalkonten lt. Gesamthandelsbilanz und Ergänzungsbilanzen vom letzten Abschlußzeitpunkt",
     &S::m_SummeKapitalkonten, kSp3, false},
};

// The rows from the Kapitalkonten to the Entnahmen stand in Spalte 2 because they only lead up to
// the derived total, which is the row that goes back to Spalte 3.
const Z kBlockADifferent[] = {
    {"Betriebsvermögen der Personengesellschaft", &S::m_BetriebsvermoegenPersG, kSp3, true},
    {"- Vorabzurechnungen aus Sonderbilanzen des Gesellschafters", &S::m_VorabSonderbilanzen, kSp3, false},
    {"+ Schulden des Gesellschafters gegenüber der Gesellschaft", &S::m_SchuldenGesellschafter, kSp3, false},
    {"Summe der Kapitalkonten lt. Gesamthandelsbilanz und Ergänzungsbilanzen vom letzten Abschlußzeitpunkt",
     &S::m_SummeKapitalkonten, kSp2, false},
    {"+ Gewinn / Verlust zwischen Abschluß- und Besteuerungszeitpunkt", &S::m_GewinnVerlustZwischenzeit, kSp2, false},
    {"+ Einlagen des Gesellschafters zwischen Abschluß- und Besteuerungszeitpunkt", &S::m_EinlagenGesellschafter, kSp2,
     false},
    {"+ Einlagen der übrigen Gesellschafter zwischen Abschluß- und Besteuerungszeitpunkt", &S::m_EinlagenUebrige, kSp2,
     false},
    {"- Entnahmen des Gesellschafters zwischen Abschluß- und Besteuerungszeitpunkt", &S::m_EntnahmenGesellschafter,
     kSp2, false},
    {"- Entnahmen der übrigen Gesellschafter zwischen Abschluß- und Besteuerungszeitpunkt", &S::m_EntnahmenUebrige,
     kSp2, false},
    {"= Summe der abgeleiteten Kapitalkonten vom Besteuerungszeitpunkt", &S::m_SummeAbgeleiteteKapitalkonten, kSp3,
     false},
};

const Z kBlockBGleich[] = {
    {"Vorabzurechnungen von Ansätzen in Sonderbilanzen des Gesellschafters", &S::m_AnsaetzeSonderbilanzen, kSp3, false},
    {"- Vorabzurechnungen von Schulden des Gesellschafters", &S::m_VorabzurechnungSchulden, kSp3, false},
    {"+ Kapitalkonto des Gesellschafters lt. Gesamthandsbilanz und Ergänzungsbilanzen vom letzten Abschlußzeitpunkt",
     &S::m_KapitalkontoGesellschafter, kSp3, false},
    {"+ anteiliger verbleibender Wert des Betriebsvermögens", &S::m_AnteiligerVerbleibenderWert, kSp3, false},
};

// The Einlagen and Entnahmen of the Gesellschafter print the same two fields as in the first block
// of this form, so a change to either field shows in both blocks.
const Z kBlockBDifferent[] = {
    {"Vorabzurechnungen von Ansätzen in Sonderbilanzen des Gesellschafters", &S::m_AnsaetzeSonderbilanzen, kSp3, false},
    {"- Vorabzurechnungen von Schulden des Gesellschafters", &S::m_VorabzurechnungSchulden, kSp3, false},
    {"Kapitalkonto des Gesellschafters lt. Gesamthandsbilanz und Ergänzungsbilanzen vom letzten Abschlußzeitpunkt",
     &S::m_KapitalkontoGesellschafter, kSp2, false},
    {"+/- Gewinn / Verlust, der dem Gesellschafter anteilig nach seinem Gewinnverteilungsschlüssel zuzurechnen ist",
     &S::m_GewinnVerlustAnteilig, kSp2, false},
    {"+ Einlagen des Gesellschafters", &S::m_EinlagenGesellschafter, kSp2, false},
    {"- Entnahmen des Gesellschafters", &S::m_EntnahmenGesellschafter, kSp2, false},
    {"= abgeleitetes Kapitalkonto des Gesellschafters vom Besteuerungszeitpunkt", &S::m_AbgeleitetesKapitalkonto, kSp3,
     false},
    {"+ anteiliger verbleibender Wert des Betriebsvermögens", &S::m_AnteiligerVerbleibenderWert, kSp3, false},
};

template <size_t N>
constexpr int Anzahl(const Z (&zeilen)[N]) {
  // The array is taken by reference, so its length is part of the type and a plain pointer does
  // not compile. A row added to a table is therefore counted without further change.
  return static_cast<int>(std::size(zeilen));
}
}  // namespace

const CTORMIKSt13Anlage2Report::Variante CTORMIKSt13Anlage2Report::Gleich{kBlockAGleich, Anzahl(kBlockAGleich),
                                                                          kBlockBGleich, Anzahl(kBlockBGleich)};
const CTORMIKSt13Anlage2Report::Variante CTORMIKSt13Anlage2Report::Different{
    kBlockADifferent, Anzahl(kBlockADifferent), kBlockBDifferent, Anzahl(kBlockBDifferent)};

CTORMIKSt13Anlage2Report::CTORMIKSt13Anlage2Report(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                                   PrinterInfo* printer, ORMIKStamm* stamm, ORMIKSt12* st12)
    : CTORMIKReport(parent, printer, stamm), m_pSt12(st12), m_pSt13(st12 ? st12->m_objSt13 : nullptr) {
  // A printout that was ended early must not make this one start in the middle.
  s_nZeile = 0;
  // Runs last, when both record pointers are set and virtual calls already reach the overrides of
  // this class.
  InitReport(layout, info);
}

// The print driver keeps the records it handed over; this printout releases none.
CTORMIKSt13Anlage2Report::~CTORMIKSt13Anlage2Report() = default;

int CTORMIKSt13Anlage2Report::GetZeile() { return s_nZeile; }

CString CTORMIKSt13Anlage2Report::GetTitelText() const {
  if (!m_pSt12 || !m_pStamm) return {};
  std::string titel = "Ermittlung des Anteils des  ";
  titel += m_pStamm->IstSchenkung() ? "Gesellschafters" : "Erblassers";
  titel += " zur Anlage " + m_pSt12->m_Bezeichnung.str();
  return CString(titel);
}

bool CTORMIKSt13Anlage2Report::PgPaint() {
  PrintRahmen();
  RepObj* liste = ArrangeHauptobjekt("Liste");
  if (liste && m_pSt12 && m_pStamm) PrintTitel(liste);
  // m_pSt13 is taken from st12 in the constructor, so when it is set m_pSt12 is set too and can be
  // used below without a check.
  if (m_pSt13) {
    const PtDate stichtag = m_pStamm ? m_pStamm->m_Stichtag : PtDate();
    // Equal dates mean there is nothing to carry forward, which selects the short form. Without an
    // ORMIKStamm the comparison is made with a default PtDate.
    if (m_pSt12->m_Abschlusszeitpunkt == stichtag)
      Obj_ListeGleich(liste);
    else
      Obj_ListeDifferent(liste);
  } else if (liste) {
    // Without an Anlage Aufteilung the page still says which Anlage it is.
    liste->PrintObj(1);
  }
  PrintPage(0, 0);
  return false;
}

unsigned char CTORMIKSt13Anlage2Report::Obj_ListeGleich(RepObj* liste) { return DruckeKoerper(liste, Gleich); }

unsigned char CTORMIKSt13Anlage2Report::Obj_ListeDifferent(RepObj* liste) {
  return DruckeKoerper(liste, Different);
}

bool CTORMIKSt13Anlage2Report::DruckeKoerper(RepObj* liste, const Variante& variante) {
  // With no list or no record there is nothing that could fail to fit, so the body counts as done.
  if (!liste || !m_pSt13) return true;
  const ORMIKSt13& r = *m_pSt13;
  RepObj* zeile = liste->FindObj("Listzeile");
  struct Block {
    const char* titel;
    const Zeile* zeilen;
    int anzahl;
    const char* textSumme;
    // A reference, so that the print call below gets the record's own field and not a copy of its
    // value.
    const double& summe;
  };
  const Block bloecke[] = {
      {kVerbleibenderWert, variante.blockA, variante.anzahlA, kVerbleibenderWert, r.m_VerbleibenderWert},
      {kWertAnteil, variante.blockB, variante.anzahlB, kSummeWertAnteil, r.m_WertAnteil},
  };
  // The row prints itself here. Leer then tells the row loop that it has nothing to print for this
  // step, and PasstNicht that the step did not fit the page. A layout without "Listzeile" skips
  // its row steps instead of reporting them as not fitting.
  auto druckeZeile = [&](const char* spalte1, const char* text, const char* spalte, const CString& wert) {
    if (!zeile) return Zeilenart::Leer;
    SetObjText(zeile, spalte1, text, 1);
    SetObjText(zeile, spalte, wert, 1);
    return zeile->PrintObj(1) ? Zeilenart::Leer : Zeilenart::PasstNicht;
  };
  // A page that goes on repeats the title of the block it continues.
  const int weiter = s_nZeile;
  // The steps: the row of the Gewinnverteilungsschlüssel and the list, then each block's rows and its list with
  // the sum. A list step is printed by the row loop itself, since "Liste" is what it prints.
  return DruckeZeilen(liste, s_nZeile, [&](RepObj*, int i) {
    if (i == 0) {
      std::string schluessel = PtString(r.m_GewinnverteilungZaehler).str() + " / " +
                               PtString(r.m_GewinnverteilungNenner).str();
      return druckeZeile("Spalte 1", "Gewinnverteilungsschlüssel des Gesellschafters", kSp3, CString(schluessel));
    }
    // Closes the list that holds the Gewinnverteilungsschlüssel, so that the first block starts in
    // a list of its own.
    if (i == 1) return Zeilenart::Drucken;
    // Each block takes its rows plus one step for the sum. In the short form, with 4 rows per
    // block, steps 2 to 5 are the rows of the first block, 6 is its sum, 7 to 10 and 11 are the
    // second block, and step 12 ends the body. The long form has 10 and 8 rows and ends at step
    // 22.
    int k = i - 2;
    for (const Block& b : bloecke) {
      // Greater than, not equal: k equal to the number of rows is still the sum step of this
      // block. Step 7 of the short form gives k = 5, which exceeds 4, so 5 is taken off and it
      // becomes row 0 of the second block.
      if (k > b.anzahl) {
        k -= b.anzahl + 1;
        continue;
      }
      // Stands before the split into row and sum, so that a page which starts with the sum alone
      // also gets its block title.
      if (k == 0 || i == weiter) SetObjText(liste, "Titel", b.titel, 1);
      if (k < b.anzahl) {
        const Zeile& z = b.zeilen[k];
        return druckeZeile(z.fett ? "Spalte 1 fett" : "Spalte 1", z.text, z.spalte,
                           WertOderNichtBekannt(r, r.*z.feld));
      }
      SetObjText(liste, "Text Summe", b.textSumme, 1);
      SetObjText(liste, "Summe Sp 3", WertOderNichtBekannt(r, b.summe), 1);
      return Zeilenart::Drucken;
    }
    // Reached when k lies beyond the sum of the last block.
    return Zeilenart::Ende;
  });
}
