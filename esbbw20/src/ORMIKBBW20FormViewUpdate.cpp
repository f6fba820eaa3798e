// What the form of the Land- und forstw. Grundbesitzwert until 2008 does as the person works in it: answers, mark
// groups, the Sondernutzungen annex, sums and rent products, and its dialogs.
#include <string>

#include "esbbw20/src/ORMIKBBW20Document.h"
#include "esbbw20/src/ORMIKBBW20FormView.h"
#include "esbbw20/src/ORMIKZuVerpachtungDialog.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKRaum.h"

// 18422 and 18423 also pass through OnCommand, which offers them to the answer pairs and mark
// groups before the command is routed to the handlers here.
BEGIN_MESSAGE_MAP(ORMIKBBW20FormView, ORMIKLaFoGrundstueckFormView)
ON_MESSAGE(UserInput::WM_FIELDCHANGED, OnFieldChanged)
ON_COMMAND(23264, OnZurFeststellung)
ON_COMMAND(23266, OnZurFeststellung)
ON_COMMAND(14437, OnClickZuVerpachtung)
ON_COMMAND(18422, OnInBebauungWohnteil)
ON_COMMAND(18423, OnInBebauungBetriebsteil)
END_MESSAGE_MAP()

namespace {

// The Windows notification EN_CHANGE: the text of an edit field has changed.
constexpr UINT kEnChange = 768;
constexpr UINT kNeuBerechnen = 1044;

// What a click on an answer of the return does beyond writing it.
enum class Folge { Keine, Verpachtet, Betriebswert, Anlage, GemeinTierhaltung };

// One Ja/Nein question. feld returns a reference into the record it is given, so one table can
// serve fields of any record without holding a pointer to one.
struct JaNeinPaar {
  UINT ja, nein;
  uint32_t& (*feld)(ORMIKBBW20&);
  Folge folge;
};

// The lambda captures nothing and so converts to the plain function pointer in JaNeinPaar.
#define EIGEN(m) [](ORMIKBBW20& r) -> uint32_t& { return r.m; }
// The ids have to match those in ExchangeS3 and ExchangeS4, which load and save the same fields. A
// question with Folge::Anlage must also be listed in OnBBW20aChange.
const JaNeinPaar kJaNein[] = {
    {14315, 14317, EIGEN(m_Verpachtet), Folge::Verpachtet},
    {14319, 14321, EIGEN(m_Betriebswert), Folge::Betriebswert},
    {18332, 18334, EIGEN(m_SondernutzungHopfen), Folge::Anlage},
    {18336, 18338, EIGEN(m_SondernutzungSpargel), Folge::Anlage},
    {18352, 18354, EIGEN(m_SondernutzungWeinbau), Folge::Anlage},
    {18356, 18358, EIGEN(m_SondernutzungGaertnerei), Folge::Anlage},
    {14419, 14421, EIGEN(m_ViehloserBetrieb), Folge::Keine},
    {14423, 14425, EIGEN(m_GemeinschaftlicheTierhaltung), Folge::GemeinTierhaltung},
    {14429, 14431, EIGEN(m_GewerblicheTierhaltung), Folge::Keine},
    {14433, 14435, EIGEN(m_GebaeudeAndereZwecke), Folge::Keine},
};
#undef EIGEN

}  // namespace

BOOL ORMIKBBW20FormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The high word holds the notification code and the low word the item id; code 0 is a click or a
  // menu command.
  const UINT code = HIWORD(wParam), id = LOWORD(wParam);
  ORMIKBBW20Document* doc = GetBBW20Document();
  if (doc && code == kEnChange) doc->UserModified(1);
  if (doc && code == kNeuBerechnen) Berechnen();
  // Answer pairs come first; only an id that belongs to none of them is tried as a mark group.
  if (code == 0 && !OnClickJaNein(id)) OnClickMarkengruppe(id);
  return CTSteuerFormView::OnCommand(wParam, lParam);
}

// The questions of the Grundstück are tried first, then the table. A hit toggles the marks, writes
// the answer to the record and applies the extra effect of that question.
bool ORMIKBBW20FormView::OnClickJaNein(UINT id) {
  if (OnClickJaNeinGrundstueck(id)) return true;
  for (const JaNeinPaar& p : kJaNein) {
    if (id != p.ja && id != p.nein) continue;
    const bool ja = id == p.ja;
    const bool an = ToggleJaNein(id, ja ? p.nein : p.ja);
    // Runs after the toggle because it reads the marks on the form, not the fields of the record.
    if (p.folge == Folge::Anlage) OnBBW20aChange();
    ORMIKBBW20Document* doc = GetBBW20Document();
    ORMIKBBW20* r = GetBBW20();
    uint32_t wert = CheckState(an, ja ? 1 : 16);
    if (r) {
      // doc needs no test of its own: GetBBW20 returns a record only through that document. The
      // answer is written before the switch, so a recalculation there already sees it.
      p.feld(*r) = wert;
      doc->UserModified(1);
    }
    switch (p.folge) {
      case Folge::Verpachtet:
        if (!ja && r) Berechnen();
        break;
      case Folge::Betriebswert:
        if (!ja && r) Berechnen();
        EnableFormItem(14323, ja);
        // A click on Nein closes the amount item and empties it.
        if (!ja) SetXItemText(14323, "");
        break;
      case Folge::GemeinTierhaltung:
        EnableFormItem(14427, ja);
        if (!ja) SetXItemText(14427, "");
        break;
      default:
        break;
    }
    return true;
  }
  return false;
}

// Any Ja creates a missing annex; four times Nein deletes an existing one. Every mixed state
// without a change is left alone: three Nein and one open answer keep the annex.
void ORMIKBBW20FormView::OnBBW20aChange() {
  ORMIKBBW20* r = GetBBW20();
  if (!r) return;
  const bool einJa = GetXItemMark(18332) || GetXItemMark(18336) || GetXItemMark(18352) || GetXItemMark(18356);
  const bool alleNein = GetXItemMark(18334) && GetXItemMark(18338) && GetXItemMark(18354) && GetXItemMark(18358);
  if (einJa && !r->m_objBBW20a) {
    auto* anlage = new ORMIKBBW20a(GetBBW20Document()->GetProjectBase());
    anlage->Store(1, 0);
    // The record holds it from now on; the creator's pin goes.
    anlage->Forget();
    r->m_objBBW20a = anlage;
  } else if (alleNein && r->m_objBBW20a) {
    r->m_objBBW20a->Delete();
    r->m_objBBW20a = nullptr;
  } else {
    return;
  }
  // No stored record may point at an annex that is gone.
  SetGeaendert(*r);
}

void ORMIKBBW20FormView::OnInBebauungWohnteil() {
  // The value 1 is the bit of m_InBebauung that ExchangeS2 ties to 18422. Item 22255 appears in
  // the second list only; it is the computed completion degree, which is shown and not typed.
  OnInBebauung(18422, 1, {22240, 22245, 22250, 22260}, {22240, 22245, 22255, 22250, 22260});
}

void ORMIKBBW20FormView::OnInBebauungBetriebsteil() {
  OnInBebauung(18423, 2, {22242, 22247}, {22242, 22247, 22257});
}

// ---------------------------------------------------------------- field changes and sums

LRESULT ORMIKBBW20FormView::OnFieldChanged(WPARAM wParam, LPARAM) {
  const UINT id = static_cast<UINT>(wParam);
  ErstelleAufAbruf(id);
  if (AenderungGrundstueck(id)) {
    // the Grundstück's rows, sums or Erbbaurecht share
  } else if (id >= 14365 && id <= 14417 && (id - 14365) % 4 == 0) {
    // Keeps the mark in step while typing: amount 14369 sets mark 14367, and emptying it clears
    // the mark. The remainder test passes over the mark ids in between, and a typed 0 counts as an
    // entry.
    SetXItemMark(id - 2, !GetXItemText(id).IsEmpty());
  }
  BeendeFeldAenderung();
  return 0;
}

void ORMIKBBW20FormView::UpdateSummenS1() {
  // The ids are the sum items of page 1; the recalculation runs only when ZeigeSummen returns
  // true.
  if (ZeigeSummen(0, 22646, 22789, 22923)) Berechnen();
}

void ORMIKBBW20FormView::UpdateSummenS2() { ZeigeSummen(1, 22644, 22787, 22921); }

// ---------------------------------------------------------------- dialogs

void ORMIKBBW20FormView::OnClickZuVerpachtung() {
  ORMIKBBW20Document* doc = GetBBW20Document();
  ORMIKBBW20* r = GetBBW20();
  // The page is saved to the record first, because the dialog works on the same record. If the
  // exchange fails, the dialog does not open.
  if (!doc || !r || !UpdateData(TRUE)) return;
  ORMIKZuVerpachtungDialog dlg(r, this);
  if (dlg.DoModal() != IDOK) return;
  doc->UserModified(1);
  // Reloads the page from the record; otherwise the old values still in the items would overwrite
  // the dialog's result at the next save.
  UpdateData(FALSE);
}

void ORMIKBBW20FormView::OnZurFeststellung() {
  ORMIKBBW20Document* doc = GetBBW20Document();
  if (!doc) return;
  doc->UpdateFinanzamtAktenzeichen();
  // Page 1 shows these two texts from the document, so it has to be reloaded after they were
  // refreshed.
  UpdateData(FALSE);
}
