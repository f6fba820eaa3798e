/*
 * Moves the values of one record between the eight form pages and the record held by the document.
 * Opening the view calculates the record first; each page change then notes the page number in the
 * document, and DoDataExchange uses that number to pick the exchange method for the page. Inputs
 * go both ways, while calculated results are only written to the form. Areas are kept as one
 * number in hectares: on screen they fill a single field, in print they are split into hectares,
 * ares and square metres. The page methods return at once without a record, which the area helpers
 * rely on.
 */
#include "esbbw202009/src/ORMIKBBW202009FormView.h"

#include <cmath>
#include <string>
#include <tuple>

#include "esbbw202009/src/LaFo09ItemIds.h"
#include "esbbw202009/src/ORMIKAnlagenverzeichnisDialog.h"
#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "frame/ExchangeJaNein.h"
#include "frame/GanzzahlBetrag.h"
#include "frame/GeholtesElement.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "kvutil/MathHelp.h"
#include "kvutil/StrmFmt.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW202009.h"

using namespace LaFo09ItemIds;

IMPLEMENT_DYNCREATE(ORMIKBBW202009FormView, ORMIKFormView)

BEGIN_MESSAGE_MAP(ORMIKBBW202009FormView, ORMIKFormView)
ON_MESSAGE(UserInput::WM_FIELDCHANGED, OnFieldChanged)
ON_BN_CLICKED(11213, OnBtnMindestwertVerbindlichkeiten)
ON_BN_CLICKED(11217, OnBtnVerkehrswert)
ON_BN_CLICKED(11215, OnBtnBetriebswohnung)
ON_BN_CLICKED(11216, OnBtnWohnteil)
ON_BN_CLICKED(15453, OnNichtLafonutzungJa)
ON_BN_CLICKED(15454, OnNichtLafonutzungNein)
ON_BN_CLICKED(15455, OnFlaechenAndereZweckeJa)
ON_BN_CLICKED(15456, OnFlaechenAndereZweckeNein)
ON_BN_CLICKED(14423, OnClickGemeinTierhaltungJa)
ON_BN_CLICKED(14425, OnClickGemeinTierhaltungNein)
ON_BN_CLICKED(15714, OnClickUeberbestandJa)
ON_BN_CLICKED(15713, OnClickUeberbestandNein)
ON_BN_CLICKED(15849, OnClickForstUeberbestandJa)
ON_BN_CLICKED(15848, OnClickForstUeberbestandNein)
ON_BN_CLICKED(15899, OnClickWeinbauUeberbestandJa)
ON_BN_CLICKED(15898, OnClickWeinbauUeberbestandNein)
END_MESSAGE_MAP()

namespace {
// The value of the Windows notification EN_CHANGE, sent when the text of an edit field changes.
constexpr UINT kEnChange = 768;
// The notification code on which OnCommand recalculates the record.
constexpr UINT kNeuBerechnen = 1044;
}  // namespace

ORMIKBBW202009FormView::ORMIKBBW202009FormView(const char* layout) : ORMIKFormView(layout ? layout : kLayout) {}

ORMIKBBW202009FormView::~ORMIKBBW202009FormView() = default;

// Null when the view has no document or one of another class, so callers must test the result.
ORMIKBBW202009Document* ORMIKBBW202009FormView::GetBBW202009Document() const {
  return dynamic_cast<ORMIKBBW202009Document*>(GetDocument());
}

ORMIKBBW202009* ORMIKBBW202009FormView::GetBBW202009() const {
  ORMIKBBW202009Document* doc = GetBBW202009Document();
  return doc ? doc->GetORMIKBBW202009() : nullptr;
}

// Mode 1 of the document selects the print items; in the same mode OnNewDocument leaves the
// document's record alone.
bool ORMIKBBW202009FormView::Drucken() const {
  ORMIKBBW202009Document* doc = GetBBW202009Document();
  return doc && doc->m_Modus == 1;
}

// A percentage is enough, but a fraction counts only when both parts are set: 1/4 is a share, 1/0
// is not. Page 7 shows its division results only when this holds.
bool ORMIKBBW202009FormView::AnteilErwerberGegeben(const ORMIKBBW202009& r) {
  return r.m_AnteilErwerberProzent != 0 || (r.m_AnteilErwerberZaehler != 0 && r.m_AnteilErwerberNenner != 0);
}

// Gives, for example, "Land- und forstw. Grundbesitzwert - Musterstadt, Hauptweg 5 - ". The
// separators are written even when town, street or number is empty.
CString ORMIKBBW202009FormView::Fenstertitel(const ORMIKBBW202009& r) {
  return CString((std::string(ORMIKBBW202009Document::kTitel) + " - " + r.m_Ort.str() + ", " + r.m_Strasse.str() +
                  " " + r.m_Hausnummer.str() + " - ")
                     .c_str());
}

// The notification code is in the high word of wParam and the item id in the low word. A click on
// a button arrives with code 0. Marking the document modified and recalculating both come before
// the base class handles the message, so its handlers already find the new state.
BOOL ORMIKBBW202009FormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT code = HIWORD(wParam);
  // The asset registers' buttons open their grid.
  if (code == 0 && ORMIKAnlagenverzeichnisDialog::AusFormular(*this, LOWORD(wParam))) return TRUE;
  if (ORMIKBBW202009Document* doc = GetBBW202009Document()) {
    if (code == kEnChange) doc->UserModified(1);
    if (code == kNeuBerechnen)
      if (ORMIKBBW202009* r = doc->GetORMIKBBW202009()) r->Berechnen(doc->m_Stamm.m_Stichtag);
  }
  return CTSteuerFormView::OnCommand(wParam, lParam);
}

// Calculates before the base call, so that whatever the base shows first already has current
// results. The document needs no test of its own inside the block, since a record can only come
// from an existing document.
void ORMIKBBW202009FormView::OnInitialUpdate() {
  ORMIKBBW202009Document* doc = GetBBW202009Document();
  if (ORMIKBBW202009* r = GetBBW202009()) {
    doc->SetTitle(Fenstertitel(*r));
    r->Berechnen(doc->m_Stamm.m_Stichtag);
  }
  CTSteuerAccelFormView::OnInitialUpdate();
}

// The page the view shows is the document's current page, however the view got there.
void ORMIKBBW202009FormView::OnInitialPageUpdate() {
  // Set before the base call, because DoDataExchange chooses the page method by this number; a
  // stale one would exchange the fields of another page.
  if (ORMIKBBW202009Document* doc = GetBBW202009Document()) doc->m_AktSeite = GetPage();
  ORMIKFormView::OnInitialPageUpdate();
}

void ORMIKBBW202009FormView::InitFormularInfo() { SetFormularInfo({10902, 10903, 10904, 10905}, 4); }

void ORMIKBBW202009FormView::OnUpdate(CView* sender, LPARAM hint, CObject* pHint) {
  ORMIKBBW202009Document* doc = GetBBW202009Document();
  // Without a document the page is passed as -1, which is no page of the form.
  FolgeDokumentmeldung(sender, hint, pHint, doc ? doc->m_AktSeite : -1);
}

// Pages count from 1 and the table from 0, so page 3 runs kSeiten[2], which is ExchangeS3. A page
// number outside 1 to 8 exchanges no record fields and only the base class runs. A new page needs
// its entry in the table and a higher limit in the test.
void ORMIKBBW202009FormView::DoDataExchange(CDataExchange* pDX) {
  if (ORMIKBBW202009Document* doc = GetBBW202009Document()) {
    using Seite = void (ORMIKBBW202009FormView::*)(CDataExchange*, ORMIKBBW202009Document*);
    static constexpr Seite kSeiten[] = {
        &ORMIKBBW202009FormView::ExchangeS1, &ORMIKBBW202009FormView::ExchangeS2, &ORMIKBBW202009FormView::ExchangeS3,
        &ORMIKBBW202009FormView::ExchangeS4, &ORMIKBBW202009FormView::ExchangeS5, &ORMIKBBW202009FormView::ExchangeS6,
        &ORMIKBBW202009FormView::ExchangeS7, &ORMIKBBW202009FormView::ExchangeS8};
    if (doc->m_AktSeite >= 1 && doc->m_AktSeite <= 8) (this->*kSeiten[doc->m_AktSeite - 1])(pDX, doc);
  }
  CTSteuerFormView::DoDataExchange(pDX);
}

// ---------------------------------------------------------------- areas and results

// m² rounded once from the absolute area, so that 0.29 ha is 29 ar and not 28.
ORMIKBBW202009FormView::Hektarteilung ORMIKBBW202009FormView::Teile(double flaeche) {
  // 12.3456 ha become 123456 m², which divide into 12 ha, 34 a and 56 m². An infinite or undefined
  // area counts as 0, and so does one too large for a 64-bit integer, since converting such a
  // value would be undefined.
  const double qm = std::isfinite(flaeche) ? MathHelp::Round(std::fabs(flaeche) * 10000.0, 0) : 0.0;
  const auto m2 = qm < 9.2e18 ? static_cast<int64_t>(qm) : int64_t{0};
  // The sign is kept apart because the parts come from the absolute area. An area that rounds to 0
  // m² is not negative, so -0.00001 ha shows no minus.
  return {flaeche < 0 && m2 != 0, m2 / 10000, m2 / 100 % 100, m2 % 100};
}

// Writes only, and only areas above zero. The negated comparison also turns away an undefined
// number, which a test for "<= 0" would let through. In these cases the three items are left
// untouched.
void ORMIKBBW202009FormView::Exchange_Flaeche(CDataExchange* pDX, UINT idHa, UINT idAr, UINT idQm, double flaeche) {
  if (pDX->m_bSaveAndValidate || !(flaeche > 0)) return;
  Hektarteilung t = Teile(flaeche);
  _TDX_Long(pDX, idHa, t.ha);
  _TDX_Long(pDX, idAr, t.ar);
  _TDX_Long(pDX, idQm, t.qm);
}

// The parts are not padded with zeros: 1.0203 ha are 10203 m² and give 1, 2 and 3 between the
// slashes. Unlike Exchange_Flaeche this shows negative areas too, with a leading minus, and it
// does not look at the direction of the exchange. An area of exactly 0 writes nothing.
void ORMIKBBW202009FormView::Exchange_Flaeche2(CDataExchange*, UINT id, double flaeche) {
  if (flaeche == 0) return;
  Hektarteilung t = Teile(flaeche);
  std::string text = std::string(t.negativ ? "-" : "") + StrmFmt(static_cast<double>(t.ha), 1, 0).str() + "/" +
                     std::to_string(t.ar) + "/" + std::to_string(t.qm);
  SetDlgItemText(id, text.c_str());
}

// On screen the area is one field that is read and written; Art chooses how it is exchanged. In
// print it goes to three items with consecutive ids, starting at split or, when split is 0, at
// Split(id). Printing never changes the field, as Exchange_Flaeche does nothing when saving. The
// caller must have made sure that a record exists, because it is dereferenced here without a test.
void ORMIKBBW202009FormView::Flaeche(CDataExchange* pDX, UINT id, double& feld, Art art, UINT split) {
  if (Drucken()) {
    UINT ha = split ? split : Split(id);
    Exchange_Flaeche(pDX, ha, ha + 1, ha + 2, feld);
  } else if (art == Art::BetragNull) {
    _TDX_BetragNullMap(pDX, id, feld, *GetBBW202009());
  } else {
    _TDX_Betrag(pDX, id, feld);
  }
}

// For areas that have a single text item in print instead of three; the same id serves both screen
// and print.
void ORMIKBBW202009FormView::FlaecheText(CDataExchange* pDX, UINT id, double& feld) {
  if (Drucken())
    Exchange_Flaeche2(pDX, id, feld);
  else
    _TDX_BetragNullMap(pDX, id, feld, *GetBBW202009());
}

// Results flow from the record to the form only. When saving, the method returns first, so an
// edited or outdated display cannot replace a calculated value. The item is looked up again
// because the layout need not contain it.
void ORMIKBBW202009FormView::Ergebnis(CDataExchange* pDX, UINT id, const double& wert) {
  if (pDX->m_bSaveAndValidate) return;
  SetResultItem(static_cast<int>(id), wert);
  if (CNItemBase* item = FindItem(id)) item->MarkSaved();
}

// Same rule as Ergebnis, but the display goes through ZeigeVieheinheiten, which also gets the
// record.
void ORMIKBBW202009FormView::ErgebnisVieheinheiten(CDataExchange* pDX, UINT id, const ORMIKBBW202009& r,
                                                   const double& wert) {
  if (pDX->m_bSaveAndValidate) return;
  ZeigeVieheinheiten(id, r, wert);
  if (CNItemBase* item = FindItem(id)) item->MarkSaved();
}

// In print the three split items are filled in addition to the result item itself, not in its
// place as Flaeche does.
void ORMIKBBW202009FormView::ErgebnisFlaeche(CDataExchange* pDX, UINT id, const double& wert) {
  Ergebnis(pDX, id, wert);
  if (Drucken()) Exchange_Flaeche(pDX, Split(id), Split(id) + 1, Split(id) + 2, wert);
}

// ---------------------------------------------------------------- page 1

void ORMIKBBW202009FormView::ZeigeLinkwert(UINT id, double wert) { SetFormItemValue(id, wert, -1); }

// Shows the linked property only when there is exactly one link: with none or several the index is
// -1. Without an element it returns false before any item is touched, so earlier contents stay
// until LoescheVerbundenesGrundstueck clears them.
bool ORMIKBBW202009FormView::ZeigeVerbundenesGrundstueck(const ORMIKBBW202009& r) {
  // Fetching needs a set that is not const, although the record itself is only shown here.
  auto& links = const_cast<ORMIKBBW202009&>(r).m_setBBW2Verbindungen;
  GeholtesElement<ORMIKBBW2> b(links, links.GetNum() == 1 ? 0 : -1);
  if (!b) return false;
  // Each flag governs its own group: when it is off, the group's marks are cleared, its amounts
  // set to 0 and its text emptied. With the flag for the Betriebswohnung on, a Kennzeichen of 0
  // and a Wert of 250000, items 17012 and 15459 are ticked and 17010 and 15460 are not.
  const bool bw = r.m_HatBetriebswohnung != 0, wt = r.m_HatWohnteil != 0;
  SetFormItemCheck(17012, bw && b->m_BetriebswohnungKennzeichen == 0, -1);
  SetFormItemCheck(17010, bw && b->m_BetriebswohnungKennzeichen != 0, -1);
  SetFormItemCheck(15460, bw && b->m_BetriebswohnungWert == 0, -1);
  SetFormItemCheck(15459, bw && b->m_BetriebswohnungWert > 0, -1);
  ZeigeLinkwert(22350, bw ? b->m_BetriebswohnungBetrag : 0);
  ZeigeLinkwert(15461, bw ? b->m_BetriebswohnungWert : 0);
  SetFormItemText(22372, bw ? b->m_BetriebswohnungText.c_str() : "");
  SetFormItemCheck(17013, wt && b->m_WohnteilKennzeichen == 0, -1);
  SetFormItemCheck(17011, wt && b->m_WohnteilKennzeichen != 0, -1);
  SetFormItemCheck(15463, wt && b->m_WohnteilWert == 0, -1);
  SetFormItemCheck(15462, wt && b->m_WohnteilWert > 0, -1);
  ZeigeLinkwert(22390, wt ? b->m_WohnteilBetrag : 0);
  ZeigeLinkwert(15464, wt ? b->m_WohnteilWert : 0);
  SetFormItemText(22392, wt ? b->m_WohnteilText.c_str() : "");
  return true;
}

// Must name the same items that ZeigeVerbundenesGrundstueck fills; an item added there and not
// here would keep the values of the former link.
void ORMIKBBW202009FormView::LoescheVerbundenesGrundstueck() {
  for (UINT id : {17012u, 17010u, 15460u, 15459u, 17013u, 17011u, 15463u, 15462u}) SetFormItemCheck(id, false, -1);
  for (UINT id : {22350u, 15461u, 22390u, 15464u}) ZeigeLinkwert(id, 0);
  SetFormItemText(22372, "");
  SetFormItemText(22392, "");
}

// Loading first shows what is derived or belongs to the case, then the shared lines exchange the
// record's own fields in either direction. File number and tax office come from the document, so
// they appear even without a record.
void ORMIKBBW202009FormView::ExchangeS1(CDataExchange* pDX, ORMIKBBW202009Document* doc) {
  const bool laden = !pDX->m_bSaveAndValidate;
  if (laden) {
    // Copies, so that the exchange works on local texts and the document's own stay as they are.
    CString akte(doc->m_Aktenzeichen.str()), amt(doc->m_Finanzamt.str());
    _TDX_Text(pDX, 16210, akte);
    _TDX_Text(pDX, 10091, amt);
  }
  ORMIKBBW202009* r = doc->GetORMIKBBW202009();
  if (!r) return;
  if (laden) {
    // The marks compare whole values, not single bits. A value of 2 marks 15390, 14315 and 15368;
    // 8 marks 15393, 14317, 15366 and 15369; 0 or a mixture such as 3 marks none of the items that
    // depend on it.
    const uint32_t v = r->m_Bewertungsverfahren;
    SetXItemMark(15390, v == 1 || v == 2 || v == 4);
    SetXItemMark(15393, v == 8);
    // Each pair answers whether the register has entries, taken from the count itself, so the two
    // marks cannot both be set.
    SetXItemMark(15409, r->m_setWirtschaftsgebaeude.GetNum() > 0);
    SetXItemMark(15408, r->m_setWirtschaftsgebaeude.GetNum() == 0);
    SetXItemMark(15411, r->m_setBetriebsmittel.GetNum() > 0);
    SetXItemMark(15410, r->m_setBetriebsmittel.GetNum() == 0);
    SetXItemMark(15413, r->m_setImmaterielleWirtschaftsgueter.GetNum() > 0);
    SetXItemMark(15412, r->m_setImmaterielleWirtschaftsgueter.GetNum() == 0);
    SetXItemMark(15451, r->m_SummeVerbindlichkeiten > 0);
    SetXItemMark(15452, !(r->m_SummeVerbindlichkeiten > 0));
    // Only 1 and 0 are answers here; another value leaves both marks of the pair empty.
    SetXItemMark(15457, r->m_HatBetriebswohnung == 1);
    SetXItemMark(15458, r->m_HatBetriebswohnung == 0);
    SetXItemMark(18300, r->m_HatWohnteil == 1);
    SetXItemMark(18310, r->m_HatWohnteil == 0);
    ZeigeVerbundenesGrundstueck(*r);
    // The sum can be entered only while the record says that there are liabilities.
    if (HasItem(15450)) EnableFormItem(15450, r->m_HatVerbindlichkeiten != 0);
    SetXItemMark(14317, v == 1 || v == 8);
    SetXItemMark(14315, v == 2 || v == 4);
    SetXItemMark(15367, v == 1);
    SetXItemMark(15366, v == 8);
    SetXItemMark(15369, v == 4 || v == 8);
    SetXItemMark(15368, v == 2);
    // The Stichtag is the case's: shown, never taken from the form.
    PtDate stichtag = doc->m_Stamm.m_Stichtag;
    _TDX_Datum(pDX, 20948, stichtag);
  }
  _TDX_Text(pDX, 10097, r->m_Plz);
  _TDX_Text(pDX, 10100, r->m_Ort);
  _TDX_Text(pDX, 10098, r->m_Strasse);
  _TDX_Text(pDX, 10099, r->m_Hausnummer);
  _TDX_Text(pDX, 18100, r->m_Gemarkung);
  _TDX_Text(pDX, 18115, r->m_LageZusatz);
  _TDX_Text(pDX, 18110, r->m_Flur);
  _TDX_Text(pDX, 18120, r->m_Flurstueck);
  _TDX_Text(pDX, 19628, r->m_objBBW1.m_EinheitswertAktenzeichen);
  TDX_Anteil(pDX, 19691, 19692, r->m_AnteilZaehler, r->m_AnteilNenner);
  TDX_Anteil(pDX, 19703, 19704, r->m_objBBW1.m_AnteilZaehler, r->m_objBBW1.m_AnteilNenner);
  _TDX_BetragNullMap(pDX, 15450, r->m_SummeVerbindlichkeiten, *r);
  _TDX_BetragNullMap(pDX, 20602, r->m_BetragSeite1, *r);
  Flaeche(pDX, 15400, r->m_FlaecheSeite1[0], Art::Betrag);
  Flaeche(pDX, 15404, r->m_FlaecheSeite1[1], Art::Betrag);
  _TDX_Prozent(pDX, 19690, r->m_AnteilProzent);
  _TDX_Prozent(pDX, 19702, r->m_objBBW1.m_AnteilProzent);
  _TDX_Mark(pDX, 17000, r->m_MarkeSeite1, 1);
  ExchangeJaNein(pDX, 15453, 15454, r->m_NichtLafonutzung);
  ExchangeJaNein(pDX, 15455, 15456, r->m_FlaechenAndereZwecke);
  ExchangeJaNein(pDX, 22970, 22975, r->m_NachweisNiedrigererWert);
  ExchangeJaNein(pDX, 22982, 22984, r->m_FrageSeite1);
  // Two marks share one field: the first stands for the value 1, the second for 0.
  _TDX_Mark(pDX, 15451, r->m_HatVerbindlichkeiten, 1);
  _TDX_Mark(pDX, 15452, r->m_HatVerbindlichkeiten, 0);
  if (laden) return;
  // Only when saving: the first asset item takes its name from the address just read from the
  // form, so this has to follow the text exchanges above. Without an asset item nothing is
  // renamed.
  GeholtesElement<ERBVermoegensgegenstand> posten(r->m_setVermoegensgegenstand, 0);
  if (posten)
    posten->m_Bezeichnung = "Grundbesitzwert - " + r->m_Ort.str() + ",  " + r->m_Strasse.str() + " " +
                            r->m_Hausnummer.str();
}

// ---------------------------------------------------------------- pages 2 to 8

void ORMIKBBW202009FormView::ExchangeS2(CDataExchange* pDX, ORMIKBBW202009Document* doc) {
  ORMIKBBW202009* r = doc->GetORMIKBBW202009();
  if (!r) return;
  // Totals are only displayed; the areas that follow are the inputs of this page.
  ErgebnisFlaeche(pDX, 15478, r->m_EigentumsflaecheLandwirtschaft);
  ErgebnisFlaeche(pDX, 15490, r->m_BesatzkapitalflaecheLandwirtschaft);
  static constexpr UINT kLandwirtschaft[] = {15470, 15474, 15482, 15486};
  for (int i = 0; i < 4; ++i) Flaeche(pDX, kLandwirtschaft[i], r->m_FlaecheLandwirtschaft[i], Art::Betrag);
  for (int k = 0; k < Kulturen; ++k) Flaeche(pDX, Kultur(k), r->m_FlaecheKultur[k], Art::Betrag);
  Flaeche(pDX, 15610, r->m_FlaecheGruenland, Art::Betrag);
  Flaeche(pDX, 15614, r->m_FlaecheWeideland, Art::Betrag);
  Flaeche(pDX, 15618, r->m_FlaecheSpargel, Art::Betrag);
}

void ORMIKBBW202009FormView::ExchangeS3(CDataExchange* pDX, ORMIKBBW202009Document* doc) {
  ORMIKBBW202009* r = doc->GetORMIKBBW202009();
  if (!r) return;
  ErgebnisFlaeche(pDX, 15658, r->m_SummeFlaecheForst);
  ExchangeJaNein(pDX, 14423, 14425, r->m_GemeinTierhaltung);
  ExchangeJaNein(pDX, 15714, 15713, r->m_Ueberbestand);
  Flaeche(pDX, 15650, r->m_FlaecheForst[0], Art::BetragNull);
  Flaeche(pDX, 15654, r->m_FlaecheForst[1], Art::BetragNull);
  // Index 0 of the last dimension holds the area of page 3; page 4 uses the indexes from 1 for the
  // age classes of the same array.
  for (int b = 0; b < Baumarten; ++b)
    for (int e = 0; e < Ertragsklassen; ++e)
      Flaeche(pDX, BaumartFlaeche(b, e), r->m_FlaecheBaumart[b][e][0], Art::BetragNull);
  // The print items of this field start at 15710, given explicitly in place of Split(14351).
  Flaeche(pDX, 14351, r->m_FlaecheNichtwirtschaftswald, Art::BetragNull, 15710);
  for (int t = 0; t < Tierarten; ++t) _TDX_BetragNullMap(pDX, Tiere()[t], r->m_AnzahlTiere[t], *r);
  // The enabled state follows the loaded answer, so it is set only when loading.
  if (pDX->m_bSaveAndValidate) return;
  // An answer given can only be changed to the other one; a stray word of both answers takes either.
  for (auto [ja, nein, code] : {std::tuple{14423u, 14425u, r->m_GemeinTierhaltung},
                                std::tuple{15714u, 15713u, r->m_Ueberbestand}}) {
    // Code 1 is yes and 16 is no. With 1 the yes item is disabled and no stays open, with 16 the
    // reverse; 0 or 17 leaves both enabled.
    if (HasItem(ja)) EnableFormItem(ja, code != 1);
    if (HasItem(nein)) EnableFormItem(nein, code != 16);
  }
}

void ORMIKBBW202009FormView::ExchangeS4(CDataExchange* pDX, ORMIKBBW202009Document* doc) {
  ORMIKBBW202009* r = doc->GetORMIKBBW202009();
  if (!r) return;
  // The forest total of page 3 appears again here under the same item id, and the Weinbau total
  // below returns on page 5 in the same way.
  ErgebnisFlaeche(pDX, 15658, r->m_SummeFlaecheForst);
  ErgebnisFlaeche(pDX, 15723, r->m_SummeBesatzkapitalflaecheForst);
  ErgebnisFlaeche(pDX, 15858, r->m_SummeFlaecheWeinbau);
  ExchangeJaNein(pDX, 15849, 15848, r->m_ForstUeberbestand);
  Flaeche(pDX, 15715, r->m_FlaecheForstBesatzkapital[0], Art::Betrag);
  Flaeche(pDX, 15719, r->m_FlaecheForstBesatzkapital[1], Art::Betrag);
  // Starts at 1 because index 0 belongs to page 3. The id helper takes age class before yield
  // class, while the array is indexed the other way round.
  for (int b = 0; b < Baumarten; ++b)
    for (int a = 1; a <= Altersklassen; ++a)
      for (int e = 0; e < Ertragsklassen; ++e) FlaecheText(pDX, BaumartAltersklasse(b, a, e), r->m_FlaecheBaumart[b][e][a]);
  FlaecheText(pDX, 15847, r->m_FlaecheNichtwirtschaftswaldMindestwert);
  Flaeche(pDX, 15850, r->m_FlaecheWeinbau[0], Art::BetragNull);
  Flaeche(pDX, 15854, r->m_FlaecheWeinbau[1], Art::BetragNull);
  static constexpr UINT kEigentum[] = {15862, 15866, 15870};
  for (int i = 0; i < 3; ++i) Flaeche(pDX, kEigentum[i], r->m_EigentumsflaecheWeinbau[i], Art::BetragNull);
}

void ORMIKBBW202009FormView::ExchangeS5(CDataExchange* pDX, ORMIKBBW202009Document* doc) {
  ORMIKBBW202009* r = doc->GetORMIKBBW202009();
  if (!r) return;
  ErgebnisFlaeche(pDX, 15858, r->m_SummeFlaecheWeinbau);
  ErgebnisFlaeche(pDX, 15882, r->m_SummeBesatzkapitalflaecheWeinbau);
  // One total fills two items, 15908 and 16083.
  ErgebnisFlaeche(pDX, 15908, r->m_SummeFlaecheGartenbau);
  ErgebnisFlaeche(pDX, 16083, r->m_SummeFlaecheGartenbau);
  ErgebnisFlaeche(pDX, 15944, r->m_SummeBesatzkapitalflaecheGartenbau);
  ErgebnisFlaeche(pDX, 15980, r->m_SummeFlaecheSondernutzung);
  ExchangeJaNein(pDX, 15899, 15898, r->m_WeinbauUeberbestand);
  Flaeche(pDX, 15874, r->m_FlaecheWeinbauBesatzkapital[0], Art::Betrag);
  Flaeche(pDX, 15878, r->m_FlaecheWeinbauBesatzkapital[1], Art::Betrag);
  static constexpr UINT kBesatzWeinbau[] = {15886, 15890, 15894};
  for (int i = 0; i < 3; ++i) Flaeche(pDX, kBesatzWeinbau[i], r->m_BesatzkapitalflaecheWeinbau[i], Art::BetragNull);
  Flaeche(pDX, 15900, r->m_FlaecheGartenbau[0], Art::BetragNull);
  Flaeche(pDX, 15904, r->m_FlaecheGartenbau[1], Art::BetragNull);
  for (int k = 0; k < GaertnerischeNutzungen; ++k)
    Flaeche(pDX, EigentumsflaecheGartenbau(k), r->m_EigentumsflaecheGartenbau[k], Art::BetragNull);
  Flaeche(pDX, 15936, r->m_FlaecheGartenbauBesatzkapital[0], Art::BetragNull);
  Flaeche(pDX, 15940, r->m_FlaecheGartenbauBesatzkapital[1], Art::BetragNull);
  for (int k = 0; k < GaertnerischeNutzungen; ++k)
    Flaeche(pDX, BesatzkapitalflaecheGartenbau(k), r->m_BesatzkapitalflaecheGartenbau[k], Art::BetragNull);
  Flaeche(pDX, 15972, r->m_FlaecheSondernutzung[0], Art::BetragNull);
  Flaeche(pDX, 15976, r->m_FlaecheSondernutzung[1], Art::BetragNull);
  // The position in the table is the index in the record, so the ids must keep this order; sorting
  // them would swap the first two areas.
  static constexpr UINT kSondernutzung[] = {15988, 15984, 15992};  // Hopfen, Tabak, Spargel
  for (int i = 0; i < 3; ++i) Flaeche(pDX, kSondernutzung[i], r->m_EigentumsflaecheSondernutzung[i], Art::BetragNull);
}

void ORMIKBBW202009FormView::ExchangeS6(CDataExchange* pDX, ORMIKBBW202009Document* doc) {
  ORMIKBBW202009* r = doc->GetORMIKBBW202009();
  if (!r) return;
  ErgebnisFlaeche(pDX, 15980, r->m_SummeFlaecheSondernutzung);
  ErgebnisFlaeche(pDX, 16004, r->m_SummeBesatzkapitalflaecheSondernutzung);
  Flaeche(pDX, 15996, r->m_FlaecheSondernutzungBesatzkapital[0], Art::Betrag);
  Flaeche(pDX, 16000, r->m_FlaecheSondernutzungBesatzkapital[1], Art::Betrag);
  static constexpr UINT kBesatzSondernutzung[] = {16021, 16017, 16025};  // Hopfen, Tabak, Spargel
  for (int i = 0; i < 3; ++i)
    Flaeche(pDX, kBesatzSondernutzung[i], r->m_BesatzkapitalflaecheSondernutzung[i], Art::BetragNull);
  // One index ties together the area, the net profit and the capital of the same use, so the three
  // id tables must run in the same order.
  for (int k = 0; k < SonstigeNutzungen; ++k) {
    FlaecheText(pDX, EigentumsflaecheSonstigeNutzung()[k], r->m_EigentumsflaecheSonstigeNutzung[k]);
    _TDX_BetragNullMap(pDX, ReingewinnSonstigeNutzung()[k], r->m_ReingewinnSonstigeNutzung[k], *r);
    _TDX_BetragNullMap(pDX, BesatzkapitalSonstigeNutzung()[k], r->m_BesatzkapitalSonstigeNutzung[k], *r);
  }
  for (int k = 0; k < Nebenbetriebe; ++k) {
    _TDX_BetragNullMap(pDX, ReingewinnNebenbetrieb(k), r->m_ReingewinnNebenbetrieb[k], *r);
    _TDX_BetragNullMap(pDX, BesatzkapitalNebenbetrieb(k), r->m_BesatzkapitalNebenbetrieb[k], *r);
  }
  // Abbauland, Geringstland, Unland with their print items.
  static constexpr UINT kWirtschaftsgueter[][2] = {{14355, 16048}, {14353, 16045}, {16051, 16052}};
  // The first id is the screen field, the second the first of three print items: 16048 stands for
  // 16048 to 16050.
  for (int i = 0; i < 3; ++i)
    Flaeche(pDX, kWirtschaftsgueter[i][0], r->m_FlaecheSonstigeWirtschaftsgueter[i], Art::BetragNull,
            kWirtschaftsgueter[i][1]);
  Flaeche(pDX, 16055, r->m_FlaecheGruenlandVereinfacht, Art::BetragNull);
  Flaeche(pDX, 16059, r->m_FlaecheAckerlandVereinfacht, Art::BetragNull);
  static constexpr UINT kVereinfacht[][2] = {{16063, 16064}, {16067, 16068}, {18442, 16072}, {16075, 16076},
                                             {16079, 16080}};
  // Page 6 holds the indexes 0 to 4 of this array; page 7 continues with 5.
  for (int i = 0; i < 5; ++i)
    Flaeche(pDX, kVereinfacht[i][0], r->m_EigentumsflaecheVereinfacht[i], Art::BetragNull, kVereinfacht[i][1]);
}

void ORMIKBBW202009FormView::ExchangeS7(CDataExchange* pDX, ORMIKBBW202009Document* doc) {
  ORMIKBBW202009* r = doc->GetORMIKBBW202009();
  if (!r) return;
  for (int k = 0; k < VieheinheitenSeite7; ++k)
    ErgebnisVieheinheiten(pDX, ErgebnisVieheinheitenSeite7()[k], *r, r->m_ErgebnisVieheinheiten[k]);
  // Without a share of the acquirer the four items are not written at all, rather than shown as 0.
  // Items 15461 and 15464 carry the same ids as the amounts of the linked property on page 1.
  if (AnteilErwerberGegeben(*r)) {
    Ergebnis(pDX, 16135, r->m_WertBetriebswohnungen);
    Ergebnis(pDX, 15461, r->m_AufteilungBetriebswohnung);
    Ergebnis(pDX, 16138, r->m_WertWohnteil);
    Ergebnis(pDX, 15464, r->m_AufteilungWohnteil);
  }
  static constexpr UINT kVereinfacht[] = {16087, 16091, 16095, 16101, 16109, 16105, 16113};
  // i runs from 0 to 6, so the indexes 5 to 11 follow on from page 6 without a gap or an overlap.
  for (int i = 0; i < 7; ++i) Flaeche(pDX, kVereinfacht[i], r->m_EigentumsflaecheVereinfacht[5 + i], Art::BetragNull);
  Flaeche(pDX, 16118, r->m_FlaecheGesamthandseigentum, Art::BetragNull);
  Flaeche(pDX, 16122, r->m_FlaecheAlleineigentum, Art::BetragNull);
  Flaeche(pDX, 16126, r->m_FlaecheUebrigeGesellschafter, Art::BetragNull);
  _TDX_BetragNullMap(pDX, 16117, r->m_VerbindlichkeitenMindestwert, *r);
  _TDX_BetragNullMap(pDX, 16133, r->m_AufteilungEingabe1, *r);
  _TDX_BetragNullMap(pDX, 16134, r->m_VerbindlichkeitenGesellschafter, *r);
  _TDX_BetragNullMap(pDX, 16136, r->m_AufteilungEingabe2[0], *r);
  _TDX_BetragNullMap(pDX, 16137, r->m_AufteilungEingabe2[1], *r);
  _TDX_BetragNullMap(pDX, 16139, r->m_AufteilungEingabe3[0], *r);
  _TDX_BetragNullMap(pDX, 16140, r->m_AufteilungEingabe3[1], *r);
  TDX_Anteil(pDX, 19715, 19716, r->m_AnteilErwerberZaehler, r->m_AnteilErwerberNenner);
  for (int k = 0; k < VieheinheitenSeite7; ++k)
    _TDX_Betrag(pDX, EingabeVieheinheitenSeite7()[k], r->m_EingabeVieheinheitenSeite7[k]);
  _TDX_Prozent(pDX, 19714, r->m_AnteilErwerberProzent);
  // The ids are consecutive, 16130 to 16132; 16133 is already another field.
  for (int i = 0; i < 3; ++i) _TDX_Prozent(pDX, static_cast<UINT>(16130 + i), r->m_AnteilProzentAufteilung[i]);
}

void ORMIKBBW202009FormView::ExchangeS8(CDataExchange* pDX, ORMIKBBW202009Document* doc) {
  ORMIKBBW202009* r = doc->GetORMIKBBW202009();
  if (!r) return;
  // Runs one step further than the input loop below: the last result has no input field of its
  // own, so the result table and array need VieheinheitenSeite8 + 1 entries.
  for (int k = 0; k <= VieheinheitenSeite8; ++k)
    ErgebnisVieheinheiten(pDX, ErgebnisSeite8()[k], *r, r->m_ErgebnisSeite8[k]);
  for (int k = 0; k < VieheinheitenSeite8; ++k)
    _TDX_Betrag(pDX, EingabeVieheinheitenSeite8()[k], r->m_EingabeVieheinheitenSeite8[k]);
}
