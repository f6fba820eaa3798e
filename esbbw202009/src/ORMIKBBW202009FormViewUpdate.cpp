// What the 2009 form does besides the exchange: the totals as the person types, the answer pairs, the amount
// dialogs and the menu.
#include <climits>
#include <map>

#include "esbbw202009/src/LaFo09ItemIds.h"
#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "esbbw202009/src/ORMIKBBW202009FormView.h"
#include "esbbw202009/src/ORMIKBBW202009ZuordnungBBW2Dialog.h"
#include "esbbw202009/src/ORMIKMindestwertVerbindlichkeitenDialog.h"
#include "esbbw202009/src/ORMIKVerkehrswertGutachtenDialog.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKBBW202009.h"

using namespace LaFo09ItemIds;

namespace {
using V = ORMIKBBW202009FormView;
using Handler = void (V::*)();

// The items whose change the page's totals follow (any other item recalculates nothing).
const std::map<UINT, Handler>& FeldAenderungen() {
  // The lambda fills the map on the first call and the static keeps it, so later changes only look
  // up their item. An item missing here can still be typed in, but no total on the form follows it
  // until something else recalculates the record.
  static const std::map<UINT, Handler> table = [] {
    std::map<UINT, Handler> t;
    for (UINT id : {15470u, 15474u, 15482u, 15486u}) t[id] = &V::UpdateSummenS2;
    for (UINT id : {15650u, 15654u}) t[id] = &V::UpdateSummenS3;
    // Forest and Weinbau items share one handler because UpdateSummenS4 rewrites the totals of
    // both; a change of 15850 therefore refreshes 15723 as well as 15858.
    for (UINT id : {15715u, 15719u, 15850u, 15854u}) t[id] = &V::UpdateSummenS4;
    for (UINT id : {15874u, 15878u, 15900u, 15904u, 15936u, 15940u, 15972u, 15976u}) t[id] = &V::UpdateSummenS5;
    for (UINT id : {15996u, 16000u}) t[id] = &V::UpdateSummenS6;
    for (UINT id : EingabeVieheinheitenSeite7()) t[id] = &V::UpdateSummenS7;
    for (UINT id : EingabeVieheinheitenSeite8()) t[id] = &V::UpdateSummenS8;
    // 19715 and 19716 are the numerator and denominator that UpdateAufteilungPersGes reads as text
    // before it dares a full exchange.
    for (UINT id : {19714u, 19715u, 19716u}) t[id] = &V::UpdateAufteilungPersGes;
    return t;
  }();
  return table;
}

// The pairs whose marks exclude each other: a tick disables the clicked mark and hands the focus to the other.
struct JaNeinZeile {
  // The lookup goes by the clicked mark alone, so a pair needs two rows, one for each side, with
  // the two ids swapped and the same record field.
  UINT geklickt, anderes;
  uint32_t ORMIKBBW202009::*feld;
  unsigned short maske;
};
// In these rows mask 1 belongs to the Ja mark and 16 to the Nein mark. A click on 15453 finds the
// first row and writes m_NichtLafonutzung with mask 1; a click on 15454 finds the second and
// writes the same field with mask 16. Swapped ids or masks would store the opposite answer.
constexpr JaNeinZeile kJaNein[] = {
    {15453, 15454, &ORMIKBBW202009::m_NichtLafonutzung, 1},
    {15454, 15453, &ORMIKBBW202009::m_NichtLafonutzung, 16},
    {14423, 14425, &ORMIKBBW202009::m_GemeinTierhaltung, 1},
    {14425, 14423, &ORMIKBBW202009::m_GemeinTierhaltung, 16},
    {15714, 15713, &ORMIKBBW202009::m_Ueberbestand, 1},
    {15713, 15714, &ORMIKBBW202009::m_Ueberbestand, 16},
    {15849, 15848, &ORMIKBBW202009::m_ForstUeberbestand, 1},
    {15848, 15849, &ORMIKBBW202009::m_ForstUeberbestand, 16},
    {15899, 15898, &ORMIKBBW202009::m_WeinbauUeberbestand, 1},
    {15898, 15899, &ORMIKBBW202009::m_WeinbauUeberbestand, 16},
};
}  // namespace

// The notification arrives for items of all pages, so an id without an entry is normal and ends
// here without reading the page or calculating.
LRESULT ORMIKBBW202009FormView::OnFieldChanged(WPARAM id, LPARAM) {
  const auto& table = FeldAenderungen();
  auto it = table.find(static_cast<UINT>(id));
  if (it != table.end()) (this->*(it->second))();
  return 0;
}

ORMIKBBW202009* ORMIKBBW202009FormView::LiesUndBerechne() {
  ORMIKBBW202009Document* doc = GetBBW202009Document();
  ORMIKBBW202009* r = GetBBW202009();
  // The page has to be read before the calculation, or the totals would lag one entry behind what
  // was typed. On null the callers leave their result items as they were, so a refused entry does
  // not blank the totals.
  if (!r || !UpdateData(TRUE)) return nullptr;
  r->Berechnen(doc->m_Stamm.m_Stichtag);
  return r;
}

void ORMIKBBW202009FormView::UpdateSummenS2() {
  if (ORMIKBBW202009* r = LiesUndBerechne()) {
    SetResultItem(15478, r->m_EigentumsflaecheLandwirtschaft);
    SetResultItem(15490, r->m_BesatzkapitalflaecheLandwirtschaft);
  }
}

void ORMIKBBW202009FormView::UpdateSummenS3() {
  if (ORMIKBBW202009* r = LiesUndBerechne()) SetResultItem(15658, r->m_SummeFlaecheForst);
}

// The forest area 15658 is also written by UpdateSummenS3. Both handlers take it from the same
// record field after a fresh calculation, so it does not matter which of them ran last.
void ORMIKBBW202009FormView::UpdateSummenS4() {
  if (ORMIKBBW202009* r = LiesUndBerechne()) {
    SetResultItem(15658, r->m_SummeFlaecheForst);
    SetResultItem(15723, r->m_SummeBesatzkapitalflaecheForst);
    SetResultItem(15858, r->m_SummeFlaecheWeinbau);
  }
}

void ORMIKBBW202009FormView::UpdateSummenS5() {
  if (ORMIKBBW202009* r = LiesUndBerechne()) {
    SetResultItem(15882, r->m_SummeBesatzkapitalflaecheWeinbau);
    SetResultItem(15908, r->m_SummeFlaecheGartenbau);
    // The horticultural area stands in two items, 15908 and 16083. Both have to be written from
    // the one field, or the form would show two different areas.
    SetResultItem(16083, r->m_SummeFlaecheGartenbau);
    SetResultItem(15944, r->m_SummeBesatzkapitalflaecheGartenbau);
    SetResultItem(15980, r->m_SummeFlaecheSondernutzung);
  }
}

void ORMIKBBW202009FormView::UpdateSummenS6() {
  if (ORMIKBBW202009* r = LiesUndBerechne()) SetResultItem(16004, r->m_SummeBesatzkapitalflaecheSondernutzung);
}

void ORMIKBBW202009FormView::ZeigeVieheinheiten(UINT id, const ORMIKBBW202009& r, const double& wert) {
  // ZeigeNichtBekannt gets the first chance at the item; the number is written only when it
  // returns false, since writing it afterwards would cover the text.
  if (!ZeigeNichtBekannt(id, r, &wert)) SetResultItem(static_cast<int>(id), wert);
}

void ORMIKBBW202009FormView::UpdateSummenS7() {
  // Item ids and results are matched by the index k alone, so ErgebnisVieheinheitenSeite7 must
  // list the items in the order in which the record keeps m_ErgebnisVieheinheiten.
  if (ORMIKBBW202009* r = LiesUndBerechne())
    for (int k = 0; k < VieheinheitenSeite7; ++k)
      ZeigeVieheinheiten(ErgebnisVieheinheitenSeite7()[k], *r, r->m_ErgebnisVieheinheiten[k]);
}

void ORMIKBBW202009FormView::UpdateSummenS8() {
  // The bound is inclusive: the loop handles VieheinheitenSeite8 + 1 results, so the id list and
  // m_ErgebnisSeite8 both need one entry more than the constant says.
  if (ORMIKBBW202009* r = LiesUndBerechne())
    for (int k = 0; k <= VieheinheitenSeite8; ++k) ZeigeVieheinheiten(ErgebnisSeite8()[k], *r, r->m_ErgebnisSeite8[k]);
}

// The values of the last calculation with the split added; the record is not calculated here. A share typed half
// (the numerator, the denominator still to come) is not read yet, as the page would refuse it: the values then
// follow the record's share.
void ORMIKBBW202009FormView::UpdateAufteilungPersGes() {
  long long zaehler = 0, nenner = 0;
  // The texts are parsed straight from the items, without the exchange and its messages. Both must
  // be whole numbers from 0 to INT32_MAX and together pass IstAnteil; the denominator is not
  // looked at when the numerator already fails.
  const bool anteil = ParseGanzzahl(GetXItemText(19715), 0, INT32_MAX, zaehler) &&
                      ParseGanzzahl(GetXItemText(19716), 0, INT32_MAX, nenner) && IstAnteil(zaehler, nenner);
  ORMIKBBW202009* r = GetBBW202009();
  // With a complete share the page is read into the record, and a refusal leaves the four result
  // items alone. With an incomplete one the exchange is skipped and the code goes on with the
  // share the record already holds.
  if (r && anteil && !UpdateData(TRUE)) return;
  // These zeros are what the form shows when there is no record or no share of the acquirer, so
  // amounts of an earlier share do not stay visible.
  double betriebswohnung = 0, aufteilungBw = 0, wohnteil = 0, aufteilungWt = 0;
  if (r && AnteilErwerberGegeben(*r)) {
    // The first item of a role shows value plus split, the second the split alone. With
    // m_WertBetriebswohnungen 100000 and m_AufteilungBetriebswohnung 25000, 16135 shows 125000 and
    // 15461 shows 25000. The sum stays local: written back to the record, it would grow with every
    // further change.
    betriebswohnung = r->m_WertBetriebswohnungen + r->m_AufteilungBetriebswohnung;
    aufteilungBw = r->m_AufteilungBetriebswohnung;
    wohnteil = r->m_WertWohnteil + r->m_AufteilungWohnteil;
    aufteilungWt = r->m_AufteilungWohnteil;
  }
  SetResultItem(16135, betriebswohnung);
  SetResultItem(15461, aufteilungBw);
  SetResultItem(16138, wohnteil);
  SetResultItem(15464, aufteilungWt);
}

// ---------------------------------------------------------------- answer pairs

void ORMIKBBW202009FormView::KlickJaNein(UINT geklickt) {
  for (const JaNeinZeile& z : kJaNein) {
    if (z.geklickt != geklickt) continue;
    // The marks are switched first, and the state the toggle returns decides what is stored, so
    // form and record agree also when a click takes an answer back. Without a record only the
    // marks change.
    const bool an = ToggleJaNein(z.geklickt, z.anderes);
    ORMIKBBW202009Document* doc = GetBBW202009Document();
    if (ORMIKBBW202009* r = GetBBW202009()) {
      r->*z.feld = CheckState(an, z.maske);
      doc->UserModified(1);
    }
    // A clicked id has exactly one row, so the search ends here; an id without a row changes
    // nothing.
    return;
  }
}

void ORMIKBBW202009FormView::OnNichtLafonutzungJa() { KlickJaNein(15453); }
void ORMIKBBW202009FormView::OnNichtLafonutzungNein() { KlickJaNein(15454); }
void ORMIKBBW202009FormView::OnClickGemeinTierhaltungJa() { KlickJaNein(14423); }
void ORMIKBBW202009FormView::OnClickGemeinTierhaltungNein() { KlickJaNein(14425); }
void ORMIKBBW202009FormView::OnClickUeberbestandJa() { KlickJaNein(15714); }
void ORMIKBBW202009FormView::OnClickUeberbestandNein() { KlickJaNein(15713); }
void ORMIKBBW202009FormView::OnClickForstUeberbestandJa() { KlickJaNein(15849); }
void ORMIKBBW202009FormView::OnClickForstUeberbestandNein() { KlickJaNein(15848); }
void ORMIKBBW202009FormView::OnClickWeinbauUeberbestandJa() { KlickJaNein(15899); }
void ORMIKBBW202009FormView::OnClickWeinbauUeberbestandNein() { KlickJaNein(15898); }

// The answer given is ticked again when clicked; the other answer replaces it and unticks it.
void ORMIKBBW202009FormView::KlickFlaechenAndereZwecke(UINT geklickt, UINT anderes, uint32_t code) {
  ORMIKBBW202009* r = GetBBW202009();
  // This case changes no data, so the document is not marked as modified. With code 1 stored, a
  // click on Ja only restores its tick; a click on Nein stores 16 and unticks 15455.
  if (r && r->m_FlaechenAndereZwecke == code) {
    SetXItemMark(geklickt, TRUE);
    return;
  }
  if (r) {
    r->m_FlaechenAndereZwecke = code;
    GetBBW202009Document()->UserModified(1);
  }
  SetXItemMark(anderes, FALSE);
}

void ORMIKBBW202009FormView::OnFlaechenAndereZweckeJa() { KlickFlaechenAndereZwecke(15455, 15456, 1); }
void ORMIKBBW202009FormView::OnFlaechenAndereZweckeNein() { KlickFlaechenAndereZwecke(15456, 15455, 16); }

// ---------------------------------------------------------------- amount dialogs and menu

// Only a return's form opens them; the marks follow what the dialog left in the record, OK or not.
void ORMIKBBW202009FormView::OnBtnMindestwertVerbindlichkeiten() {
  ORMIKBBW202009Document* doc = GetBBW202009Document();
  ORMIKBBW202009* r = GetBBW202009();
  if (!r) return;
  ORMIKMindestwertVerbindlichkeitenDialog dlg(doc, this);
  dlg.DoModal();
  // The two marks are complements of one test, so exactly one is ticked. A sum of 0 counts as no
  // liabilities and ticks 15452.
  SetXItemMark(15451, r->m_SummeVerbindlichkeiten > 0.0);
  SetXItemMark(15452, !(r->m_SummeVerbindlichkeiten > 0.0));
  SetFormItemValue(15450, r->m_SummeVerbindlichkeiten, -1);
}

void ORMIKBBW202009FormView::OnBtnVerkehrswert() {
  ORMIKBBW202009Document* doc = GetBBW202009Document();
  ORMIKBBW202009* r = GetBBW202009();
  if (!r) return;
  ORMIKVerkehrswertGutachtenDialog dlg(doc, this);
  dlg.DoModal();
  // Either amount above 0 is enough as proof: with m_VerkehrswertGutachten1 at 0 and
  // m_NachgewiesenerGemeinerWert at 180000, 22970 is ticked and 22975 is not.
  const bool nachweis = r->m_VerkehrswertGutachten1 > 0.0 || r->m_NachgewiesenerGemeinerWert > 0.0;
  SetXItemMark(22970, nachweis);
  SetXItemMark(22975, !nachweis);
}

void ORMIKBBW202009FormView::OnBtnBetriebswohnung() { CallBetriebswohnung_Wohnteil(true); }
void ORMIKBBW202009FormView::OnBtnWohnteil() { CallBetriebswohnung_Wohnteil(false); }

// A link made or removed stands also after Cancel, so the form follows it then as after OK.
void ORMIKBBW202009FormView::CallBetriebswohnung_Wohnteil(bool betriebswohnung) {
  ORMIKBBW202009Document* doc = GetBBW202009Document();
  ORMIKBBW202009* r = GetBBW202009();
  if (!r) return;
  ORMIKBBW202009ZuordnungBBW2Dialog dlg(r, &r->m_setBBW2Verbindungen, this, betriebswohnung);
  const INT_PTR rc = dlg.DoModal();
  if (dlg.IsGeaendert()) doc->SetModifiedFlag(TRUE);
  // A plain Cancel without a changed link skips the calculation, and so does a return without the
  // acquirer's share. The calculation comes before the linked values are shown below.
  if ((rc == IDOK || dlg.IsGeaendert()) && AnteilErwerberGegeben(*r)) r->Berechnen(doc->m_Stamm.m_Stichtag);
  // The dialog has set both flags from the links before DoModal returns. Comparing with 1 and with
  // 0 separately leaves both marks of a pair empty for any other value, so an open answer does not
  // appear as a No.
  SetXItemMark(15457, r->m_HatBetriebswohnung == 1);
  SetXItemMark(15458, r->m_HatBetriebswohnung == 0);
  SetXItemMark(18300, r->m_HatWohnteil == 1);
  SetXItemMark(18310, r->m_HatWohnteil == 0);
  // The linked values are shown for exactly one link. After a second link is made or the last one
  // removed, the old values would remain on page 1 if they were not emptied here.
  if (!ZeigeVerbundenesGrundstueck(*r)) LoescheVerbundenesGrundstueck();
}

int ORMIKBBW202009FormView::OnGetMenuTree(TMenuTree& tree, int flag) {
  TMenuItem menu(1, "Menu");
  static const char* const kSeiten[] = {"Seite &1", "Seite &2", "Seite &3", "Seite &4",
                                        "Seite &5", "Seite &6", "Seite &7", "Seite &8"};
  // The page commands are consecutive, 10902 for page 1 up to 10909 for page 8, so the order of
  // kSeiten must match the order of the ids.
  for (UINT k = 0; k < 8; ++k) menu.Add(TMenuItem(10902 + k, kSeiten[k]));
  menu.Add(TMenuItem(10441, "&Stammdaten")).SetFlag(true);
  // The tree needs its root before the base class receives it; menu is moved from here and must
  // not be used afterwards.
  tree.SetRoot(std::move(menu));
  return CTSteuerFormView::OnGetMenuTree(tree, flag);
}
