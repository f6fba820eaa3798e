// The Anlage Anteilsbewertung while the user types: which item has what recalculated, and what is shown.
#include <map>

#include "esst18/src/ORMIKSt18Document.h"
#include "esst18/src/ORMIKSt18FormView.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKSt18.h"
#include "records/St18Wirtschaftsjahr.h"

using namespace St18ItemIds;

// The table is built once, on the first call, and shared by the views. It holds member pointers,
// so OnCommand supplies the view they run on.
const std::map<UINT, ORMIKSt18FormView::Aenderung>& ORMIKSt18FormView::FeldAenderungen() {
  static const std::map<UINT, Aenderung> table = [] {
    using V = ORMIKSt18FormView;
    std::map<UINT, Aenderung> t;
    for (UINT id : {21580u, 21585u, 21590u}) t[id] = &V::UpdateSummenS1;
    t[21595] = &V::UpdateBeteiligung;
    t[21605] = &V::UpdateBeteiligungvH;
    for (UINT id : {21475u, 21715u, 21720u, 19230u}) t[id] = &V::UpdateSummenS2;
    static constexpr Aenderung jahr[JahreAnzahl] = {&V::UpdateSummeWj1, &V::UpdateSummeWj2, &V::UpdateSummeWj3};
    // The year picks the handler: an input among year 2's ids, which start at 21780 + 80 = 21860,
    // runs UpdateSummeWj2. The two calculated items of a year get no entry, because
    // IstJahreseingabe refuses them.
    for (int year = 1; year <= JahreAnzahl; ++year)
      for (UINT id : JahrIds(year))
        if (IstJahreseingabe(year, id)) t[id] = jahr[year - 1];
    t[22065] = &V::UpdateSummenS3;
    return t;
  }();
  return table;
}

const std::map<UINT, ORMIKSt18FormView::Aenderung>& ORMIKSt18FormView::Klicks() {
  static const std::map<UINT, Aenderung> table = {
      {21610, &ORMIKSt18FormView::OnClickNennkapitalJa},
      {21615, &ORMIKSt18FormView::OnClickNennkapitalNein},
      {21700, &ORMIKSt18FormView::OnClickAnsatzEingezahlt},
      {21702, &ORMIKSt18FormView::OnClickAnsatzNennkapital},
  };
  return table;
}

BOOL ORMIKSt18FormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT code = HIWORD(wParam), id = LOWORD(wParam);
  if (code == EN_CHANGE) {
    ORMIKSt18Document* doc = GetSt18Document();
    if (GetORMIKApp() && doc) doc->UserModified(1);
    // The flag tells the handlers for leaving 21595 and 21605 that there is something to convert;
    // passing through an unchanged item then recalculates nothing.
    if (id == 21595 || id == 21605) BeteiligungChanged();
  }
  // The base class handles the command before the table's handler runs.
  BOOL result = CTSteuerFormView::OnCommand(wParam, lParam);
  const std::map<UINT, Aenderung>* table = code == EN_KILLFOCUS ? &FeldAenderungen()
                                           : code == BN_CLICKED ? &Klicks()
                                                                : nullptr;
  if (table) {
    auto it = table->find(id);
    // The table lists the ids of the whole form; a handler runs only where this view has the item.
    if (it != table->end() && HasItem(id)) (this->*(it->second))();
  }
  return result;
}

void ORMIKSt18FormView::BeteiligungChanged() { m_bBeteiligungGeaendert = 1; }

namespace {
// Percent of the capital, and back; a capital of 0 gives 0, never an infinite share.
double Anteil(double zaehler, double nenner) { return nenner == 0.0 ? 0.0 : zaehler / nenner; }
}  // namespace

// Derives the percentage from the Nennwert: 12,500 of a Nennkapital of 50,000 gives 12,500 * 100 /
// 50,000 = 25 in item 21605. Only item 21595 is read, so the outdated percentage still on the page
// cannot overwrite the new one.
void ORMIKSt18FormView::UpdateBeteiligung() {
  ORMIKSt18* r = GetSt18();
  if (!r || !m_bBeteiligungGeaendert) return;
  CDataExchange dx(this, TRUE);
  _TDX_Betrag(&dx, 21595, r->m_NennwertBeteiligung);
  // Cleared even when the reading failed, so the next attempt needs a further change in one of the
  // two items.
  m_bBeteiligungGeaendert = 0;
  if (dx.m_bFailed) return;  // the person was told what the item expects
  r->m_BeteiligungProzent = Anteil(r->m_NennwertBeteiligung * 100, r->m_Nennkapital);
  ZeigeErgebnis(21605, *r, r->m_BeteiligungProzent);
  r->Berechnen();
}

// The way back: 25 percent of a Nennkapital of 50,000 gives a Nennwert of 12,500 in item 21595.
// The shared flag is set by either item, and the one left first uses it up.
void ORMIKSt18FormView::UpdateBeteiligungvH() {
  ORMIKSt18* r = GetSt18();
  if (!r || !m_bBeteiligungGeaendert) return;
  CDataExchange dx(this, TRUE);
  _TDX_Prozent(&dx, 21605, r->m_BeteiligungProzent);
  m_bBeteiligungGeaendert = 0;
  if (dx.m_bFailed) return;
  r->m_NennwertBeteiligung = r->m_Nennkapital * r->m_BeteiligungProzent / 100;
  ZeigeErgebnis(21595, *r, r->m_NennwertBeteiligung);
  r->Berechnen();
}

void ORMIKSt18FormView::UpdateSummenS1() {
  if (!GetSt18()) return;
  UpdateData(TRUE);
  Berechnen();
}

// The order matters: the calculation works on the record, so the page must be read first, and the
// results can be shown only after it.
void ORMIKSt18FormView::UpdateSummenS2() {
  if (!GetSt18()) return;
  UpdateData(TRUE);
  Berechnen();
  ZeigeSummenS2();
}

// The exchange object is made by hand with FALSE, so only the result items named here are loaded
// and the inputs on the page stay as typed.
void ORMIKSt18FormView::ZeigeSummenS2() {
  ORMIKSt18* r = GetSt18();
  if (!r) return;
  CDataExchange dx(this, FALSE);
  Zeige(&dx, 21725, *r, r->m_BeteiligungenNetto);
  ZeigeErgebnisseS2(&dx, *r);
}

void ORMIKSt18FormView::UpdateSummenS3() {
  if (!GetSt18()) return;
  UpdateData(TRUE);
  Berechnen();
  ZeigeSummenS3();
}

void ORMIKSt18FormView::ZeigeSummenS3() {
  ORMIKSt18* r = GetSt18();
  if (!r) return;
  CDataExchange dx(this, FALSE);
  ZeigeErgebnisseS3(&dx, *r);
}

void ORMIKSt18FormView::UpdateSummeWj(int year) {
  ORMIKSt18* r = GetSt18();
  if (!r) return;
  UpdateData(TRUE);
  Berechnen();
  // Guards the index into m_objWj; for a year outside 1 to 3 JahrIds would hand out ids of 0.
  if (year >= 1 && year <= JahreAnzahl) {
    ORMIKSt18Wj& wj = r->m_objWj[year - 1];
    const Jahresspalte& ids = JahrIds(year);
    CDataExchange dx(this, FALSE);
    Zeige(&dx, ids[St18Wirtschaftsjahr::kZwischensumme], wj, wj.m_Zwischensumme, Form::BetragNull);
    // The Betriebsergebnis stands in two items of the page, the second being the last id of the
    // column, such as 22020 for year 1. Both are loaded from the one field.
    for (UINT id : {ids[St18Wirtschaftsjahr::kBetriebsergebnis], ids[JahrFelder]})
      Zeige(&dx, id, wj, wj.m_Betriebsergebnis, Form::BetragNull);
  }
  // The year's results feed page 3's: one reading and one calculation serve both.
  ZeigeSummenS3();
}

// The mask names the clicked mark: 1 (item 21610) makes the paid-in capital the relevant one, 16
// (item 21615) the Nennkapital. Both fields are set before UpdateSummenS2, whose calculation
// starts from the record.
void ORMIKSt18FormView::NennkapitalGeklickt(UINT geklickt, UINT partner, unsigned short maske) {
  bool gesetzt = ToggleJaNein(geklickt, partner);
  if (ORMIKSt18* r = GetSt18()) {
    r->m_NennkapitalJaNein = CheckState(gesetzt, maske);
    r->m_NennkapitalMassgeblich = maske == 1 ? r->m_NennkapitalEingezahlt : r->m_Nennkapital;
  }
  // Both pages' results follow from one reading and one calculation.
  UpdateSummenS2();
  ZeigeSummenS3();
}

// Works on the record alone: the page is not read and no result is shown here, unlike after a
// click on the Nennkapital marks.
void ORMIKSt18FormView::AnsatzGeklickt(UINT geklickt, UINT partner, unsigned short maske) {
  bool gesetzt = ToggleJaNein(geklickt, partner);
  if (ORMIKSt18* r = GetSt18()) {
    r->m_AnsatzJaNein = CheckState(gesetzt, maske);
    r->Berechnen();
  }
}

void ORMIKSt18FormView::OnClickNennkapitalJa() { NennkapitalGeklickt(21610, 21615, 1); }
void ORMIKSt18FormView::OnClickNennkapitalNein() { NennkapitalGeklickt(21615, 21610, 16); }
void ORMIKSt18FormView::OnClickAnsatzEingezahlt() { AnsatzGeklickt(21700, 21702, 1); }
void ORMIKSt18FormView::OnClickAnsatzNennkapital() { AnsatzGeklickt(21702, 21700, 16); }
