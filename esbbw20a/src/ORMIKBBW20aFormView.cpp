/*
 * Shows and takes back the special uses of one return on two pages, with the document supplying
 * the return, its annex and the current page. DoDataExchange picks ExchangeS1 or ExchangeS2 by
 * m_AktSeite, and each runs in both directions depending on m_bSaveAndValidate. Zeile translates a
 * use row into its item ids, so page 1 needs no list of its own. The ids have to agree with those
 * the layouts declare.
 */
#include "esbbw20a/src/ORMIKBBW20aFormView.h"

#include <iterator>

#include "esbbw20a/src/ORMIKBBW20aDocument.h"
#include "frame/ExchangeJaNein.h"
#include "frame/grundbesitz/ORMIKZuVerpachtungDialog.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/TDX.h"
#include "kvutil/HostStrings.h"
#include "records/LandUndForstBis2008Listen.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKNutzungenPacht.h"

IMPLEMENT_DYNCREATE(ORMIKBBW20aFormView, ORMIKGrundstueckFormView)

BEGIN_MESSAGE_MAP(ORMIKBBW20aFormView, ORMIKGrundstueckFormView)
ON_COMMAND(10521, Init)
ON_COMMAND(14437, OnClickZuVerpachtung)
END_MESSAGE_MAP()

namespace {

constexpr UINT kEnChange = 0x300;
constexpr UINT kNeuBerechnen = 0x414;
constexpr UINT kWeinbaugebiet[] = {14455, 14477};
constexpr UINT kWeinbaugebietName[] = {14457, 14479};
// First id of a table of four rows with five ids each, four texts and then the amount: row 0 takes
// 14676 to 14680, row 3 takes 14691 to 14695.
constexpr UINT kTabelle = 14676;
constexpr UINT kErlaeuterungen = 14750;
constexpr UINT kPachthinweis = 31222;

}  // namespace

ORMIKBBW20aFormView::ORMIKBBW20aFormView(const char* layout)
    : ORMIKGrundstueckFormView(layout ? layout : "*BBW20a_1.RRC") {}

ORMIKBBW20aFormView::~ORMIKBBW20aFormView() = default;

ORMIKBBW20aDocument* ORMIKBBW20aFormView::GetBBW20aDocument() const {
  // Gives null when the view has no document or one of another class, which is why the callers
  // test the result.
  return dynamic_cast<ORMIKBBW20aDocument*>(GetDocument());
}

ORMIKBBW20* ORMIKBBW20aFormView::GetBBW20() const {
  ORMIKBBW20aDocument* doc = GetBBW20aDocument();
  return doc ? doc->m_objBBW20 : nullptr;
}

ORMIKBBW20aFormView::Nutzungszeile ORMIKBBW20aFormView::Zeile(int32_t art, int32_t gebiet) {
  switch (art) {
    case Nutzungsart::Hopfen: return {14439, 14441, 14443, 0, 0};
    case Nutzungsart::Spargel: return {14445, 14447, 14449, 14451, 14453};
    case Nutzungsart::WeinbauTrauben:
    case Nutzungsart::WeinbauFasswein:
    case Nutzungsart::WeinbauFlaschenwein: {
      // Only two blocks of Weinbau items exist; any other Gebiet would compute ids belonging to
      // other items.
      if (gebiet != 0 && gebiet != 1) return {};
      // Three items a use, the block of the second Weinbaugebiet 22 ids on.
      const UINT erstes = 14459 + 6 * static_cast<UINT>(art - Nutzungsart::WeinbauTrauben) + 22 * static_cast<UINT>(gebiet);
      // Trauben gives 14459, 14461 and 14463 in Gebiet 0, and 14481, 14483 and 14485 in Gebiet 1.
      return {erstes, erstes + 2, erstes + 4, 0, 0};
    }
    default: break;
  }
  // Has to precede the subtraction below, whose unsigned result would wrap for a smaller art.
  // Obstbau is left to page 2.
  if (art < Nutzungsart::GemueseFreiland || art > Nutzungsart::BaumschulenUnterGlas) return {};
  const UINT erstes = 14600 + 10 * static_cast<UINT>(art - Nutzungsart::GemueseFreiland);
  // Steps of two within a use and ten between uses: GemueseFreiland has 14600 to 14608, the next
  // use starts at 14610. The Gebiet plays no part here.
  return {erstes, erstes + 2, erstes + 4, erstes + 6, erstes + 8};
}

void ORMIKBBW20aFormView::BerechneDatensatz() {
  if (ORMIKBBW20* r = GetBBW20()) r->Berechnen(GetBBW20aDocument()->m_Stamm.m_Stichtag);
}

void ORMIKBBW20aFormView::OnInitialUpdate() {
  if (ORMIKBBW20aDocument* doc = GetBBW20aDocument()) {
    // The constructor's default is the layout until 2006, so only the newer law needs a switch,
    // made before the base class runs its initial update.
    if (ORMIKBBW20::IstRechtAb2007(doc->m_Stamm.m_Stichtag)) SetLayoutName("*BBW20aN_1.RRC");
    CString titel("Sondernutzungen - ");
    if (const ORMIKBBW20* r = doc->m_objBBW20)
      titel += CString(r->m_Ort.c_str()) + ", " + r->m_Strasse.c_str() + " " + r->m_Hausnummer.c_str() + " - ";
    doc->SetTitle(titel);
  }
  CTSteuerAccelFormView::OnInitialUpdate();
}

// These are the commands the document handles in OnSeite1 and OnSeite2.
void ORMIKBBW20aFormView::InitFormularInfo() { SetFormularInfo({10902, 10903}, 2); }

BOOL ORMIKBBW20aFormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  // For a control's notification the high word carries the code. Both cases go on to the base
  // class afterwards.
  const UINT code = HIWORD(wParam);
  if (ORMIKBBW20aDocument* doc = GetBBW20aDocument()) {
    if (code == kEnChange) doc->UserModified(1);
    // What was typed reaches the return before it is calculated, once.
    if (code == kNeuBerechnen && doc->m_objBBW20) LiesUndBerechne();
  }
  return CTSteuerFormView::OnCommand(wParam, lParam);
}

void ORMIKBBW20aFormView::OnUpdate(CView* sender, LPARAM hint, CObject* pHint) {
  auto* msg = dynamic_cast<CTDocMsg*>(pHint);
  ORMIKBBW20aDocument* doc = GetBBW20aDocument();
  if (hint && msg && doc) {
    // Event 3 reloads page 1 from the records. A data exchange message is then finished here
    // whether or not m_bExchange is set; any other event 3 on page 1 also ends here. On page 2 it
    // falls through to CView::OnUpdate, which repaints.
    if (msg->m_nEvent == 3 && doc->m_AktSeite == 1) UpdateData(FALSE);
    if (msg->m_nEvent == 3 || msg->m_nEvent == 13) {
      if (auto* dx = dynamic_cast<CTMsgContextDataExchange*>(pHint)) {
        if (dx->m_bExchange) {
          CDataExchange exchange(this, dx->m_bSaveAndValidate ? TRUE : FALSE);
          ExchangeProjektVj(&exchange, doc);
        }
        return;
      }
      if (msg->m_nEvent == 3 && doc->m_AktSeite == 1) return;
    }
  }
  CView::OnUpdate(sender, hint, pHint);
}

void ORMIKBBW20aFormView::DoDataExchange(CDataExchange* pDX) {
  BeginneAufAbruf();
  if (ORMIKBBW20aDocument* doc = GetBBW20aDocument()) {
    if (doc->m_AktSeite == 1) ExchangeS1(pDX, doc);
    if (doc->m_AktSeite == 2) ExchangeS2(pDX, doc);
  }
  CTSteuerFormView::DoDataExchange(pDX);
}

void ORMIKBBW20aFormView::ExchangeS1(CDataExchange* pDX, ORMIKBBW20aDocument* doc) {
  const bool laden = !pDX->m_bSaveAndValidate;
  if (laden) {
    ZeigeText(pDX, 16210, doc->m_Aktenzeichen.c_str());
    ZeigeText(pDX, 10091, doc->m_Finanzamt.c_str());
    // The Stichtag is the case's: the form shows it and takes nothing from the item.
    _TDX_Datum(pDX, 20948, doc->m_Stamm.m_Stichtag);
  }
  ORMIKBBW20* r = doc->m_objBBW20;
  // Without a return the case data above still appear, but no use item is exchanged.
  if (!r) return;
  int32_t* gebiete[] = {&r->m_Weinbaugebiet, &r->m_Weinbaugebiet2};
  for (int i = 0; i < 2; ++i) {
    if (laden) {
      CComboBox combo = GetComboBox(kWeinbaugebiet[i]);
      // Filled once, on the first load, and before the exchange below, which needs the entries to
      // select one. The stored value is a position in Weinbaugebiete, so reordering that list
      // would change what saved returns mean.
      if (combo.GetCount() == 0)
        for (const char* name : Weinbaugebiete) combo.AddString(name);
      // An index outside the list (none chosen) shows the dash.
      ZeigeText(pDX, kWeinbaugebietName[i], Weinbaugebiet(*gebiete[i]));
    }
    _TDX_ComboBox(pDX, kWeinbaugebiet[i], *gebiete[i]);
  }
  for (auto* el : r->m_setNutzungenPacht.Elements()) {
    auto* n = static_cast<ORMIKNutzungenPacht*>(el);
    const Nutzungszeile ids = Zeile(n->m_Nutzungsart, n->m_Gebiet);
    // Same order as the ids from Zeile, since both are walked with one index. For Hopfen the last
    // two ids are 0, so Intensivnutzung and EMZ are skipped.
    double* felder[] = {&n->m_FlaecheSelbstbewirtschaftet, &n->m_FlaecheVerpachtet, &n->m_FlaecheZupacht,
                        &n->m_FlaecheIntensivnutzung, &n->m_EMZZupacht};
    for (size_t k = 0; k < std::size(felder); ++k)
      if (ids[k]) _TDX_BetragNullMap(pDX, ids[k], *felder[k], *n);
  }
}

void ORMIKBBW20aFormView::ExchangeS2(CDataExchange* pDX, ORMIKBBW20aDocument* doc) {
  ORMIKBBW20* r = doc->m_objBBW20;
  if (!r) return;
  if (!pDX->m_bSaveAndValidate) ShowFormularHeader(doc);
  // Collects whether a row before Obstbau has leased areas, in either direction. The loop ends at
  // Obstbau, so its own areas and any later rows do not bring up the hint.
  bool gepachtet = false;
  for (auto* el : r->m_setNutzungenPacht.Elements()) {
    auto* n = static_cast<ORMIKNutzungenPacht*>(el);
    if (n->m_Nutzungsart == Nutzungsart::Obstbau) {
      _TDX_BetragNullMap(pDX, 14670, n->m_FlaecheSelbstbewirtschaftet, *n);
      _TDX_BetragNullMap(pDX, 14672, n->m_FlaecheVerpachtet, *n);
      _TDX_BetragNullMap(pDX, 14674, n->m_FlaecheZupacht, *n);
      break;
    }
    gepachtet = gepachtet || n->m_FlaecheVerpachtet != 0 || n->m_FlaecheZupacht != 0;
  }
  ZeigeText(pDX, 14794, gepachtet ? GetHostString(kPachthinweis).str().c_str() : "");
  // Belongs to the return, so it is exchanged even when there is no annex.
  ExchangeJaNein(pDX, 14419, 14421, r->m_ViehloserBetrieb);
  ORMIKBBW20a* a = doc->m_objBBW20a;
  if (!a) return;
  for (UINT row = 0; row < 4; ++row) {
    // The ids run row by row while m_Tabelle is indexed column first: row 2, column 3 is item
    // 14689 and m_Tabelle[3][2], and the amount of that row is item 14690.
    for (UINT col = 0; col < 4; ++col) _TDX_Text(pDX, kTabelle + 5 * row + col, a->m_Tabelle[col][row]);
    _TDX_BetragNullMap(pDX, kTabelle + 5 * row + 4, a->m_TabelleBetrag[row], *a);
  }
  // The array's size sets the number of items, so it has to match the ids from 14750 on in the
  // layout.
  for (UINT i = 0; i < std::size(a->m_Erlaeuterungen); ++i)
    _TDX_Text(pDX, kErlaeuterungen + i, a->m_Erlaeuterungen[i]);
}

void ORMIKBBW20aFormView::OnClickZuVerpachtung() {
  ORMIKZuVerpachtungDialog::AusFormular(*this, GetBBW20aDocument(), GetBBW20());
}
