/*
 * Prints an Anteilsbewertung section by section. For each page PgPaint runs the section that
 * s_nAbschnitt names; its builder turns the record into a list of steps, and Drucke prints these
 * from s_nSchritt on until one no longer fits. Sales, or a record with m_Angabe1 or m_Angabe3 set,
 * need one section, the full Stuttgarter Verfahren three. The steps are built anew for each page
 * and only their index is kept, so the record must not change while a printout runs. All amounts
 * are read from the record; the formulas and factors shown are text.
 */
#include "reports/CTORMIKSt18Anlage2Report.h"

#include "records/Anteilscodes.h"
#include "records/ORMIKVerkauf.h"
#include "records/St18Wirtschaftsjahr.h"

namespace {
// Where printing resumes; one printout of the class at a time. The constructor and each completed part reset them.
int s_nAbschnitt = 0;  // 0 Allgemeines, 1 Ertragshundertsatz, 2 Gemeiner Wert
int s_nSchritt = 0;    // the step of the section that prints next

constexpr UINT kNennkapitalTexte = 31900;
constexpr UINT kAusstattungTexte = 31905;

// The host text of a Ja/Nein word: Ja 1, Nein 16, anything else unanswered (0).
UINT JaNeinText(UINT erster, uint32_t wort) {
  // Nein is not the number after Ja. From 31900 the results are 31900, 31901 and 31916, from 31905
  // they are 31905, 31906 and 31921, so the two groups interleave without sharing a number. A
  // further group has to keep clear of all six.
  return erster + (wort == JaNein::Ja || wort == JaNein::Nein ? wort : 0);
}

// Label i belongs to the field at index i + 1 of St18Wirtschaftsjahr::Zuzueglich, because index 0
// there is the income row.
const char* const kZuzueglich[] = {
    "+ Einkommensminderungen aus Beteiligung von jeweils mehr als 50% des Nennkapitals an anderen Kapitalgesellschaften",
    "+ Sonderabschreibungen und erhöhte AfA",
    "+ Bewertungsabschläge, Zuführungen zu steuerfreien Rücklagen, Teilwertabschreibungen",
    "+ Absetzungen auf Geschäfts- oder Firmenwert",
    "+ Verlustabzug § 10d EStG",
    "+ Einmalige Veräußerungsverluste",
    "+ Steuerfreie Vermögensmehrungen",
    "+ Investitionszulagen"};
const char* const kAbzueglich[] = {
    "- Einkommenserhöhungen aus Beteiligung von jeweils mehr als 50% des Nennkapitals an anderen Kapitalgesellschaften",
    "- Einmalige Veräußerungsgewinne und gewinnerh. Auflösungsbeträge steuerfreier Rücklagen",
    "- Nichtabziehbare Ausgaben", "- KSt-Tarifbelastung", "- Abschlag nach R 99 (2) ErbStR"};
// The first row, the Körperschaftsteuer income, has a line of its own.
static_assert(std::size(kZuzueglich) + 1 == std::size(St18Wirtschaftsjahr::Zuzueglich));
// The two checks compare the lengths only. Labels and fields are paired by position, so a change
// of order in one array has to be made in the other by hand.
static_assert(std::size(kAbzueglich) == std::size(St18Wirtschaftsjahr::Abzueglich));

const char* const kGemeinerWertText = "Gemeiner Wert (abgerundet auf vollen Punkt, mindestens 0)";
}  // namespace

CTORMIKSt18Anlage2Report::CTORMIKSt18Anlage2Report(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                                   PrinterInfo* printer, ORMIKStamm* stamm, ORMIKSt18* st18)
    : CTORMIKReport(parent, printer, stamm), m_pSt18(st18) {
  // A printout that was ended early must not make this one start in the middle.
  s_nAbschnitt = s_nSchritt = 0;
  // Comes after the resume position is reset and m_pSt18 is set, since virtual calls from here on
  // already reach this class and read both.
  InitReport(layout, info);
}

CTORMIKSt18Anlage2Report::~CTORMIKSt18Anlage2Report() {
  // The record is still used here, so it has to outlive the report object.
  if (m_pSt18) m_pSt18->Forget();
}

int CTORMIKSt18Anlage2Report::GetAbschnitt() { return s_nAbschnitt; }
int CTORMIKSt18Anlage2Report::GetSchritt() { return s_nSchritt; }

bool CTORMIKSt18Anlage2Report::NurErsteSeite() const {
  // The test for the missing record comes first and guards the two reads after it. Without a
  // record the answer is true, which keeps PgPaint from going on to sections that would have
  // nothing to print.
  return !m_pSt18 || m_pSt18->m_Angabe1 || m_pSt18->m_Angabe3 || AusVerkaeufen();
}

bool CTORMIKSt18Anlage2Report::AusVerkaeufen() const {
  return m_pSt18 && m_pSt18->m_ArtDerErmittlung == ArtDerErmittlung::Verkaeufe;
}

// The value from sales: each sale with its value per 100 of nominal value, their mean as the sales grid stored it
// (rounded down to whole euros), and that mean as the gemeiner Wert.
void CTORMIKSt18Anlage2Report::Verkaeufe(Schritte& s) const {
  // Used without a check: Obj_ListeAllgemeines calls this only when AusVerkaeufen holds, and that
  // requires a record.
  const ORMIKSt18& r = *m_pSt18;
  // Prints the list once with the Titelzeile that PgPaint has set, before the titles of the sales
  // go into the next one.
  s.push_back({Schritt::Liste, {}});
  s.push_back({Schritt::Titel, {{"Titel", "Wertermittlung aus Verkäufen"}, {"Titel 1", "Verkäufe"}}});
  for (const FormularDimensionMapBase* e : r.m_setVerkaeufe.Elements()) {
    // The cast is not checked at run time; it relies on the set holding ORMIKVerkauf records only.
    const auto& v = static_cast<const ORMIKVerkauf&>(*e);
    std::string verkauf = (v.m_Zeitpunkt.IsEmpty() ? std::string(NichtBekannt) : StrmFmt(v.m_Zeitpunkt, 0).str()) +
                          ": Nennwert " + Betrag(v.m_Nennwert) + ", Kaufpreis " + Betrag(v.m_Kaufpreis);
    s.push_back({Schritt::Zeile,
                 {{"Spalte 1", verkauf}, {"Spalte 3", WertOderNichtBekannt(v, v.m_GemeinerWert, 2).GetString()}}});
  }
  // Two closing steps follow each other because each prints the list once and the list has room
  // for one sum text and one sum. With no sales in the set they come directly after the titles.
  s.push_back({Schritt::Liste, {{"Text Summe", "Durchschnitt"}, {"Summe Sp 3", Betrag(r.m_DurchschnittVerkaeufe)}}});
  s.push_back({Schritt::Liste,
               {{"Text Summe", "Gemeiner Wert aus Verkäufen (für 100 Euro Nennkapital)"},
                {"Summe Sp 3", Betrag(r.m_DurchschnittVerkaeufe)}}});
}

bool CTORMIKSt18Anlage2Report::PgPaint() {
  PrintRahmen();
  RepObj* liste = ArrangeHauptobjekt("Liste");
  // The title only on the first page of the printout.
  if (s_nAbschnitt == 0 && s_nSchritt == 0 && m_pSt18)
    SetObjText(liste, "Titelzeile",
               ("Ermittlung des gemeinen Werts der Anteile an der Kapitalgesellschaft\n" + m_pSt18->m_Bezeichnung.str())
                   .c_str(),
               1);
  // Drucke moves s_nSchritt but leaves s_nAbschnitt alone, so the three tests see the same value
  // and one section at most is printed on a page, even when it ends early.
  if (s_nAbschnitt == 0) Obj_ListeAllgemeines(liste);
  if (s_nAbschnitt == 1) Obj_ListeErtragshundertsatz(liste);
  if (s_nAbschnitt == 2) Obj_ListeGemeinerWert(liste);
  PrintPage(0, 0);
  // The second argument is the number of sections. With 1 the printout ends after Allgemeines or
  // the sales, with 3 it goes on to the Ertragshundertsatz and the gemeiner Wert.
  return NaechsterTeil(s_nAbschnitt, NurErsteSeite() ? 1 : 3);
}

// Reads the record without a check, as do the two methods below. The builders that call them run
// only when m_pSt18 is set.
std::string CTORMIKSt18Anlage2Report::Betrag(const double& feld) const {
  return WertOderNichtBekannt(*m_pSt18, feld, 0).GetString();
}

std::string CTORMIKSt18Anlage2Report::Zwei(const double& feld) const {
  return WertOderNichtBekannt(*m_pSt18, feld, 2).GetString();
}

std::string CTORMIKSt18Anlage2Report::Prozent(const double& feld) const {
  // The mark is looked up by the address of the field. The parameter is a reference for that
  // reason; a value passed by copy would have another address. The early return also keeps the
  // percent sign away from the "nicht bekannt" text.
  if (m_pSt18->IsNichtBekannt(&feld)) return NichtBekannt;
  return StrmFmt(feld, 1, 2).str() + " %";
}

// Returns true when the section is finished or there is nothing to print with, and false when the
// page is full and s_nSchritt points to the step still to come.
bool CTORMIKSt18Anlage2Report::Drucke(RepObj* liste, const Schritte& schritte) {
  if (!liste || !m_pSt18) return true;
  RepObj* zeile = liste->FindObj("Listzeile");
  RepObj* formel = RepObj::FindObj(zeile, "Formel");
  auto setze = [](RepObj* obj, const Schritt& s) {
    for (const auto& [name, text] : s.texte) SetObjText(obj, name, text.c_str(), 1);
  };
  // A page that goes on sets the titles of the part it continues: those set since the list was last closed.
  size_t ab = std::min(static_cast<size_t>(s_nSchritt), schritte.size());
  // Goes back to the step after the last Liste step. In Allgemeines, for example, a page that
  // resumes at step 12 goes back to 8, since step 7 is a Liste, and sets the title "Vermögenswert"
  // again. On a resume directly after a Liste step no title is repeated.
  size_t anfang = ab;
  while (anfang > 0 && schritte[anfang - 1].art != Schritt::Liste) --anfang;
  for (size_t i = anfang; i < ab; ++i)
    if (schritte[i].art == Schritt::Titel) setze(liste, schritte[i]);

  // The loop counts in the static itself, so leaving it early keeps the number of the step that
  // did not fit.
  for (; static_cast<size_t>(s_nSchritt) < schritte.size(); ++s_nSchritt) {
    const Schritt& s = schritte[static_cast<size_t>(s_nSchritt)];
    // A Titel step prints nothing and cannot fail. A Zeile or Formel step for which the layout has
    // no "Listzeile" counts as done too; as a failure it would come up again on each following
    // page and the section would never end.
    bool gedruckt = true;
    switch (s.art) {
      case Schritt::Titel:
        setze(liste, s);
        break;
      case Schritt::Zeile:
        if (!zeile) break;
        setze(zeile, s);
        gedruckt = zeile->PrintObj(1);
        break;
      case Schritt::Formel:
        if (!zeile) break;
        if (formel) {
          setze(formel, s);
          gedruckt = formel->PrintObj(1);
        }
        // The line follows only if the formula was printed. If the line does not fit, the whole
        // step is repeated on the next page, formula included.
        gedruckt = gedruckt && zeile->PrintObj(1);
        break;
      case Schritt::Liste:
        // The sum texts are set immediately before the list is printed; titles set by earlier
        // steps go out with the same print.
        setze(liste, s);
        gedruckt = liste->PrintObj(1);
        break;
    }
    if (!gedruckt) {
      // The titles need not survive this: the next call sets them again from the steps.
      liste->ClearObj();
      return false;
    }
  }
  // The counter is shared by the sections. Left at its last value, it would make the next section
  // start in the middle or skip it altogether.
  s_nSchritt = 0;
  return true;
}

void CTORMIKSt18Anlage2Report::Allgemeines(Schritte& s) const {
  const ORMIKSt18& r = *m_pSt18;
  // The capital that divides may differ from the Nennkapital row printed below, which shows
  // m_Nennkapital.
  const std::string kapital = Betrag(r.m_NennkapitalMassgeblich);
  s.push_back({Schritt::Liste, {}});
  s.push_back({Schritt::Titel,
               {{"Titel", "Wertermittlung nach dem Stuttgarter Verfahren (R 96 ff. ErbStR)"}, {"Titel 1", "Allgemeines"}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", "Nennkapital"}, {"Spalte 3", Betrag(r.m_Nennkapital)}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", "davon eingezahlt"}, {"Spalte 3", Betrag(r.m_NennkapitalEingezahlt)}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", "eigene Anteile"}, {"Spalte 3", Betrag(r.m_EigeneAnteile)}}});
  s.push_back({Schritt::Zeile,
               {{"Spalte 1 lang", HostText(JaNeinText(kNennkapitalTexte, r.m_NennkapitalJaNein)).GetString()}}});
  s.push_back({Schritt::Zeile,
               {{"Spalte 1 lang", HostText(JaNeinText(kAusstattungTexte, r.m_AusstattungJaNein)).GetString()}}});
  // A Liste step without texts only closes the part, so that the next title opens a new list and
  // is the one repeated on a following page.
  s.push_back({Schritt::Liste, {}});
  s.push_back({Schritt::Titel, {{"Titel 1", "Vermögenswert"}}});
  s.push_back({Schritt::Zeile,
               {{"Spalte 1", "Wert des Betriebsvermögens"}, {"Spalte 3", Betrag(r.m_WertBetriebsvermoegen)}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", "- eigene Anteile"}, {"Spalte 3", Betrag(r.m_EigeneAnteile)}}});
  s.push_back({Schritt::Zeile,
               {{"Spalte 1", "- Geschäfts- oder Firmenwert, soweit im BV enthalten"},
                {"Spalte 3", Betrag(r.m_GeschaeftsFirmenwert)}}});
  // The holdings and their debts stand in Spalte 2. Their net amount is printed twice in the row
  // after them: under the line of Spalte 2 as the result there, and in Spalte 3 as the amount that
  // counts towards the Vermögen.
  s.push_back({Schritt::Zeile,
               {{"Spalte 1", "- Gemeiner Wert der Beteiligungen ab jeweils 50 % an anderen Kapitalgesellschaften"},
                {"Spalte 2", Betrag(r.m_BeteiligungenKapG)}}});
  s.push_back({Schritt::Zeile,
               {{"Spalte 1", "  - damit wirtsch. zusammenh. Schulden"}, {"Spalte 2", Betrag(r.m_SchuldenBeteiligungen)}}});
  s.push_back({Schritt::Zeile,
               {{"Spalte 2 Line", Betrag(r.m_BeteiligungenNetto)}, {"Spalte 3", Betrag(r.m_BeteiligungenNetto)}}});
  s.push_back({Schritt::Liste, {{"Text Summe", "= Vermögen"}, {"Summe Sp 3", Betrag(r.m_Vermoegen)}}});
  // The formulas divide by the capital the calculation divided by, so each gives its result.
  s.push_back({Schritt::Formel,
               {{"Term 1 fett", "Vermögenswert"},
                {"Zaehler", "Vermögen * 100"},
                {"Nenner", "Nennkapital"},
                {"Zaehler 2", Betrag(r.m_Vermoegen) + " * 100"},
                {"Nenner 2", kapital},
                {"Ergebnis 2", Prozent(r.m_Vermoegenswert)}}});
  s.push_back({Schritt::Liste, {}});
  // With m_Angabe3 set this part is left out, and the steps after it move up. The flag has to stay
  // the same from page to page, or the resume index would point to a different step.
  if (!r.m_Angabe3) {
    s.push_back({Schritt::Titel,
                 {{"Titel 1",
                   "Holdinggesellschaften und vergleichbare Gesellschaften mit Beteiligungsbesitz (R 103 (1) und (2) "
                   "ErbStR)"}}});
    // A row with a single blank serves as an empty line.
    s.push_back({Schritt::Zeile, {{"Spalte 1", " "}}});
    s.push_back({Schritt::Zeile, {{"Spalte 1", "Vermögen"}, {"Spalte 3", Betrag(r.m_Vermoegen)}}});
    s.push_back({Schritt::Zeile,
                 {{"Spalte 1", "- Abschlag nach R 103(3) ErbStR bei Organträgergesellschaften"},
                  {"Spalte 3", Betrag(r.m_AbschlagOrgantraeger)}}});
    s.push_back({Schritt::Zeile,
                 {{"Spalte 1", "= gekürztes Vermögen"}, {"Spalte 3 Line", Betrag(r.m_GekuerztesVermoegen)}}});
    s.push_back({Schritt::Formel,
                 {{"Term 1 fett", "Vermögenswert"},
                  {"Zaehler", "gekürztes Verm. * 100"},
                  {"Nenner", "Nennkapital"},
                  {"Zaehler 2", Betrag(r.m_GekuerztesVermoegen) + " * 100"},
                  {"Nenner 2", kapital},
                  {"Ergebnis 2", Prozent(r.m_VermoegenswertGekuerzt)}}});
    s.push_back({Schritt::Liste, {}});
  }
  // When no further section follows, the gemeiner Wert has to come at the end of this one.
  // Otherwise GemeinerWert adds it, so a printout by this method shows it once.
  if (NurErsteSeite()) AnteilEinflussGf(s);
}

void CTORMIKSt18Anlage2Report::Ertragshundertsatz(Schritte& s) const {
  const ORMIKSt18& r = *m_pSt18;
  // The Wirtschaftsjahre end before the year of the Stichtag; without one they have no number.
  const bool mitJahr = m_pStamm && m_pStamm->m_Stichtag.IsValid();
  // vor counts back from the year of the Stichtag: for a Stichtag in 2010, jahr(3), jahr(2) and
  // jahr(1) give 2007, 2008 and 2009. Without a valid Stichtag the text is empty and the rows are
  // still printed.
  auto jahr = [&](int vor) { return mitJahr ? std::to_string(m_pStamm->m_Stichtag.year - vor) : std::string(); };
  // One field for all three years, chosen by member pointer. Each column asks its own ORMIKSt18Wj,
  // so a value can be unknown in one year and known in the others. Index 0 is the oldest year and
  // belongs in the left column, as in the header row with jahr(3), jahr(2), jahr(1).
  auto zeile3 = [&](const char* label, double ORMIKSt18Wj::*feld) {
    return Schritt{Schritt::Zeile,
                   {{"Spalte 1 kurz", label},
                    {"Spalte 1a", WertOderNichtBekannt(r.m_objWj[0], r.m_objWj[0].*feld).GetString()},
                    {"Spalte 2", WertOderNichtBekannt(r.m_objWj[1], r.m_objWj[1].*feld).GetString()},
                    {"Spalte 3", WertOderNichtBekannt(r.m_objWj[2], r.m_objWj[2].*feld).GetString()}}};
  };
  // The same three columns as zeile3, but as a Liste step, so it also closes the list and the
  // title after it starts a new part.
  auto summe3 = [&](const char* text, double ORMIKSt18Wj::*feld) {
    return Schritt{Schritt::Liste,
                   {{"Text Summe", text},
                    {"Summe Sp 1a", WertOderNichtBekannt(r.m_objWj[0], r.m_objWj[0].*feld).GetString()},
                    {"Summe Sp 2", WertOderNichtBekannt(r.m_objWj[1], r.m_objWj[1].*feld).GetString()},
                    {"Summe Sp 3", WertOderNichtBekannt(r.m_objWj[2], r.m_objWj[2].*feld).GetString()}}};
  };
  s.push_back({Schritt::Titel,
               {{"Titel", "Ertragshundertsatz"},
                {"Titel 2",
                 "Betriebsergebnisse der letzten drei vor dem Besteuerungszeitpunkt abgelaufenen Wirtschaftsjahre"}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", " "}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1a fett", jahr(3)}, {"Spalte 2 fett", jahr(2)}, {"Spalte 3 fett", jahr(1)}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", " "}}});
  // Entry 0 of the additions is printed apart from the loop below, with its own label and before
  // the title "Zuzüglich".
  s.push_back(zeile3("Körperschaftsteuerliches Einkommen", St18Wirtschaftsjahr::Zuzueglich[0]));
  s.push_back({Schritt::Liste, {}});
  s.push_back({Schritt::Titel, {{"Titel 2", "Zuzüglich"}}});
  for (size_t i = 0; i < std::size(kZuzueglich); ++i)
    s.push_back(zeile3(kZuzueglich[i], St18Wirtschaftsjahr::Zuzueglich[i + 1]));
  s.push_back(summe3("Zwischensumme", &ORMIKSt18Wj::m_Zwischensumme));
  s.push_back({Schritt::Titel, {{"Titel 2", "Abzüglich"}}});
  for (size_t i = 0; i < std::size(kAbzueglich); ++i)
    s.push_back(zeile3(kAbzueglich[i], St18Wirtschaftsjahr::Abzueglich[i]));
  s.push_back(summe3("Betriebsergebnis", &ORMIKSt18Wj::m_Betriebsergebnis));

  s.push_back({Schritt::Titel, {{"Titel 2", "Gewichtung der Betriebsergebnisse (R 99 (3) ErbStR)"}}});
  // Pointers to the record's fields rather than copies, since Betrag passes its argument on by
  // reference to find out whether the field is known.
  const double* gewichtet[] = {&r.m_BetriebsergebnisGewichtet1, &r.m_BetriebsergebnisGewichtet2,
                               &r.m_BetriebsergebnisGewichtet3};
  // The weight is i + 1, so the latest year counts three times. Results of 100, 200 and 300 stand
  // for 100, 400 and 900, together 1400; the divisor 6 in the label below is the sum of the
  // weights 1, 2 and 3, which gives about 233.
  for (int i = 0; i < 3; ++i) {
    const ORMIKSt18Wj& wj = r.m_objWj[i];
    s.push_back({Schritt::Zeile,
                 {{"Spalte 1", jahr(3 - i) + ": " + WertOderNichtBekannt(wj, wj.m_Betriebsergebnis).GetString() +
                                   " * " + std::to_string(i + 1)},
                  {"Spalte 3", Betrag(*gewichtet[i])}}});
  }
  s.push_back({Schritt::Zeile,
               {{"Spalte 1", "Summe der Betriebsergebnisse"}, {"Spalte 3", Betrag(r.m_SummeBetriebsergebnisse)}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", " "}}});
  s.push_back({Schritt::Zeile,
               {{"Spalte 1", "Durchschnittsertrag: Summe Betriebsergebnisse / 6 (bei Verlust 0)"},
                {"Spalte 3", Betrag(r.m_Durchschnittsertrag)}}});
  s.push_back({Schritt::Zeile,
               {{"Spalte 1", "In Zukunft erzielbarer Jahresertrag"}, {"Spalte 3", Betrag(r.m_ZukuenftigerJahresertrag)}}});
  s.push_back({Schritt::Liste,
               {{"Text Summe", "= Anzusetzender Jahresertrag"}, {"Summe Sp 3", Betrag(r.m_Jahresertrag)}}});
  // Shows the division by the same m_NennkapitalMassgeblich as the formulas of the Vermögenswert.
  // Both the terms and the result are read from the record, so a capital of 0 causes no division
  // here.
  s.push_back({Schritt::Formel,
               {{"Term 1 fett", "Ertragshundertsatz"},
                {"Zaehler", "Jahresertrag * 100"},
                {"Nenner", "Nennkapital"},
                {"Zaehler 2", Betrag(r.m_Jahresertrag) + " * 100"},
                {"Nenner 2", Betrag(r.m_NennkapitalMassgeblich)},
                {"Ergebnis 2", Prozent(r.m_Ertragshundertsatz)}}});
  s.push_back({Schritt::Liste, {}});
}

void CTORMIKSt18Anlage2Report::GemeinerWert(Schritte& s) const {
  const ORMIKSt18& r = *m_pSt18;
  s.push_back({Schritt::Titel, {{"Titel", "Gemeiner Wert nach R 100 und ggf. R 103 ff. ErbStR"}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", " "}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", "Vermögenswert"}, {"Spalte 3", Prozent(r.m_Vermoegenswert)}}});
  // The factor 5 here and the 68 % below are label text and have to agree with the calculation
  // behind the record. By these labels a Vermögenswert of 120 and an Ertragshundertsatz of 10 give
  // 120 + 50 = 170, and 68 % of that is 115.60.
  s.push_back({Schritt::Zeile,
               {{"Spalte 1", "+ Ertragshundertsatz " + Zwei(r.m_Ertragshundertsatz) + " * 5"},
                {"Spalte 3", Prozent(r.m_ErtragshundertsatzMal5)}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", "Summe"}, {"Spalte 3 Line", Prozent(r.m_SummeWerte)}}});
  s.push_back({Schritt::Liste,
               {{"Text Summe", "Vorläufiger gemeiner Wert  68 % * " + Zwei(r.m_SummeWerte)},
                {"Summe Sp 3", Prozent(r.m_VorlaeufigerWert)}}});
  s.push_back({Schritt::Titel, {{"Titel 2", "Abschlag wegen geringer Erträge (R 100 (3) ErbStR)"}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", " "}}});
  // With the same numbers the Rendite is 10 * 100 / 120, about 8.33 %. The numbers in the fraction
  // use Zwei, without a percent sign; only the result carries one.
  s.push_back({Schritt::Formel,
               {{"Term 1", "Rendite"},
                {"Zaehler", "Ertragshundertsatz * 100"},
                {"Nenner", "Vermögenswert"},
                {"Zaehler 2", Zwei(r.m_Ertragshundertsatz) + " * 100"},
                {"Nenner 2", Zwei(r.m_Vermoegenswert)},
                {"Ergebnis 2", Prozent(r.m_Rendite)}}});
  // A rate that is not known shows so in the label as well as in the amount.
  const std::string abschlag = r.IsNichtBekannt(&r.m_AbschlagProzent)
                                   ? std::string(NichtBekannt)
                                   : StrmFmt(r.m_AbschlagProzent, 1, 0).str() + " %";
  // The rate goes into the label and the resulting deduction into Spalte 3; each has its own
  // field, so one can be unknown while the other is known.
  s.push_back({Schritt::Zeile,
               {{"Spalte 1", "- Abschlag " + abschlag}, {"Spalte 3", Prozent(r.m_AbschlagGeringeErtraege)}}});
  s.push_back({Schritt::Zeile,
               {{"Spalte 1", "Vorläufiger gemeiner Wert für 100 DM/Euro Nennkapital"},
                {"Spalte 3 Line", Prozent(r.m_VorlaeufigerWert100)}}});
  s.push_back({Schritt::Liste, {}});
  s.push_back({Schritt::Titel,
               {{"Titel 2", "Zuschlag für Beteiligungsbesitz von mehr als 50 % (R 103 (4) Nr. 1 ErbStR)"}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", " "}}});
  // The Zwischenwert is m_BeteiligungenNetto, the net amount of the holdings that the first
  // section prints below their debts.
  s.push_back({Schritt::Formel,
               {{"Term 1", "Zuschlag"},
                {"Zaehler", "Zwischenwert * 100"},
                {"Nenner", "Nennkapital"},
                {"Zaehler 2", Betrag(r.m_BeteiligungenNetto) + " * 100"},
                {"Nenner 2", Betrag(r.m_NennkapitalMassgeblich)},
                {"Ergebnis 2", Prozent(r.m_ZuschlagBeteiligungsbesitz)}}});
  AnteilEinflussGf(s);
}

void CTORMIKSt18Anlage2Report::AnteilEinflussGf(Schritte& s) const {
  const ORMIKSt18& r = *m_pSt18;
  s.push_back({Schritt::Liste, {{"Text Summe", kGemeinerWertText}, {"Summe Sp 3", Prozent(r.m_GemeinerWert)}}});
  // Only the value 0 brings the second valuation for shares without influence; any other value
  // ends the section with the gemeiner Wert above.
  if (r.m_AngabeEinfluss != 0) return;
  s.push_back({Schritt::Titel,
               {{"Titel 2",
                 "Gemeiner Wert für Anteile ohne Einfluss auf die Geschäftsführung (R 101 ErbStR)"}}});
  s.push_back({Schritt::Zeile, {{"Spalte 1", "Abschlag 10 % "}, {"Spalte 3", Prozent(r.m_WertOhneEinflussBasis)}}});
  s.push_back({Schritt::Liste,
               {{"Text Summe", kGemeinerWertText}, {"Summe Sp 3", Prozent(r.m_GemeinerWertOhneEinfluss)}}});
}

// Sales are tested first because they replace the Stuttgarter Verfahren completely. Without a
// record the steps stay empty and Drucke returns true at once.
unsigned char CTORMIKSt18Anlage2Report::Obj_ListeAllgemeines(RepObj* liste) {
  Schritte s;
  if (AusVerkaeufen())
    Verkaeufe(s);
  else if (m_pSt18)
    Allgemeines(s);
  return Drucke(liste, s);
}

unsigned char CTORMIKSt18Anlage2Report::Obj_ListeErtragshundertsatz(RepObj* liste) {
  Schritte s;
  // An empty step list lets Drucke finish at once and sets s_nSchritt back to 0, so a printout
  // limited to its first section gets no rows from here.
  if (m_pSt18 && !NurErsteSeite()) Ertragshundertsatz(s);
  return Drucke(liste, s);
}

unsigned char CTORMIKSt18Anlage2Report::Obj_ListeGemeinerWert(RepObj* liste) {
  Schritte s;
  // The last section; its builder ends with AnteilEinflussGf, which the first section leaves out
  // when all three are printed.
  if (m_pSt18) GemeinerWert(s);
  return Drucke(liste, s);
}

unsigned char CTORMIKSt18Anlage2Report::Obj_AnteilEinflussGf(RepObj* liste) {
  Schritte s;
  if (m_pSt18) AnteilEinflussGf(s);
  return Drucke(liste, s);
}
