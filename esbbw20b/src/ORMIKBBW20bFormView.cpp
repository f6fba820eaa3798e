/*
 * Moves the data of one sheet between its record and a form of two pages, in the layout that the
 * Stichtag selects. HoleEinlageblatt pins the sheet named by the document's number, and the
 * exchange code works on that pointer, so it has to run before the first exchange and again
 * whenever the document's return or number changes. DoDataExchange picks the page, whose exchange
 * routine serves loading and saving alike. Clicks and typing arrive in OnCommand, finished changes
 * in OnFieldChanged, and both can lead to a recalculation of the return.
 */
#include "esbbw20b/src/ORMIKBBW20bFormView.h"

#include <string>

#include "esbbw20b/src/ORMIKBBW20bDocument.h"
#include "frame/ExchangeJaNein.h"
#include "frame/GanzzahlBetrag.h"
#include "frame/GeholtesElement.h"
#include "frame/grundbesitz/Grundstueckstitel.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKRaum.h"

using namespace BBW20Mietzeilen;

// The framework creates the view without arguments, so the constructor falls back on its default
// layout and the sheet arrives later, through OnInitialUpdate.
IMPLEMENT_DYNCREATE(ORMIKBBW20bFormView, ORMIKLaFoGrundstueckFormView)

BEGIN_MESSAGE_MAP(ORMIKBBW20bFormView, ORMIKLaFoGrundstueckFormView)
ON_MESSAGE(UserInput::WM_FIELDCHANGED, OnFieldChanged)
ON_COMMAND(18422, OnInBebauungWohnteil)
ON_COMMAND(18423, OnInBebauungBetriebswohnungen)
END_MESSAGE_MAP()

namespace {

// Notification code EN_CHANGE, compared with the high word of wParam in OnCommand.
constexpr UINT kEnChange = 768;
constexpr UINT kNeuBerechnen = 1044;

// The answer pairs of a part (Ja, Nein) and their fields.
struct Antwort {
  // Index 0 is the Wohnteil, index 1 the Betriebswohnungen, here and in the record's two-element
  // fields.
  UINT ja[2], nein[2];
  // Pointer to a two-element member of the sheet, so one loop serves all answers: the third row
  // with part 1 ties the marks 18302 and 18312 to m_Wohnzwecke[1].
  uint32_t (ORMIKBBW20b::*feld)[2];
};
// The order counts: OnClickWohnzwecke reads the Wohnzwecke ids from index 2, so a new row belongs
// at the end.
constexpr Antwort kAntworten[] = {
    {{17010, 17011}, {17012, 17013}, &ORMIKBBW20b::m_RaeumlicheVerbindung},
    {{17014, 17015}, {17016, 17017}, &ORMIKBBW20b::m_BaulicheVerbindung},
    {{18300, 18302}, {18310, 18312}, &ORMIKBBW20b::m_Wohnzwecke},
    {{18320, 18322}, {18330, 18331}, &ORMIKBBW20b::m_MehrAls2Wohnungen},
};

// The construction blocks of the Wohnteil and the Betriebswohnungen; the completion degree is computed, shown only.
constexpr UINT kBlockWohnteil[] = {22240, 22245, 22250, 22260};
// Both blocks must keep four entries, because ExchangeS2 empties them through plain pointers with
// a fixed count of 4.
constexpr UINT kBlockBetrieb[] = {22242, 22247, 22252, 22262};
constexpr UINT kNutzung[] = {22955, 22960, 22965};
// The bit that stands for Nein in m_Wohnzwecke; a field without it, 0 included, leaves the use
// text disabled.
constexpr uint32_t kNein = 16;

}  // namespace

// No sheet is held yet; until HoleEinlageblatt has found one, the exchange routines stop early.
ORMIKBBW20bFormView::ORMIKBBW20bFormView(const char* layout)
    : ORMIKLaFoGrundstueckFormView(layout ? layout : "*BBW20b_1.RRC"), m_objEinlageblatt(nullptr) {}

// Gives back the hold taken by Remember in HoleEinlageblatt.
ORMIKBBW20bFormView::~ORMIKBBW20bFormView() {
  if (m_objEinlageblatt) m_objEinlageblatt->Forget();
}

// Null when the view has no document or one of another class; callers test for that.
ORMIKBBW20bDocument* ORMIKBBW20bFormView::GetBBW20bDocument() const {
  return dynamic_cast<ORMIKBBW20bDocument*>(GetDocument());
}

ORMIKBBW20* ORMIKBBW20bFormView::GetBBW20() const {
  ORMIKBBW20bDocument* doc = GetBBW20bDocument();
  return doc ? doc->GetORMIKBBW20() : nullptr;
}

// Points into the pinned sheet, so the result must not be kept beyond the next HoleEinlageblatt.
ORMIKErbbaurecht* ORMIKBBW20bFormView::GetErbbaurecht() const {
  return GetBBW20() && m_objEinlageblatt ? &m_objEinlageblatt->m_objErbbaurecht : nullptr;
}

// Zweitdorf, Hauptweg 3, built on, sheet 1 gives "Grundstück Einlageblatt - Zweitdorf, Hauptweg 3
// - Bebautes Grundstück Nr. 1".
CString ORMIKBBW20bFormView::Fenstertitel(const ORMIKBBW20& r, int nummer) {
  return CString("Grundstück Einlageblatt - ") + r.m_Ort.c_str() + ", " + r.m_Strasse.c_str() + " " +
         r.m_Hausnummer.c_str() + " - " + BebauungTitel(r.m_Bebauung) + " Nr. " + std::to_string(nummer).c_str();
}

// The old sheet is released and the pointer cleared first, so each early return leaves the view
// without a sheet instead of with a stale one. Numbers count from 1 and the set from 0: number 2
// fetches index 1. Remember gives the view its own hold before the local holder goes out of scope.
void ORMIKBBW20bFormView::HoleEinlageblatt() {
  if (m_objEinlageblatt) m_objEinlageblatt->Forget();
  m_objEinlageblatt = nullptr;
  ORMIKBBW20bDocument* doc = GetBBW20bDocument();
  ORMIKBBW20* r = doc ? doc->GetORMIKBBW20() : nullptr;
  if (!r) return;
  GeholtesElement<ORMIKBBW20b> blatt(r->m_setEinlageblaetter, doc->m_EinlageblattNr - 1);
  if (!blatt) return;
  m_objEinlageblatt = blatt.get();
  m_objEinlageblatt->Remember();
}

// Layout, title and sheet are set before the base class starts its initial update, which then
// finds them ready. The document also calls this for each printed page, with another sheet put in
// place for the time being, so it must bear being repeated.
void ORMIKBBW20bFormView::OnInitialUpdate() {
  if (ORMIKBBW20::IstRechtAb2007(Stichtag())) SetLayoutName("*BBW20bN_1.RRC");
  if (ORMIKBBW20bDocument* doc = GetBBW20bDocument()) {
    if (const ORMIKBBW20* r = doc->GetORMIKBBW20()) doc->SetTitle(Fenstertitel(*r, doc->m_EinlageblattNr));
  }
  HoleEinlageblatt();
  CTSteuerAccelFormView::OnInitialUpdate();
}

// The two ids are the page commands that the document's message map sends to OnSeite1 and
// OnSeite2.
void ORMIKBBW20bFormView::InitFormularInfo() { SetFormularInfo({10902, 10903}, 2); }

void ORMIKBBW20bFormView::OnUpdate(CView* sender, LPARAM hint, CObject* pHint) {
  FolgeDokumentmeldungMitProjektVj(sender, hint, pHint, GetBBW20bDocument());
}

// Only the page named by m_AktSeite is exchanged. This matters because item ids are used twice:
// 22260 is a date on page 1 and a whole number on page 2, so running the other page's routine
// would tie the item to the wrong field.
void ORMIKBBW20bFormView::DoDataExchange(CDataExchange* pDX) {
  BeginneAufAbruf();
  if (ORMIKBBW20bDocument* doc = GetBBW20bDocument()) {
    if (doc->m_AktSeite == 1) ExchangeS1(pDX, doc);
    if (doc->m_AktSeite == 2) ExchangeS2(pDX, doc);
  }
  CTSteuerFormView::DoDataExchange(pDX);
}

// ---------------------------------------------------------------- pages

void ORMIKBBW20bFormView::ExchangeAntworten(CDataExchange* pDX, ORMIKBBW20b& s, int teil) {
  // The exchange comes first, since Antwortfreigabe is given just the two ids and not the answer.
  for (const Antwort& a : kAntworten) {
    ExchangeJaNein(pDX, a.ja[teil], a.nein[teil], (s.*a.feld)[teil]);
    Antwortfreigabe(a.ja[teil], a.nein[teil]);
  }
}

// Both pages carry this pair and share the one field, so an answer given on one page appears on
// the other.
void ORMIKBBW20bFormView::ExchangeVermietet(CDataExchange* pDX, ORMIKBBW20b& s) {
  ExchangeJaNein(pDX, 22982, 22984, s.m_Vermietet);
  Antwortfreigabe(22982, 22984);
}

void ORMIKBBW20bFormView::ExchangeS1(CDataExchange* pDX, ORMIKBBW20bDocument* doc) {
  const bool laden = !pDX->m_bSaveAndValidate;
  // The heading is filled before the test for a sheet, so it appears even when none is held.
  if (laden) {
    ZeigeText(pDX, 16210, doc->m_Aktenzeichen.c_str());
    ZeigeText(pDX, 10091, doc->m_Finanzamt.c_str());
    int32_t nummer = doc->m_EinlageblattNr;
    _TDX_Integer(pDX, 19762, nummer);  // shown; what is typed there is not kept
  }
  ORMIKBBW20b* s = m_objEinlageblatt;
  if (!s) return;
  // The layout decides which page holds the answers and the use text of the Betriebswohnungen and
  // where the rent rows are split.
  const bool neu = Layout2007();
  if (laden) {
    ZeigeBodenrichtwertMarken(pDX, *s, 0, 18470, 18474);
    ZeigeBodenrichtwertMarken(pDX, *s, 1, 18220, 18478);
    _TDX_Datum(pDX, 22340, s->m_DatumAbschlussBau[0]);
    _TDX_Datum(pDX, 17022, s->m_DatumAbschlussBau[1]);
    ZeigeErgebnis(pDX, 22370, *s, s->m_BebauteFlaeche[0]);
    ZeigeErgebnis(pDX, 18180, *s, s->m_Grundstuecksflaeche[0]);
    ZeigeErgebnis(pDX, 14500, *s, s->m_Bodenrichtwert[0]);
  }
  // The Betriebswohnungen are answered on page 1 from 2007, on page 2 before.
  ExchangeAntworten(pDX, *s, 0);
  if (neu) ExchangeAntworten(pDX, *s, 1);
  ExchangeVermietet(pDX, *s);
  _TDX_Integer(pDX, 17002, s->m_Angabe1Zahl[0]);
  _TDX_Integer(pDX, 17004, s->m_Angabe2Zahl[0]);
  _TDX_Datum(pDX, 22260, s->m_Bezugsfertigkeit[0]);
  _TDX_Datum(pDX, 22345, s->m_ZusatzDatum[0]);
  ZeigeErgebnis(pDX, 22646, *s, s->m_SummeMietermittlung1[0]);
  ZeigeErgebnis(pDX, 22789, *s, s->m_SummeMietermittlung2[0]);
  ZeigeErgebnis(pDX, 22923, *s, s->m_SummeMietermittlung3[0]);
  _TDX_Text(pDX, 17006, s->m_Angabe1Text[0]);
  _TDX_Text(pDX, 17008, s->m_Angabe2Text[0]);
  _TDX_Text(pDX, 17018, s->m_NutzungText[0]);
  if (neu) _TDX_Text(pDX, 17019, s->m_NutzungText[1]);
  // Page 1 takes the rows from 0 up to a limit that ExchangeS2 uses as its first row. Both places
  // must pick the same constant for a layout, or rows would be left out or shown twice.
  ExchangeMietzeilen(pDX, *s, *s, 0, neu ? kSeite1Einlageblatt2007 : kSeite1BisAlt, kSeite1Einlageblatt2007);
  _TDX_Integer(pDX, 17003, s->m_Angabe1Zahl[1]);
  _TDX_Integer(pDX, 17005, s->m_Angabe2Zahl[1]);
  _TDX_Text(pDX, 17007, s->m_Angabe1Text[1]);
  _TDX_Datum(pDX, 22262, s->m_Bezugsfertigkeit[1]);
  _TDX_Datum(pDX, 17024, s->m_ZusatzDatum[1]);
  // Saving ends here; the state of the items is set on loading.
  if (!laden) return;
  // The use text of a part is asked for only when the part is not used for dwelling.
  EnableFormItem(17018, (s->m_Wohnzwecke[0] & kNein) != 0);
  EnableFormItem(17019, (s->m_Wohnzwecke[1] & kNein) != 0);
}

void ORMIKBBW20bFormView::ExchangeS2(CDataExchange* pDX, ORMIKBBW20bDocument* doc) {
  const bool laden = !pDX->m_bSaveAndValidate;
  if (laden) ShowFormularHeader(doc);
  ORMIKBBW20b* s = m_objEinlageblatt;
  if (!s) return;
  ORMIKBBW20* o = doc->GetORMIKBBW20();
  ORMIKErbbaurecht& e = s->m_objErbbaurecht;
  const bool neu = Layout2007();
  // Without a return this is false, and the page then behaves as for land that is not under
  // construction.
  const bool imBau = o && (o->m_Bebauung & Bebauung::InBebauung) != 0;
  if (laden) {
    ZeigeErgebnis(pDX, 22390, *s, s->m_BebauteFlaeche[1]);
    ZeigeErgebnis(pDX, 18210, *s, s->m_Grundstuecksflaeche[1]);
    ZeigeErgebnis(pDX, 14501, *s, s->m_Bodenrichtwert[1]);
    // The sheet's own special case, as its marks write it.
    for (auto [id, bit] : {std::pair{22205u, 12}, {22210u, 13}, {22215u, 14}, {22220u, 15}})
      ZeigeMarke(pDX, id, (s->m_Sonderfall >> bit) & 1);
    // Loading changes the record here: when the return is not under construction, the sheet's
    // marks are cleared before ExchangeBits below shows them.
    if (!imBau) s->m_InBebauung = 0;
  }
  // Counterpart of the branch in ExchangeS1: before 2007 these answers and the use text stand on
  // this page.
  if (!neu) {
    ExchangeAntworten(pDX, *s, 1);
    _TDX_Text(pDX, 17019, s->m_NutzungText[1]);
  }
  // The kind of land is the return's: the page only shows it.
  ZeigeMarke(pDX, 18424, imBau);
  ZeigeMarke(pDX, 18426, !imBau);
  static constexpr UINT kBauIds[] = {18422, 18423};
  // Bit positions: bit 0 (value 1) is the Wohnteil, bit 1 (value 2) the Betriebswohnungen, 3 means
  // both. The masks 1 and 2 further down and in the two click handlers must agree with them.
  static constexpr int kBauBits[] = {0, 1};
  ExchangeBits(pDX, kBauIds, kBauBits, 2, s->m_InBebauung);
  ExchangeVermietet(pDX, *s);
  if (o) {
    ExchangeJaNein(pDX, 22270, 22275, e.m_ErbbaurechtJaNein);
    // Two marks share one field, 10012 with the value 16 and 10013 with the value 1; the second
    // one opens the share items below.
    _TDX_Mark(pDX, 10012, e.m_Entschaedigung, 16u);
    _TDX_Mark(pDX, 10013, e.m_Entschaedigung, 1u);
    _TDX_Datum(pDX, 20572, e.m_Ende);
    TDX_Anteil(pDX, 21485, 21490, e.m_AnteilZaehler, e.m_AnteilNenner);
    _TDX_Prozent(pDX, 10015, e.m_AnteilProzent);
  }
  ExchangeJaNein(pDX, 22945, 22950, s->m_Zivilschutz);
  Antwortfreigabe(22945, 22950);
  static constexpr int kNutzungBits[] = {0, 4, 8};
  ExchangeBits(pDX, kNutzung, kNutzungBits, 3, s->m_ZivilschutzNutzung);
  const bool zivilJa = GetXItemMark(22945);
  for (UINT id : kNutzung) EnableFormItem(id, static_cast<bool>(GetXItemMark(id)) != zivilJa);
  ExchangeJaNein(pDX, 22970, 22975, s->m_VerkehrswertJaNein);
  Antwortfreigabe(22970, 22975);
  _TDX_BetragNullMap(pDX, 22980, s->m_Verkehrswert, *s);
  ZeigeErgebnis(pDX, 22644, *s, s->m_SummeMietermittlung1[1]);
  ZeigeErgebnis(pDX, 22787, *s, s->m_SummeMietermittlung2[1]);
  ZeigeErgebnis(pDX, 22921, *s, s->m_SummeMietermittlung3[1]);
  _TDX_BetragNullMap(pDX, 22240, s->m_InBebauungBetrag1[0], *s);
  _TDX_BetragNullMap(pDX, 22242, s->m_InBebauungBetrag1[1], *s);
  _TDX_BetragNullMap(pDX, 22245, s->m_InBebauungBetrag2[0], *s);
  _TDX_BetragNullMap(pDX, 22247, s->m_InBebauungBetrag2[1], *s);
  _TDX_BetragNullMap(pDX, 22250, s->m_InBebauungBetrag3[0], *s);
  _TDX_BetragNullMap(pDX, 22252, s->m_InBebauungBetrag3[1], *s);
  _TDX_BetragNullMap(pDX, 22265, s->m_Erbbauzins, *s);
  _TDX_Integer(pDX, 22260, s->m_InBebauungZahl[0]);
  _TDX_Integer(pDX, 22262, s->m_InBebauungZahl[1]);
  ZeigeErgebnisProzent(pDX, 22255, *s, s->m_Fertigstellungsgrad[0]);
  ZeigeErgebnisProzent(pDX, 22257, *s, s->m_Fertigstellungsgrad[1]);
  ExchangeMietzeilen(pDX, *s, *s, neu ? kSeite1Einlageblatt2007 : kSeite1BisAlt,
                     neu ? kZeilenEinlageblatt2007 : kZeilenAlt, kSeite1Einlageblatt2007);
  if (!laden) return;
  // Reads the mark rather than the record, so it has to follow the exchange of 22970 above.
  EnableFormItem(22980, GetXItemMark(22970));
  EnableFormItem(17019, (s->m_Wohnzwecke[1] & kNein) != 0);
  EnableFormItem(18424, FALSE);
  EnableFormItem(18426, FALSE);
  EnableFormItem(18422, imBau);
  EnableFormItem(18423, imBau);
  // A block opens only if the return is under construction and the part itself is marked: with
  // m_InBebauung 2 the Wohnteil stays closed and the Betriebswohnungen open.
  for (UINT id : kBlockWohnteil) EnableFormItem(id, imBau && (s->m_InBebauung & 1));
  for (UINT id : kBlockBetrieb) EnableFormItem(id, imBau && (s->m_InBebauung & 2));
  for (UINT id : {10015u, 21485u, 21490u}) EnableFormItem(id, GetXItemMark(10013));
  if (imBau) return;
  SetXItemMark(18422, FALSE);
  SetXItemMark(18423, FALSE);
  // Empties the items on the screen after the exchange has filled them; the amounts in the record
  // are not touched by this loop.
  for (const UINT* block : {kBlockWohnteil, kBlockBetrieb})
    for (int i = 0; i < 4; ++i) SetXItemText(block[i], "");
  // The two completion degrees are not in the blocks, which list input items, and are emptied
  // separately.
  SetXItemText(22255, "");
  SetXItemText(22257, "");
}

// ---------------------------------------------------------------- what the person does

BOOL ORMIKBBW20bFormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A command carries the notification code in the high word and the item id in the low word; code
  // 0 is a click.
  const UINT code = HIWORD(wParam), id = LOWORD(wParam);
  ORMIKBBW20bDocument* doc = GetBBW20bDocument();
  if (doc && code == kEnChange) doc->UserModified(1);
  if (doc && code == kNeuBerechnen) Berechnen();
  // A click on a yes/no pair goes on to the use texts, any other click to the mark groups.
  if (code == 0 && OnClickJaNeinGrundstueck(id)) OnClickWohnzwecke(id);
  else if (code == 0) OnClickMarkengruppe(id);
  return CTSteuerFormView::OnCommand(wParam, lParam);
}

// Example: 18302 is the Ja of part 1, so 17019 is emptied and disabled; 18310 is the Nein of part
// 0 and enables 17018. Other ids change nothing.
void ORMIKBBW20bFormView::OnClickWohnzwecke(UINT id) {
  for (int teil = 0; teil < 2; ++teil) {
    const UINT text = teil == 0 ? 17018 : 17019;
    if (id == kAntworten[2].ja[teil]) {
      EnableFormItem(text, FALSE);
      SetXItemText(text, "");
    } else if (id == kAntworten[2].nein[teil]) {
      EnableFormItem(text, TRUE);
    }
  }
}

// The second list also names 22255, the computed completion degree, which the list of input items
// leaves out.
void ORMIKBBW20bFormView::OnInBebauungWohnteil() {
  OnInBebauung(18422, 1, {22240, 22245, 22250, 22260}, {22240, 22245, 22250, 22255, 22260});
}

// As for the Wohnteil, with bit value 2 and the degree 22257.
void ORMIKBBW20bFormView::OnInBebauungBetriebswohnungen() {
  OnInBebauung(18423, 2, {22242, 22247, 22252, 22262}, {22242, 22247, 22252, 22257, 22262});
}

// Takes the id of the changed item from wParam; the modified mark is set earlier, by OnCommand,
// while the person types.
LRESULT ORMIKBBW20bFormView::OnFieldChanged(WPARAM wParam, LPARAM) {
  const UINT id = static_cast<UINT>(wParam);
  ErstelleAufAbruf(id);
  AenderungGrundstueck(id);
  BeendeFeldAenderung();
  return 0;
}

// The ids are the totals that ExchangeS1 fills from index 0; the return is recalculated only when
// ZeigeSummen reports true.
void ORMIKBBW20bFormView::UpdateSummenS1() {
  if (ZeigeSummen(0, 22646, 22789, 22923)) Berechnen();
}

// Same for index 1 and the totals of page 2.
void ORMIKBBW20bFormView::UpdateSummenS2() {
  if (ZeigeSummen(1, 22644, 22787, 22921)) Berechnen();
}
