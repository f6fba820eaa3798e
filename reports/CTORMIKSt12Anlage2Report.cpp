/*
 * Prints one record's Anlage page by page: the assets, the debts with the Zwischenwert and, when
 * balance date and Stichtag differ, the additions and deductions. PgPaint prints one page and
 * picks the list by s_nListe; the list picks its sub-list or step, and DruckeBlock goes on inside
 * that at s_nZeile. A part that does not fit returns false up this chain and leaves its position
 * where it stands; a finished part moves it on. The file statics carry this state from page to
 * page, so the constructor zeroes them first. The amounts are read from the record, not
 * calculated.
 */
#include "reports/CTORMIKSt12Anlage2Report.h"

#include <string>
#include <vector>

#include "frame/betrieb/St12Bilanzzeilen.h"
#include "records/St12Bilanz.h"

namespace {
using B = Betriebsvermoegen2008;

// Where printing resumes; one printout of the class at a time. The constructor and each completed part reset them.
int s_nListe = 0;     // 0 Besitzposten, 1 Schuldposten, 2 Hinzu- und Abrechnungen
int s_nSubliste = 0;  // the Besitzposten sub-list to print next; 10: only the list's sum is left
// Shared by both lists, so each must leave it at 0 for the one that follows.
int s_nSchritt = 0;   // the step of the Schuldposten or the Hinzu- und Abrechnungen list
// Shared by all blocks, whatever the list. DruckeZeilen treats a negative value as "rows done" and
// returns true without printing.
int s_nZeile = 0;     // the row of the current sub-list; -1: only its closing lines are left

// The entries 0 to 9 of kSublisten are Besitzposten; 10 and 11 are printed by the first two steps
// of the Schuldposten list. A new Besitzposten entry must come before those two and raises this
// number.
constexpr int kBesitzSublisten = 10;

// The sub-lists of the balance: their titles ("Titel", "Titel 1"; null leaves the text as it is), the section
// whose lines they print and its sums, and whether the label is bold.
struct Subliste {
  const char* titel;
  const char* titel1;
  B::Abschnitt abschnitt;
  bool fett;
};
// The order is the print order, and the position is the index that DruckeSubliste takes. The
// Obj_SubListe methods hold these indexes as plain numbers, so moving an entry means changing them
// too.
const Subliste kSublisten[] = {
    {nullptr, nullptr, B::AusstehendeEinlagen, true},
    {"Anlagevermögen", "Immaterielle Vermögensgegenstände", B::ImmaterielleVG, true},
    {"Sachanlagen", "Inländische Betriebsgrundstücke", B::Sachanlagen, false},
    {nullptr, nullptr, B::Sachanlagen2, true},
    {nullptr, "Technische Anlagen und Maschinen", B::TechnischeAnlagen, true},
    {nullptr, "Andere Anlagen, Betriebs- und Geschäftsausstattung", B::AndereAnlagen, true},
    {nullptr, "Finanzanlagen", B::Finanzanlagen, true},
    {"Umlaufvermögen", "Vorräte", B::Vorraete, true},
    {"Forderungen und sonstige Vermögensgegenstände", nullptr, B::Forderungen, true},
    {nullptr, nullptr, B::SonstigeVG, true},
    {nullptr, "Rückstellungen", B::Rueckstellungen, true},
    {nullptr, "Verbindlichkeiten", B::Verbindlichkeiten, true},
};

// A block of rows with its closing lines, resumed at s_nZeile: the rows, then `schluss`() sets the closing texts and
// the block is printed. A block that did not fit is emptied, so that no title stands alone at the foot of a page;
// the next page repeats its titles and goes on with the row that did not fit, or prints only the closing lines
// when the rows were done (s_nZeile is -1 meanwhile).
template <class Zeilen, class Schluss>
bool DruckeBlock(RepObj* block, Zeilen zeilen, Schluss schluss) {
  // A layout without the block counts as printed, so that the caller moves on instead of asking
  // for the same block on every page.
  if (!block) return true;
  if (!zeilen()) {
    block->ClearObj();
    return false;
  }
  // Must be set before the closing lines are printed, because DruckeZeilen has just put the
  // position back to 0. With three rows printed and no room for the closing lines, a 0 would print
  // the three rows again on the next page; with -1 only the closing lines follow.
  s_nZeile = -1;
  schluss();
  if (!block->PrintObj(1)) {
    block->ClearObj();
    return false;
  }
  // The next block starts with its first row; a -1 left here would suppress all its rows.
  s_nZeile = 0;
  return true;
}

// The balance lines of a section, in the order of the form.
std::vector<const St12Bilanzzeilen::Zeile*> ZeilenVon(B::Abschnitt abschnitt) {
  // s_nZeile counts in this filtered vector, including lines that are later skipped as empty. It
  // is built anew for each page, so the table must give the same order every time. The pointers
  // refer into the table itself.
  std::vector<const St12Bilanzzeilen::Zeile*> z;
  for (const St12Bilanzzeilen::Zeile& zeile : St12Bilanzzeilen::Bilanz())
    if (zeile.posten->abschnitt == abschnitt) z.push_back(&zeile);
  return z;
}

// A value prints unless it is 0; one not known always prints.
bool Zeigen(const ORMIKSt12& s, St12Bilanz::Feld feld) {
  // A null member pointer stands for a column the line does not have and yields false before the
  // record is touched. IsNichtBekannt gets the address of the field inside the record, not a copy
  // of its value.
  return feld && (s.*feld != 0.0 || s.IsNichtBekannt(&(s.*feld)));
}

// Without `titel1` only the main title is set, and the three column headings are left alone. This
// is the form for the parts that have no such columns.
void SetzeKopf(RepObj* liste, const char* titel, const char* titel1) {
  CTORMIKReport::SetObjText(liste, "Titel", titel, 1);
  if (!titel1) return;
  CTORMIKReport::SetObjText(liste, "Titel 1", titel1, 1);
  CTORMIKReport::SetObjText(liste, "Titel 2", "Wert lt. Steuerbilanz", 1);
  CTORMIKReport::SetObjText(liste, "Titel 3", "Wert lt. BewG", 1);
}
}  // namespace

// A row of a sub-list of its own: its label and its value in "Spalte 2" or "Spalte 3".
struct CTORMIKSt12Anlage2Report::Zeile {
  // Not owned; the rows built below point to string literals.
  const char* text;
  CString wert;
  // Name of the text object within "Listzeile" that receives the value.
  const char* spalte;
};

// m_nLetzteListe is the index of the last list, not a count: 0 without a record, 1 when the
// balance date equals the Stichtag, otherwise 2. Without master data a default PtDate takes the
// place of the Stichtag in this comparison.
CTORMIKSt12Anlage2Report::CTORMIKSt12Anlage2Report(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                                   PrinterInfo* printer, ORMIKStamm* stamm, ORMIKSt12* st12)
    : CTORMIKReport(parent, printer, stamm), m_pSt12(st12), m_nLetzteListe(0) {
  // Without the record only head and foot print, on one page.
  if (m_pSt12) m_nLetzteListe = m_pSt12->m_Abschlusszeitpunkt == (m_pStamm ? m_pStamm->m_Stichtag : PtDate()) ? 1 : 2;
  // A printout that was ended early must not make this one start in the middle.
  s_nListe = s_nSubliste = s_nSchritt = s_nZeile = 0;
  // Last, since the header is filled through virtual methods that read m_pSt12. During
  // construction these calls reach the overrides of this class, not those of a class derived from
  // it.
  InitReport(layout, info);
}

CTORMIKSt12Anlage2Report::~CTORMIKSt12Anlage2Report() {
  // The record is kept until here because every page reads its values from it.
  if (m_pSt12) m_pSt12->Forget();
}

int CTORMIKSt12Anlage2Report::GetListe() { return s_nListe; }
int CTORMIKSt12Anlage2Report::GetSubliste() { return s_nSubliste; }
int CTORMIKSt12Anlage2Report::GetSchritt() { return s_nSchritt; }
int CTORMIKSt12Anlage2Report::GetZeile() { return s_nZeile; }

CString CTORMIKSt12Anlage2Report::GetTitelText() const {
  CString titel = "Anlage Betriebsvermögen - ";
  if (m_pSt12) titel += m_pSt12->m_Bezeichnung.c_str();
  return titel;
}

// s_nListe does not change before the last line, so a page holds one list and the next list begins
// on a new page. The results of the list methods are not used here: whether to go on is decided by
// whether the page completed, which is why PrintPage must run before NaechsterTeil.
bool CTORMIKSt12Anlage2Report::PgPaint() {
  PrintRahmen();
  RepObj* liste = ArrangeHauptobjekt("Liste");
  if (s_nListe == 0 && liste && m_pSt12) PrintTitel(liste);
  if (s_nListe == 0) Obj_ListeBesitzposten(liste);
  if (s_nListe == 1) Obj_ListeSchuldposten(liste);
  if (s_nListe == 2) Obj_ListeHinzuab(liste);
  PrintPage(0, 0);
  // The last index plus one is the number of lists. With m_nLetzteListe at 1, the completed list 0
  // gives true and moves to list 1; the completed list 1 gives false and puts s_nListe back to 0.
  return NaechsterTeil(s_nListe, m_nLetzteListe + 1);
}

// `feld` must be a reference to a field of m_pSt12 itself, since its address is what the record is
// asked about. A copied or calculated value would not be recognised as not known.
CString CTORMIKSt12Anlage2Report::Betrag(const double& feld, bool negiert) const {
  if (!m_pSt12) return {};
  // Checked before the sign is applied, so a value not known prints as the same words whether
  // negated or not.
  if (m_pSt12->IsNichtBekannt(&feld)) return NichtBekannt;
  return StrmFmt(negiert ? -feld : feld, 1, 0);
}

int CTORMIKSt12Anlage2Report::Tage() const {
  if (!m_pStamm || !m_pSt12) return 0;
  return m_pStamm->m_Stichtag - m_pSt12->m_Abschlusszeitpunkt;
}

// Only reports whether the list fitted; emptying it and keeping the position are left to the
// caller. The Schuldposten and Hinzu- und Abrechnungen lists call it twice on the same object,
// once for each part.
bool CTORMIKSt12Anlage2Report::SchliesseListe(RepObj* liste, const char* textSumme, const char* spalte,
                                              const CString& summe) {
  SetObjText(liste, "Text Summe", textSumme, 1);
  SetObjText(liste, spalte, summe, 1);
  return liste->PrintObj(1);
}

// Prints the ten asset sub-lists and then their sum. If sub-list 4 does not fit, s_nSubliste stays
// 4 and the next page continues there, at the row held in s_nZeile. If only the sum does not fit,
// it stays 10, the loop is skipped and the next page prints the sum alone under the repeated
// titles.
unsigned char CTORMIKSt12Anlage2Report::Obj_ListeBesitzposten(RepObj* liste) {
  if (!liste || !m_pSt12) {
    s_nSubliste = 0;
    return true;
  }
  SetzeKopf(liste, "Rohbetriebsvermögen und Schulden", "Besitzposten");
  RepObj* subliste = liste->FindObj("Subliste");
  bool fertig = true;
  for (; fertig && s_nSubliste < kBesitzSublisten; ++s_nSubliste) {
    fertig = DruckeSubliste(subliste, s_nSubliste);
    // Leaves before the increment, so that the sub-list that did not fit is the one resumed.
    if (!fertig) break;
  }
  // A sub-list that did not fit ends the page; the sum follows the last one.
  if (!fertig || !SchliesseListe(liste, "Summe der Besitzposten (Rohbetriebsvermögen)", "Summe Sp 3",
                                 Betrag(m_pSt12->m_SummeBesitzposten))) {
    liste->ClearObj();
    return false;
  }
  s_nSubliste = 0;
  return true;
}

// Runs five steps: two debt sub-lists, their sum, the two sums set against each other, and the
// Zwischenwert. The list object is printed twice, at step 2 and at step 4, with a new title in
// between.
unsigned char CTORMIKSt12Anlage2Report::Obj_ListeSchuldposten(RepObj* liste) {
  if (!liste || !m_pSt12) return true;
  RepObj* subliste = liste->FindObj("Subliste");
  const char* zwischenwert = "Zwischenwert für das Betriebsvermögen";
  // A page that continues the list begins with the title of the part it continues.
  if (s_nSchritt <= 2)
    SetzeKopf(liste, "Rohbetriebsvermögen und Schulden", "Schuldposten");
  else
    SetzeKopf(liste, zwischenwert, nullptr);
  // s_nSchritt advances only after a step has printed, so a return below resumes at the same step.
  // Steps 0, 1 and 3 also resume at their row.
  for (; s_nSchritt < 5; ++s_nSchritt) {
    bool gedruckt = true;
    switch (s_nSchritt) {
      case 0:
        gedruckt = Obj_SubListeRueckstellungen(subliste);
        break;
      case 1:
        gedruckt = Obj_SubListeVerbindlichkeiten(subliste);
        break;
      case 2:
        gedruckt = SchliesseListe(liste, "Summe der Schuldposten ", "Summe Sp 3", Betrag(m_pSt12->m_SummeSchuldposten));
        break;
      case 3:
        // Step 2 has printed the list under the old title, so the title is changed here for the
        // second part when both stand on one page.
        SetzeKopf(liste, zwischenwert, nullptr);
        // The debts are negated for print only: a stored 120000 appears as -120000. The difference
        // itself is taken from m_Zwischenwert in the next step.
        gedruckt = DruckeZeilenblock(subliste, {{"Summe der Besitzposten", Betrag(m_pSt12->m_SummeBesitzposten), "Spalte 3"},
                                                {"- Summe der Schuldposten", Betrag(m_pSt12->m_SummeSchuldposten, true),
                                                 "Spalte 3"}});
        break;
      default:
        // When no third list follows, the Zwischenwert is already the final result and is labelled
        // as such.
        gedruckt = SchliesseListe(liste, m_nLetzteListe == 1 ? "Wert des Betriebsvermögens" : zwischenwert,
                                  "Summe Sp 3", Betrag(m_pSt12->m_Zwischenwert));
    }
    if (!gedruckt) {
      liste->ClearObj();
      return false;
    }
  }
  s_nSchritt = 0;
  return true;
}

// Follows the same five-step pattern as the Schuldposten list: corrected profit, the additions and
// deductions, their sum, then the calculation of the final value and that value. Steps 0 to 2
// stand under the title with the period, steps 3 and 4 under the second title.
unsigned char CTORMIKSt12Anlage2Report::Obj_ListeHinzuab(RepObj* liste) {
  if (!liste || !m_pSt12) return true;
  const ORMIKSt12& s = *m_pSt12;
  RepObj* subliste = liste->FindObj("Subliste");
  std::string zeitraum = "Hinzu- und Abrechnungen für den Zeitraum " + StrmFmt(s.m_Abschlusszeitpunkt, 0).str();
  // Without master data the title names only the start of the period.
  if (m_pStamm) zeitraum += " - " + StrmFmt(m_pStamm->m_Stichtag, 0).str();
  const char* wert = "Wert des Betriebsvermögens";
  if (s_nSchritt <= 2)
    SetzeKopf(liste, zeitraum.c_str(), nullptr);
  else
    SetzeKopf(liste, wert, nullptr);

  for (; s_nSchritt < 5; ++s_nSchritt) {
    bool gedruckt = true;
    switch (s_nSchritt) {
      case 0: {
        // The profit row prints even when it is 0; the two after it only when Zeigen says so. The
        // vector is rebuilt on each page and s_nZeile indexes it, so the record must not change
        // while printing runs.
        std::vector<Zeile> zeilen{{"Gewinn / Verlust", Betrag(s.m_GewinnVerlust), "Spalte 2"}};
        if (Zeigen(s, &ORMIKSt12::m_BesondereAufwendungen))
          zeilen.push_back({"+ Besondere Aufwendungen auf Betriebsgrundstücke", Betrag(s.m_BesondereAufwendungen),
                            "Spalte 2"});
        // The disposal result prints as stored; its sign chooses the label.
        if (Zeigen(s, &ORMIKSt12::m_VeraeusserungAnlagevermoegen))
          zeilen.push_back({s.m_VeraeusserungAnlagevermoegen < 0 ? "+ Verlust aus der Veräußerung von Anlagevermögen"
                                                                  : "- Gewinn aus der Veräußerung von Anlagevermögen",
                            Betrag(s.m_VeraeusserungAnlagevermoegen), "Spalte 2"});
        gedruckt = DruckeZeilenblock(subliste, zeilen, "Korrigierter Gewinn / Verlust", Betrag(s.m_KorrGewinnVerlust));
        break;
      }
      // Row 0 is the formula for the share of the corrected profit, and the rows from 1 on are the
      // entries of the table. The block sets no closing text, because the sum belongs to the list
      // and follows as step 2.
      case 1: {
        RepObj* listzeile = RepObj::FindObj(subliste, "Listzeile");
        const auto& hinzu = St12Bilanzzeilen::HinzuAbrechnungen();
        SetObjText(subliste, "Titel 1", " ", 1);
        gedruckt = DruckeBlock(
            subliste,
            [&]() -> bool {
              return DruckeZeilen(listzeile, s_nZeile, [&](RepObj* z, int i) {
                if (i == 0) {
                  SetObjText(z, "Spalte 1",
                             "Korrigierter Gewinn / Verlust, der anteilig auf den Zeitraum zwischen Abschluß- und "
                             "Besteuerungszeitpunkt entfällt",
                             1);
                  RepObj* formel = z->FindObj("Formel");
                  // A layout without the formula object still prints the label.
                  if (!formel) return Zeilenart::Drucken;
                  SetObjText(formel, "Term 1", Betrag(s.m_KorrGewinnVerlust), 1);
                  // The day count is only shown; the result beside it is the stored share, not a
                  // product of these terms.
                  SetObjText(formel, "Zaehler", (std::to_string(Tage()) + " Tage").c_str(), 1);
                  SetObjText(formel, "Nenner", "360 Tage", 1);
                  SetObjText(formel, "Ergebnis", Betrag(s.m_KorrGewinnVerlustAnteilig), 1);
                  // The formula is printed on its own before the row that holds it. If it does not
                  // fit, PasstNicht makes DruckeZeilen empty the row and keep position 0, so label
                  // and formula come together on the next page.
                  return formel->PrintObj(1) ? Zeilenart::Drucken : Zeilenart::PasstNicht;
                }
                // Compares with > because the table rows count from 1: with 4 entries, i = 4 reads
                // hinzu[3] and i = 5 ends the list.
                if (i > static_cast<int>(hinzu.size())) return Zeilenart::Ende;
                const St12Bilanzzeilen::HinzuAbrechnung& h = hinzu[static_cast<size_t>(i - 1)];
                // Also skips entries without a field, so the member access below has a real member
                // to read.
                if (!Zeigen(s, h.zeile->feld)) return Zeilenart::Leer;
                SetObjText(z, "Spalte 1", h.text, 1);
                SetObjText(z, "Spalte 2", Betrag(s.*h.zeile->feld), 1);
                return Zeilenart::Drucken;
              });
            },
            [] {});
        break;
      }
      case 2:
        gedruckt = SchliesseListe(liste, "Summe der Hinzu- und Abrechnungen", "Summe Sp 2",
                                  Betrag(s.m_SummeHinzuAbrechnungen));
        break;
      case 3:
        SetzeKopf(liste, wert, nullptr);
        gedruckt = DruckeZeilenblock(subliste, {{"Zwischenwert für das Betriebsvermögen", Betrag(s.m_Zwischenwert), "Spalte 2"},
                                                {"+ / - Summe der Hinzu-/ Abrechnungen", Betrag(s.m_SummeHinzuAbrechnungen),
                                                 "Spalte 2"}});
        break;
      default:
        gedruckt = SchliesseListe(liste, wert, "Summe Sp 2", Betrag(s.m_WertBetriebsvermoegen));
    }
    if (!gedruckt) {
      liste->ClearObj();
      return false;
    }
  }
  s_nSchritt = 0;
  return true;
}

// The row lambda and the closing lambda run only within this call, so callers may pass temporary
// rows and sums. Without `textSumme` the block closes with no sum line.
bool CTORMIKSt12Anlage2Report::DruckeZeilenblock(RepObj* subliste, const std::vector<Zeile>& zeilen,
                                                  const char* textSumme, const CString& summe) {
  if (!subliste) return true;
  SetObjText(subliste, "Titel 1", " ", 1);
  return DruckeBlock(
      subliste,
      [&]() -> bool {
        return DruckeZeilen(RepObj::FindObj(subliste, "Listzeile"), s_nZeile, [&](RepObj* z, int i) {
          if (i >= static_cast<int>(zeilen.size())) return Zeilenart::Ende;
          const Zeile& zeile = zeilen[static_cast<size_t>(i)];
          SetObjText(z, "Spalte 1", zeile.text, 1);
          SetObjText(z, zeile.spalte, zeile.wert, 1);
          return Zeilenart::Drucken;
        });
      },
      [&] {
        if (!textSumme) return;
        SetObjText(subliste, "Text Summe", textSumme, 1);
        SetObjText(subliste, "Summe Sp 2", summe, 1);
      });
}

// `index` must be an entry of kSublisten, 0 to 11; it is not checked. The titles are set on every
// call, because a block that did not fit was emptied together with them.
bool CTORMIKSt12Anlage2Report::DruckeSubliste(RepObj* subliste, int index) {
  if (!subliste || !m_pSt12) return true;
  const Subliste& t = kSublisten[index];
  const ORMIKSt12& s = *m_pSt12;
  if (t.titel) SetObjText(subliste, "Titel", t.titel, 1);
  if (t.titel1) SetObjText(subliste, "Titel 1", t.titel1, 1);
  std::vector<const St12Bilanzzeilen::Zeile*> zeilen = ZeilenVon(t.abschnitt);
  return DruckeBlock(
      subliste,
      [&]() -> bool {
        return DruckeZeilen(RepObj::FindObj(subliste, "Listzeile"), s_nZeile, [&](RepObj* z, int i) {
          if (i >= static_cast<int>(zeilen.size())) return Zeilenart::Ende;
          const St12Bilanzzeilen::Zeile& zeile = *zeilen[static_cast<size_t>(i)];
          // A line is dropped only when neither value is to be shown. With 0 in the Steuerbilanz
          // and 5000 by BewG it prints, and the 0 appears in "Spalte 2".
          if (!Zeigen(s, zeile.posten->stb) && !Zeigen(s, zeile.posten->bewg)) return Zeilenart::Leer;
          SetObjText(z, t.fett ? "Spalte 1 fett" : "Spalte 1", zeile.text, 1);
          if (zeile.posten->stb) SetObjText(z, "Spalte 2", Betrag(s.*zeile.posten->stb), 1);
          // Read without a null check, unlike `stb`: each line that gets here needs its `bewg`
          // field.
          SetObjText(z, "Spalte 3", Betrag(s.*zeile.posten->bewg), 1);
          return Zeilenart::Drucken;
        });
      },
      [&] {
        const St12Bilanz::Summe& summe = St12Bilanz::SummeVon(t.abschnitt);
        // Leaves out only the sum line; the block still prints, so a section without values shows
        // its titles.
        if (!Zeigen(s, summe.stb) && !Zeigen(s, summe.bewg)) return;
        SetObjText(subliste, "Text Summe", "Summe", 1);
        if (summe.stb) SetObjText(subliste, "Summe Sp 2", Betrag(s.*summe.stb), 1);
        SetObjText(subliste, "Summe Sp 3", Betrag(s.*summe.bewg), 1);
      });
}

// In this and the following methods the number is the entry's position in kSublisten.
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeAusstehendeEinlagen(RepObj* o) { return DruckeSubliste(o, 0); }
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeImmaterielleVG(RepObj* o) { return DruckeSubliste(o, 1); }
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeSachanlagen(RepObj* o) { return DruckeSubliste(o, 2); }
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeSachanlagen2(RepObj* o) { return DruckeSubliste(o, 3); }
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeTechnischeAnlagen(RepObj* o) { return DruckeSubliste(o, 4); }
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeAndereAnlagen(RepObj* o) { return DruckeSubliste(o, 5); }
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeFinanzanlagen(RepObj* o) { return DruckeSubliste(o, 6); }
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeVorraete(RepObj* o) { return DruckeSubliste(o, 7); }
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeForderungen(RepObj* o) { return DruckeSubliste(o, 8); }
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeSonstigeVG(RepObj* o) { return DruckeSubliste(o, 9); }
// This entry and the next lie beyond kBesitzSublisten; steps 0 and 1 of the Schuldposten list
// print them.
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeRueckstellungen(RepObj* o) { return DruckeSubliste(o, 10); }
unsigned char CTORMIKSt12Anlage2Report::Obj_SubListeVerbindlichkeiten(RepObj* o) { return DruckeSubliste(o, 11); }
