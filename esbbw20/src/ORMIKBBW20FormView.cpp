/*
 * Moves the data of one record between the document and a four-page form. DoDataExchange runs for
 * both directions: it takes the page from the document's m_AktSeite and calls that page's Exchange
 * method, which fills the items from the record when m_bSaveAndValidate is false and writes them
 * back when it is true. The record is fetched through the document each time and may be absent, so
 * each page checks for it first. Layout2007() decides which page carries the items that the two
 * page sets place differently. Enabled states are set after the exchange, because they depend on
 * the values or marks it has just moved.
 */
#include "esbbw20/src/ORMIKBBW20FormView.h"

#include "frame/grundbesitz/BBW20Mietzeilen.h"
#include "esbbw20/src/ORMIKBBW20Document.h"
#include "frame/ExchangeJaNein.h"
#include "frame/GanzzahlBetrag.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "kvutil/HostStrings.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKNutzungenPacht.h"
#include "records/ORMIKRaum.h"

using namespace BBW20Mietzeilen;

IMPLEMENT_DYNCREATE(ORMIKBBW20FormView, ORMIKLaFoGrundstueckFormView)

namespace {

// Bit of the record's m_Bebauung that opens the construction block on page 2. It is tested as a
// bit, so other bits in the same value do not disturb it.
constexpr uint32_t kInBebauung = 256;

}  // namespace

// OnInitialUpdate replaces this name for a Stichtag of the 2007 page set, even when the caller
// passed a layout.
ORMIKBBW20FormView::ORMIKBBW20FormView(const char* layout)
    : ORMIKLaFoGrundstueckFormView(layout ? layout : "*BBW20_1.RRC") {}

ORMIKBBW20FormView::~ORMIKBBW20FormView() = default;

// Null both without a document and for a document of another class, so callers test the result.
ORMIKBBW20Document* ORMIKBBW20FormView::GetBBW20Document() const {
  return dynamic_cast<ORMIKBBW20Document*>(GetDocument());
}

// Null in two cases: no fitting document, or a document that has no record. A record returned here
// therefore implies that GetBBW20Document() is not null either.
ORMIKBBW20* ORMIKBBW20FormView::GetBBW20() const {
  ORMIKBBW20Document* doc = GetBBW20Document();
  return doc ? doc->GetORMIKBBW20() : nullptr;
}

// Points into the record itself: the caller does not own it, and it is valid only as long as the
// record is.
ORMIKBBW20b* ORMIKBBW20FormView::GetGrundstueck() const {
  ORMIKBBW20* r = GetBBW20();
  return r ? &r->m_objWohnteil : nullptr;
}

ORMIKErbbaurecht* ORMIKBBW20FormView::GetErbbaurecht() const {
  ORMIKBBW20* r = GetBBW20();
  return r ? &r->m_objErbbaurecht : nullptr;
}

// Ort "Ulm", Strasse "Hauptstr." and Hausnummer "5" give "Land- und forstw. Grundbesitzwert - Ulm,
// Hauptstr. 5 - " followed by the kind of property. Empty fields leave their separators standing.
CString ORMIKBBW20FormView::Fenstertitel(const ORMIKBBW20& r) {
  return CString("Land- und forstw. Grundbesitzwert - ") + r.m_Ort.c_str() + ", " + r.m_Strasse.c_str() + " " +
         r.m_Hausnummer.c_str() + " - " + ORMIKBBW20Document::Bebauungstext(r.m_Bebauung);
}

void ORMIKBBW20FormView::OnInitialUpdate() {
  if (ORMIKBBW20Document* doc = GetBBW20Document()) {
    // The same test as in the document's GetFormularKey, so the first layout and the page set used
    // for changing pages agree. The name has to be set before the base call below starts the form.
    if (ORMIKBBW20::IstRechtAb2007(doc->m_Stamm.m_Stichtag)) SetLayoutName("*LAND_1.RRC");
    const ORMIKBBW20* r = doc->GetORMIKBBW20();
    // A record that carries no data yet keeps the title the document already has.
    if (r && r->m_objWohnteil.m_Belegt != 0) doc->SetTitle(Fenstertitel(*r));
  }
  // Names CTSteuerAccelFormView instead of the direct base: an OnInitialUpdate added to a class in
  // between would not run.
  CTSteuerAccelFormView::OnInitialUpdate();
}

// The four ids are the page commands that the document's message map sends to OnSeite1 to
// OnSeite4, in page order.
void ORMIKBBW20FormView::InitFormularInfo() { SetFormularInfo({10902, 10903, 10904, 10905}, 4); }

void ORMIKBBW20FormView::OnUpdate(CView* sender, LPARAM hint, CObject* pHint) {
  ORMIKBBW20Document* doc = GetBBW20Document();
  // Without a document the page is -1, which matches none of the pages 1 to 4.
  FolgeDokumentmeldung(sender, hint, pHint, doc ? doc->m_AktSeite : -1);
}

void ORMIKBBW20FormView::DoDataExchange(CDataExchange* pDX) {
  BeginneAufAbruf();
  if (ORMIKBBW20Document* doc = GetBBW20Document()) {
    // The block of the built-up area sits on page 1 in the 2007 layout and on page 2 in the
    // earlier one. The two opposite tests below make sure it is exchanged on exactly one of them.
    const bool neu = Layout2007();
    switch (doc->m_AktSeite) {
      case 1:
        ExchangeS1(pDX, doc);
        if (neu) ExchangeBebauteFlaeche(pDX, doc);
        break;
      case 2:
        ExchangeS2(pDX, doc);
        if (!neu) ExchangeBebauteFlaeche(pDX, doc);
        break;
      case 3:
        ExchangeS3(pDX, doc);
        break;
      case 4:
        ExchangeS4(pDX, doc);
        break;
      default:
        break;
    }
  }
  CTSteuerFormView::DoDataExchange(pDX);
}

// ---------------------------------------------------------------- pages

void ORMIKBBW20FormView::ExchangeS1(CDataExchange* pDX, ORMIKBBW20Document* doc) {
  // File number and tax office come from the document, not from the record, so they are shown even
  // when the record is missing.
  ZeigeText(pDX, 16210, doc->m_Aktenzeichen.c_str());
  ZeigeText(pDX, 10091, doc->m_Finanzamt.c_str());
  ORMIKBBW20* r = doc->GetORMIKBBW20();
  if (!r) return;
  ORMIKBBW20b& w = r->m_objWohnteil;
  const bool neu = Layout2007();
  if (!pDX->m_bSaveAndValidate) {
    _TDX_Datum(pDX, 22340, w.m_DatumAbschlussBau[0]);
    // The Stichtag is the case's: the form shows it and takes nothing from the item.
    _TDX_Datum(pDX, 20948, doc->m_Stamm.m_Stichtag);
  }
  // In the two-element arrays of the Wohnteil object, element 0 belongs to the Wohnteil and
  // element 1 to the Betriebswohnungen.
  _TDX_Datum(pDX, 22260, w.m_Bezugsfertigkeit[0]);
  // In the 2007 layout the Betriebswohnungen' date sits on page 1; page 2's 22262 is the construction block's number.
  if (neu) _TDX_Datum(pDX, 22262, w.m_Bezugsfertigkeit[1]);
  _TDX_Datum(pDX, 22345, w.m_ZusatzDatum[0]);
  _TDX_Text(pDX, 10097, r->m_Plz);
  _TDX_Text(pDX, 10100, r->m_Ort);
  _TDX_Text(pDX, 10098, r->m_Strasse);
  _TDX_Text(pDX, 10099, r->m_Hausnummer);
  _TDX_Text(pDX, 18100, r->m_Gemarkung);
  _TDX_Text(pDX, 18115, r->m_LageZusatz);
  _TDX_Text(pDX, 18110, r->m_Flur);
  _TDX_Text(pDX, 18120, r->m_Flurstueck);
  // The file number belongs to a linked record that can be absent; the item is then left out of
  // the exchange.
  if (r->m_objBBW1) _TDX_Text(pDX, 19628, r->m_objBBW1->m_EinheitswertAktenzeichen);
  _TDX_Text(pDX, 17006, w.m_Angabe1Text[0]);
  _TDX_Text(pDX, 17008, w.m_Angabe2Text[0]);
  _TDX_Text(pDX, 17018, w.m_NutzungText[0]);
  // The rows run from 0 up to the bound at which ExchangeS2 starts. Both calls must use the same
  // bound, or a row would be exchanged twice or not at all.
  ExchangeMietzeilen(pDX, w, w, 0, neu ? kSeite1Bis2007 : kSeite1BisAlt, kSeite1Bis2007);
  ZeigeErgebnis(pDX, 22646, w, w.m_SummeMietermittlung1[0]);
  ZeigeErgebnis(pDX, 22789, w, w.m_SummeMietermittlung2[0]);
  ZeigeErgebnis(pDX, 22923, w, w.m_SummeMietermittlung3[0]);
  ExchangeMarke(pDX, 17000, r->m_Angabe1Marke);
  // Ja and Nein item of each question, matched by position with the fields below: i = 2 ties
  // 18300/18310 to m_Wohnzwecke[0]. A new question needs an entry in both arrays and a higher loop
  // bound.
  static constexpr UINT kPaare[][2] = {{17010, 17012}, {17014, 17016}, {18300, 18310}, {18320, 18330}};
  uint32_t* felder[] = {&w.m_RaeumlicheVerbindung[0], &w.m_BaulicheVerbindung[0], &w.m_Wohnzwecke[0],
                        &w.m_MehrAls2Wohnungen[0]};
  for (int i = 0; i < 4; ++i) {
    ExchangeJaNein(pDX, kPaare[i][0], kPaare[i][1], *felder[i]);
    Antwortfreigabe(kPaare[i][0], kPaare[i][1]);
  }
  _TDX_Integer(pDX, 17002, w.m_Angabe1Zahl[0]);
  _TDX_Integer(pDX, 17004, w.m_Angabe2Zahl[0]);
  // Saving page 1 rewrites the description of the first asset entry. This has to come after the
  // address items above have been read, so that it carries the new address, for example
  // "Grundbesitzwert - Ulm,  Hauptstr. 5".
  if (pDX->m_bSaveAndValidate && r->m_setVermoegensgegenstand.GetNum() > 0)
    if (ERBVermoegensgegenstand* v = r->m_setVermoegensgegenstand.At(0))
      v->m_Bezeichnung = std::string("Grundbesitzwert - ") + r->m_Ort.str() + ",  " + r->m_Strasse.str() + " " +
                         r->m_Hausnummer.str();
}

void ORMIKBBW20FormView::ExchangeBebauteFlaeche(CDataExchange* pDX, ORMIKBBW20Document* doc) {
  ORMIKBBW20* r = doc->GetORMIKBBW20();
  // The block is display only: a save leaves here and takes nothing from its items.
  if (!r || pDX->m_bSaveAndValidate) return;
  ORMIKBBW20b& w = r->m_objWohnteil;
  // These are the values of element 0. Their item ids differ from those ExchangeS2 uses for
  // element 1, so both sets can stand on page 2 in the earlier layout.
  ZeigeBodenrichtwertMarken(pDX, w, 0, 18470, 18474);
  ZeigeErgebnis(pDX, 22370, w, w.m_BebauteFlaeche[0]);
  ZeigeErgebnis(pDX, 18180, w, w.m_Grundstuecksflaeche[0]);
  ZeigeErgebnis(pDX, 14500, w, w.m_Bodenrichtwert[0]);
}

void ORMIKBBW20FormView::ExchangeS2(CDataExchange* pDX, ORMIKBBW20Document* doc) {
  ORMIKBBW20* r = doc->GetORMIKBBW20();
  if (!r) return;
  ORMIKBBW20b& w = r->m_objWohnteil;
  const bool neu = Layout2007();
  const bool laden = !pDX->m_bSaveAndValidate;
  const bool imBau = (r->m_Bebauung & kInBebauung) != 0;
  if (laden) {
    ZeigeBodenrichtwertMarken(pDX, w, 1, 18220, 18478);
    _TDX_Datum(pDX, 17022, w.m_DatumAbschlussBau[1]);
    ZeigeErgebnis(pDX, 22390, w, w.m_BebauteFlaeche[1]);
    ZeigeErgebnis(pDX, 18210, w, w.m_Grundstuecksflaeche[1]);
    ZeigeErgebnis(pDX, 14501, w, w.m_Bodenrichtwert[1]);
    // Loading changes the record here: without the construction bit, leftover choices are cleared
    // before the marks and enabled states below are derived from them.
    if (!imBau) w.m_InBebauung = 0;
  }
  if (!neu) _TDX_Datum(pDX, 22262, w.m_Bezugsfertigkeit[1]);
  _TDX_Datum(pDX, 17024, w.m_ZusatzDatum[1]);
  _TDX_Text(pDX, 17007, w.m_Angabe1Text[1]);
  _TDX_Text(pDX, 17009, w.m_Angabe2Text[1]);
  _TDX_Text(pDX, 17019, w.m_NutzungText[1]);
  // Continues at the row where page 1 stopped and runs to the last row of the layout in use.
  ExchangeMietzeilen(pDX, w, w, neu ? kSeite1Bis2007 : kSeite1BisAlt, neu ? kZeilen2007 : kZeilenAlt, kSeite1Bis2007);
  ZeigeErgebnis(pDX, 22644, w, w.m_SummeMietermittlung1[1]);
  ZeigeErgebnis(pDX, 22787, w, w.m_SummeMietermittlung2[1]);
  ZeigeErgebnis(pDX, 22921, w, w.m_SummeMietermittlung3[1]);
  _TDX_BetragNullMap(pDX, 22240, w.m_InBebauungBetrag1[0], w);
  _TDX_BetragNullMap(pDX, 22245, w.m_InBebauungBetrag2[0], w);
  _TDX_BetragNullMap(pDX, 22242, w.m_InBebauungBetrag1[1], w);
  _TDX_BetragNullMap(pDX, 22247, w.m_InBebauungBetrag2[1], w);
  // The completion degree is computed from the amounts: shown only.
  ZeigeErgebnisProzent(pDX, 22255, w, w.m_Fertigstellungsgrad[0]);
  ZeigeErgebnisProzent(pDX, 22257, w, w.m_Fertigstellungsgrad[1]);
  // The third amounts and the numbers belong to page 2 only in the 2007 layout; in the earlier one
  // ExchangeS3 handles the same fields.
  if (neu) {
    _TDX_BetragNullMap(pDX, 22250, w.m_InBebauungBetrag3[0], w);
    _TDX_BetragNullMap(pDX, 22252, w.m_InBebauungBetrag3[1], w);
    _TDX_Integer(pDX, 22260, w.m_InBebauungZahl[0]);
    _TDX_Integer(pDX, 22262, w.m_InBebauungZahl[1]);
  }
  static constexpr UINT kPaare[][2] = {{17011, 17013}, {17015, 17017}, {18302, 18312}, {18322, 18331}};
  uint32_t* felder[] = {&w.m_RaeumlicheVerbindung[1], &w.m_BaulicheVerbindung[1], &w.m_Wohnzwecke[1],
                        &w.m_MehrAls2Wohnungen[1]};
  for (int i = 0; i < 4; ++i) {
    ExchangeJaNein(pDX, kPaare[i][0], kPaare[i][1], *felder[i]);
    Antwortfreigabe(kPaare[i][0], kPaare[i][1]);
  }
  // The kind of property is chosen in "Auswahl des Grundbesitzes": the page only shows it.
  ZeigeMarke(pDX, 18424, imBau);
  // Always the opposite of 18424, so exactly one of the two is asked to show a mark.
  ZeigeMarke(pDX, 18426, !imBau);
  static constexpr UINT kBauIds[] = {18422, 18423};
  // Bit positions, not values: 18422 stands for bit 0 (value 1) and 18423 for bit 1 (value 2).
  // Both may be set together, giving 3.
  static constexpr int kBauBits[] = {0, 1};
  ExchangeBits(pDX, kBauIds, kBauBits, 2, w.m_InBebauung);
  _TDX_Integer(pDX, 17003, w.m_Angabe1Zahl[1]);
  _TDX_Integer(pDX, 17005, w.m_Angabe2Zahl[1]);
  // What follows only sets up the items for display, so a save ends here.
  if (!laden) return;
  EnableFormItem(18424, FALSE);
  EnableFormItem(18426, FALSE);
  EnableFormItem(18422, imBau);
  EnableFormItem(18423, imBau);
  // With m_InBebauung = 2 the items 22242 and 22247 are open while 22240 and 22245 stay closed.
  // Without the construction bit all four are closed.
  const bool wohnteil = imBau && (w.m_InBebauung & 1), betrieb = imBau && (w.m_InBebauung & 2);
  for (UINT id : {22240u, 22245u}) EnableFormItem(id, wohnteil);
  for (UINT id : {22242u, 22247u}) EnableFormItem(id, betrieb);
  // Must follow the exchange, which has just filled these items from the record. Only the display
  // is emptied; the amounts in the record are not touched at this point.
  if (!imBau) {
    for (UINT id : {18424u, 18422u, 18423u}) SetXItemMark(id, FALSE);
    for (UINT id : {22240u, 22245u, 22255u, 22242u, 22247u, 22257u}) SetXItemText(id, "");
  }
}

void ORMIKBBW20FormView::ExchangeS3(CDataExchange* pDX, ORMIKBBW20Document* doc) {
  const bool laden = !pDX->m_bSaveAndValidate;
  // Needs only the document, so the header appears even without a record.
  if (laden) ShowFormularHeader(doc);
  ORMIKBBW20* r = doc->GetORMIKBBW20();
  if (!r) return;
  ORMIKBBW20b& w = r->m_objWohnteil;
  ORMIKErbbaurecht& e = r->m_objErbbaurecht;
  const bool neu = Layout2007();
  if (laden) {
    // Bits 12 to 15 are the codes 4096 to 32768 of the special case. A stored 8192 marks 22210
    // only, since 8192 >> 13 is 1 while 8192 >> 12 is 2, whose lowest bit is 0.
    for (auto [id, bit] : {std::pair{22205u, 12}, {22210u, 13}, {22215u, 14}, {22220u, 15}})
      ZeigeMarke(pDX, id, (w.m_Sonderfall >> bit) & 1);
    ZeigeMarke(pDX, 18422, w.m_InBebauung & 1);
    ZeigeMarke(pDX, 18423, w.m_InBebauung & 2);
  }
  ExchangeJaNein(pDX, 22270, 22275, e.m_ErbbaurechtJaNein);
  // Two marks share one field: 10012 stands for 16 and 10013 for 1. The value 1 opens the three
  // share items further down.
  _TDX_Mark(pDX, 10012, e.m_Entschaedigung, 16u);
  _TDX_Mark(pDX, 10013, e.m_Entschaedigung, 1u);
  _TDX_Datum(pDX, 20572, e.m_Ende);
  TDX_Anteil(pDX, 21485, 21490, e.m_AnteilZaehler, e.m_AnteilNenner);
  _TDX_Prozent(pDX, 10015, e.m_AnteilProzent);
  ExchangeJaNein(pDX, 22945, 22950, w.m_Zivilschutz);
  static constexpr UINT kNutzung[] = {22955, 22960, 22965};
  // Bit positions again: the three uses are stored as 1, 16 and 256 in one field.
  static constexpr int kNutzungBits[] = {0, 4, 8};
  ExchangeBits(pDX, kNutzung, kNutzungBits, 3, w.m_ZivilschutzNutzung);
  ExchangeJaNein(pDX, 22970, 22975, w.m_VerkehrswertJaNein);
  _TDX_BetragNullMap(pDX, 22980, w.m_Verkehrswert, w);
  ExchangeJaNein(pDX, 22982, 22984, w.m_Vermietet);
  ExchangeJaNein(pDX, 14315, 14317, r->m_Verpachtet);
  ExchangeJaNein(pDX, 14319, 14321, r->m_Betriebswert);
  _TDX_BetragNullMap(pDX, 14323, r->m_EinzelertragswertBetriebsteil, *r);
  for (auto* el : r->m_setNutzungenPacht.Elements()) {
    auto* n = static_cast<ORMIKNutzungenPacht*>(el);
    // Only the first row with kind 0 belongs to these items; the loop ends after it. Without such
    // a row the six items are not exchanged.
    if (n->m_Nutzungsart != 0) continue;
    _TDX_BetragNullMap(pDX, 14325, n->m_FlaecheSelbstbewirtschaftet, *n);
    _TDX_BetragNullMap(pDX, 14327, n->m_EMZSelbstbewirtschaftet, *n);
    _TDX_BetragNullMap(pDX, 14329, n->m_FlaecheVerpachtet, *n);
    _TDX_BetragNullMap(pDX, 14331, n->m_EMZVerpachtet, *n);
    _TDX_BetragNullMap(pDX, 14333, n->m_FlaecheZupacht, *n);
    _TDX_BetragNullMap(pDX, 14335, n->m_EMZZupacht, *n);
    // The row is stored on its own as soon as the page is saved, not with the document's next
    // store.
    if (pDX->m_bSaveAndValidate) n->Store(1, 0);
    break;
  }
  double* forst[] = {&r->m_FlaecheForstBis10ha,   &r->m_FlaecheFichte60bis80,   &r->m_FlaecheFichte80bis100,
                     &r->m_FlaecheFichteUeber100, &r->m_FlaecheBucheUeber100,   &r->m_FlaecheEicheUeber140,
                     &r->m_ErtragswertForstManuell, &r->m_FlaecheForstUebrige};
  // The items lie two apart, from 14337 to 14351, so the order of the array fixes which field goes
  // to which item.
  for (int i = 0; i < 8; ++i) _TDX_BetragNullMap(pDX, 14337 + 2 * i, *forst[i], *r);
  ExchangeJaNein(pDX, 18332, 18334, r->m_SondernutzungHopfen);
  ExchangeJaNein(pDX, 18336, 18338, r->m_SondernutzungSpargel);
  ExchangeJaNein(pDX, 18352, 18354, r->m_SondernutzungWeinbau);
  ExchangeJaNein(pDX, 18356, 18358, r->m_SondernutzungGaertnerei);
  _TDX_BetragNullMap(pDX, 22265, w.m_Erbbauzins, w);
  if (!neu) {
    _TDX_BetragNullMap(pDX, 22250, w.m_InBebauungBetrag3[0], w);
    _TDX_BetragNullMap(pDX, 22252, w.m_InBebauungBetrag3[1], w);
    _TDX_Integer(pDX, 22260, w.m_InBebauungZahl[0]);
    _TDX_Integer(pDX, 22262, w.m_InBebauungZahl[1]);
  }
  if (laden) {
    if (!neu) {
      Antwortfreigabe(22945, 22950);
      Antwortfreigabe(22970, 22975);
    }
    // Ja is stored as 1 and Nein as 16, so testing bit 0 opens the amount only for Ja.
    EnableFormItem(22980, (w.m_VerkehrswertJaNein & 1) != 0);
    EnableFormItem(22250, (w.m_InBebauung & 1) != 0);
    EnableFormItem(22260, (w.m_InBebauung & 1) != 0);
    EnableFormItem(22252, (w.m_InBebauung & 2) != 0);
    EnableFormItem(22262, (w.m_InBebauung & 2) != 0);
    for (UINT id : {10015u, 21485u, 21490u}) EnableFormItem(id, (e.m_Entschaedigung & 1) != 0);
  }
  // From here on the states are refreshed on loading and on saving alike.
  Antwortfreigabe(22982, 22984);
  Antwortfreigabe(14315, 14317);
  Antwortfreigabe(14319, 14321);
  EnableFormItem(14323, r->m_Betriebswert == 1);
  const bool zivilJa = GetXItemMark(22945);
  for (UINT id : kNutzung) EnableFormItem(id, static_cast<bool>(GetXItemMark(id)) != zivilJa);
}

void ORMIKBBW20FormView::ExchangeS4(CDataExchange* pDX, ORMIKBBW20Document* doc) {
  ORMIKBBW20* r = doc->GetORMIKBBW20();
  if (!r) return;
  // One row of any kind with leased-out or leased-in area is enough to show the note; otherwise
  // the item is emptied.
  bool gepachtet = false;
  for (auto* el : r->m_setNutzungenPacht.Elements()) {
    auto* n = static_cast<ORMIKNutzungenPacht*>(el);
    gepachtet = gepachtet || n->m_FlaecheVerpachtet != 0 || n->m_FlaecheZupacht != 0;
  }
  ZeigeText(pDX, 14794, gepachtet ? GetHostString(31222).str().c_str() : "");
  double* flaechen[] = {&r->m_FlaecheGeringstland, &r->m_FlaecheAbbauland, &r->m_FlaecheWeihnachtsbaumEigentum,
                        &r->m_FlaecheWeihnachtsbaumZupacht, &r->m_AnzahlMutterschafe};
  // Items 14353 to 14361 in steps of two, in the order of the array.
  for (int i = 0; i < 5; ++i) _TDX_BetragNullMap(pDX, 14353 + 2 * i, *flaechen[i], *r);
  double* werte[] = {&r->m_BinnenfischereiWert, &r->m_TeichwirtschaftWert, &r->m_FischzuchtWert,
                     &r->m_ImkereiWert,         &r->m_PilzanbauWert,       &r->m_SaatzuchtWert,
                     &r->m_BesamungWert,        &r->m_SonstigenutzungWert, &r->m_BrennereiWert,
                     &r->m_ForellenraeuchWert,  &r->m_SaegewerkWert,       &r->m_KompostierungWert,
                     &r->m_WinzersektWert,      &r->m_SonstNebenbetriebWert};
  for (int i = 0; i < 14; ++i) {
    // The amounts lie four apart, from 14365 to 14417, each with its mark two below: i = 1 gives
    // amount 14369 and mark 14367. OnFieldChanged relies on the same spacing.
    const UINT id = 14365 + 4 * i;
    _TDX_BetragNullMap(pDX, id, *werte[i], *r);
    // A typed 0 counts as an entry and keeps its mark, while an empty field has none. The flag is
    // looked up by the field's address, so the pointer must be the record's own member.
    ZeigeMarke(pDX, id - 2, *werte[i] != 0 || r->GetGetippteNullFlag(werte[i]));
  }
  static constexpr UINT kPaare[][2] = {{14419, 14421}, {14423, 14425}, {14429, 14431}, {14433, 14435}};
  uint32_t* felder[] = {&r->m_ViehloserBetrieb, &r->m_GemeinschaftlicheTierhaltung, &r->m_GewerblicheTierhaltung,
                        &r->m_GebaeudeAndereZwecke};
  for (int i = 0; i < 4; ++i) {
    ExchangeJaNein(pDX, kPaare[i][0], kPaare[i][1], *felder[i]);
    Antwortfreigabe(kPaare[i][0], kPaare[i][1]);
  }
  _TDX_BetragNullMap(pDX, 14427, r->m_AnteileGemeinschaftlicheTierhaltung, *r);
  // Reads the mark from the form, so it has to follow the loop that exchanges 14423.
  EnableFormItem(14427, GetXItemMark(14423));
}
