/*
 * Shows and edits the two pages of the Feststellungserklärung for the one parent return its
 * document holds. Data moves through DoDataExchange, which picks the exchange by the document's
 * current page and runs in both directions: loading fills the items from the records, saving
 * writes them back. A parent may come without a Feststellungserklärung; the first save of a
 * modified page then has the document make one, and the page is loaded again with its defaults.
 * The tax office handlers look up typed text or open a selection, then write the office into the
 * record and refresh just the items concerned. Acquirers are displayed on page 2 but never written
 * from there.
 */
#include "esbbw1/src/ORMIKBBW1FormView.h"

#include <cctype>
#include <string>

#include "esbbw1/src/ORMIKBBW1Document.h"
#include "esbbw1/src/ORMIKErwerberAuswahlDialog.h"
#include "frame/ExchangeJaNein.h"
#include "frame/GanzzahlBetrag.h"
#include "frame/FinanzamtSuche.h"
#include "frame/ORMIKApp.h"
#include "kvdoc/ProjektVjExchange.h"
#include "kvclient/TKanzleiStempelKoordinator.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/CTMDIChildWnd.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "kvmaster/FinanzamtQuery.h"
#include "kvpick/PickDialogs.h"
#include "kvtax/MaskPictEdit.h"
#include "kvtax/StFormularDatum.h"
#include "kvutil/HostStrings.h"
#include "mfc/CFrameWnd.h"
#include "mfc/UserAgent.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW70.h"
#include "records/ORMIKBV2009.h"
#include "records/ORMIKErwerber.h"
#include "records/Rechtsstand.h"

IMPLEMENT_DYNCREATE(ORMIKBBW1FormView, ORMIKFormView)

BEGIN_MESSAGE_MAP(ORMIKBBW1FormView, ORMIKFormView)
ON_EN_CHANGE(10091, OnChangeFA)
ON_COMMAND(10521, OnClickFinanzamt)
ON_EN_CHANGE(10165, OnChangeWohnsitzFA)
ON_COMMAND(10522, OnClickWohnsitzFinanzamt)
ON_COMMAND(11100, OnClickedErblasser)
ON_COMMAND(10106, OnClickedEBVKanzlei)
ON_COMMAND(19852, OnClickEBVAlle)
ON_COMMAND(19854, OnClickEBVEinzeln)
ON_COMMAND(11125, OnErwerber)
ON_MESSAGE(UserInput::WM_FIELDCHANGED, OnFieldChanged)
END_MESSAGE_MAP()

using namespace BBW1ItemIds;

namespace {
constexpr UINT kToolbarId = 10031;
// Host string shown in the first acquirer row when the case has more acquirers than the page has
// rows.
constexpr UINT kUeberlauf = 31222;
// The acquirer numbers of the EBV block, editable only with the choice for single acquirers.
constexpr UINT kEBVNummern[4] = {19682, 19694, 19706, 19718};
constexpr UINT kSeite1Zahlen[5] = {19856, 19858, 19860, 19862, 19864};

}  // namespace


// The layout chosen here is only a start: OnInitialUpdate replaces it when the Stichtag calls for
// a later edition.
ORMIKBBW1FormView::ORMIKBBW1FormView(const char* layout)
    : ORMIKFormView(layout ? layout : "*BBW1_1.RRC"),
      m_bFAGeaendert(false),
      m_bWohnsitzFAGeaendert(false),
      m_SteuerNrMaske(kSteuerNrStandardMaske) {}

ORMIKBBW1FormView::~ORMIKBBW1FormView() = default;

void ORMIKBBW1FormView::Init() { m_SteuerNrMaske = kSteuerNrStandardMaske; }

// Null when the view has no document or one of another class; callers test for it.
ORMIKBBW1Document* ORMIKBBW1FormView::GetBBW1Document() const { return dynamic_cast<ORMIKBBW1Document*>(GetDocument()); }

ORMIKBBW1* ORMIKBBW1FormView::GetBBW1() const {
  ORMIKBBW1Document* doc = GetBBW1Document();
  return doc ? doc->GetORMIKBBW1() : nullptr;
}

// Returns the record to write into, making it first if need be. The modified flag has to be set
// before UpdateData, because DoDataExchange asks for a new Feststellungserklärung only in a
// modified document. The result can still be null, without a document or when none was made, so
// callers must check it.
ORMIKBBW1* ORMIKBBW1FormView::FeststellungFuerEingabe() {
  ORMIKBBW1Document* doc = GetBBW1Document();
  if (doc && !doc->GetORMIKBBW1()) {
    // The page goes into the new one as a store takes it, with its defaults.
    doc->SetModifiedFlag(TRUE);
    UpdateData(TRUE);
  }
  return GetBBW1();
}

// Number of acquirer rows on page 2: ErwerberzeilenAnzahl for a Stichtag before DatumAb2007, one
// row from then on and also without a document. ExchangeS2 compares it with the number of
// acquirers to decide on the overflow text.
int ORMIKBBW1FormView::Erwerberzeilen() const {
  ORMIKBBW1Document* doc = GetBBW1Document();
  return doc && !IstRechtAb(doc->m_Stamm.m_Stichtag, DatumAb2007) ? ErwerberzeilenAnzahl : 1;
}

void ORMIKBBW1FormView::InitFormularInfo() { SetFormularInfo({10902, 10903}, 2); }

void ORMIKBBW1FormView::UpdateToolbar() {
  auto* frame = dynamic_cast<CTMDIChildWnd*>(GetParentFrame());
  if (!frame || !GetBBW1Document()) return;
  if (CControlBar* bar = frame->GetControlBar(kToolbarId)) bar->UpdateData(FALSE);
}

// EN_CHANGE arrives in the high word of wParam. Each such edit marks the document as modified,
// which DoDataExchange later needs to make a missing Feststellungserklärung.
BOOL ORMIKBBW1FormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == EN_CHANGE)
    if (ORMIKDocument* doc = GetORMIKDocument()) doc->UserModified(1);
  return CTSteuerFormView::OnCommand(wParam, lParam);
}

void ORMIKBBW1FormView::OnUpdate(CView* sender, LPARAM hint, CObject* pHint) {
  if (auto* msg = dynamic_cast<CTDocMsg*>(pHint)) {
    ORMIKBBW1Document* doc = GetBBW1Document();
    // Event 3 reloads page 1 from the records, so text on the page that was not yet saved is
    // replaced. Page 2 is not reloaded here.
    if (msg->m_nEvent == 3 && doc && doc->m_AktSeite == 1) UpdateData(FALSE);
    // For a context data exchange the events 3 and 13 end here; other hints go on to CView, whose
    // OnUpdate invalidates the whole view.
    if ((msg->m_nEvent == 3 || msg->m_nEvent == 13) && dynamic_cast<CTMsgContextDataExchange*>(pHint)) return;
  }
  CView::OnUpdate(sender, hint, pHint);
}

void ORMIKBBW1FormView::DoDataExchange(CDataExchange* pDX) {
  UpdateToolbar();
  if (ORMIKBBW1Document* doc = GetBBW1Document()) {
    // What the person typed for a parent without a Feststellungserklärung goes into a new one.
    bool neu = pDX->m_bSaveAndValidate && doc->IsModified() && doc->FeststellungAufAbruf();
    // Exactly one page is exchanged, because both pages use some of the same item numbers for
    // different fields; 10073 is m_EBVZeile3 on page 1 and m_Seite2Zeile2 on page 2.
    if (doc->m_AktSeite == 1) {
      ExchangeS1(pDX, doc);
      ExchangeKanzleiangaben(pDX, doc);
    } else if (doc->m_AktSeite == 2) {
      ExchangeS2(pDX, doc);
    }
    // The defaults come after the page exchange: Vorbelegen fills only empty fields, so what the
    // person typed has to be in the record first or a default would take its place.
    if (neu) Vorbelegt(*doc);
  }
  CTSteuerFormView::DoDataExchange(pDX);
}

// Calls DoDataExchange again from within a save. The nested run is in load direction, so its test
// for a new Feststellungserklärung fails at once and the recursion ends after one level.
void ORMIKBBW1FormView::Vorbelegt(ORMIKBBW1Document& doc) {
  doc.Vorbelegen();
  // The page shows the defaults the new one took, so that a later store keeps them.
  CDataExchange laden(this, FALSE);
  DoDataExchange(&laden);
}

// Tells whether the acquirer numbers start editable. Bit 16 is the value OnClickEBVEinzeln passes
// on: an m_EBV of 16 gives true, 1 gives false. Without an ORMIKBBW2 parent or without a
// Feststellungserklärung the answer is true.
bool ORMIKBBW1FormView::EBVStart() const {
  ORMIKBBW1Document* doc = GetBBW1Document();
  if (doc && doc->GetORMIKBBW2() && doc->GetORMIKBBW1()) return (doc->GetORMIKBBW1()->m_EBV & 16) != 0;
  return true;
}

// With false, 19854 is enabled explicitly so that the person can still switch to single acquirers
// and open the number fields again. With true, its state is left as it is.
void ORMIKBBW1FormView::EnableEBV(bool e) {
  for (UINT id : kEBVNummern) EnableFormItem(id, e ? TRUE : FALSE);
  EnableFormItem(19852, e ? TRUE : FALSE);
  if (!e) EnableFormItem(19854, TRUE);
}

void ORMIKBBW1FormView::OnInitialUpdate() {
  ORMIKBBW1Document* doc = GetBBW1Document();
  if (doc) {
    const PtDate& stichtag = doc->m_Stamm.m_Stichtag;
    std::vector<int> version;
    ORMIKDocument::GetMatchVersion(version);
    // The later date must be tested first, since a Stichtag from DatumAb2009 on also passes the
    // DatumAb2007 test. Before DatumAb2007 neither branch applies and the constructor's layout
    // stays. Without an application object the FESTSTELLUNGSERKLAERUNG12 layout is taken.
    if (IstRechtAb(stichtag, DatumAb2009))
      SetLayoutName(m_objApp && m_objApp->IsVersionMatch(version) < 0 ? "*FEST09_1.RRC" : "*FESTSTELLUNGSERKLAERUNG12_1.RRC");
    else if (stichtag >= DatumAb2007)
      SetLayoutName("*FEST_1.RRC");
  }
  // The state is read before the base call but applied after it, so that EnableEBV has the last
  // word on these items.
  bool e = EBVStart();
  CTSteuerAccelFormView::OnInitialUpdate();
  EnableEBV(e);
}

// --- page 1

void ORMIKBBW1FormView::ZeigeStichtag(CDataExchange* pDX, ORMIKBBW1Document& doc) {
  // The Stichtag belongs to the case's master data: it is shown in three locked items for day,
  // month and year, and a save never writes it back.
  if (pDX->m_bSaveAndValidate) return;
  const PtDate& d = doc.m_Stamm.m_Stichtag;
  int32_t teile[3] = {d.day, d.month, d.year};
  const UINT ids[3] = {10110, 10120, 10130};
  for (int i = 0; i < 3; ++i) {
    _TDX_Integer(pDX, ids[i], teile[i]);
    EnableFormItem(ids[i], FALSE);
  }
}

namespace {
// The location of a property or farm on page 1, exchanged both ways into the parent.
template <class T>
void ExchangeLage(CDataExchange* pDX, T& r, PtString& lageZusatz) {
  _TDX_Text(pDX, 10097, r.m_Plz);
  _TDX_Text(pDX, 10100, r.m_Ort);
  _TDX_Text(pDX, 10098, r.m_Strasse);
  _TDX_Text(pDX, 10099, r.m_Hausnummer);
  _TDX_Text(pDX, 18100, r.m_Gemarkung);
  _TDX_Text(pDX, 18110, r.m_Flur);
  _TDX_Text(pDX, 18120, r.m_Flurstueck);
  // The caller passes this field separately because the records name it differently: two have
  // m_LageZusatz, while ORMIKBBW2 supplies the first entry of m_LageText.
  _TDX_Text(pDX, 18115, lageZusatz);
}
}  // namespace

// Marks the kind of parent and exchanges its location or address. With fassung2016 the location
// items are neither enabled nor exchanged, and only part of the marks are set.
void ORMIKBBW1FormView::ExchangeEltern(CDataExchange* pDX, ORMIKBBW1Document& doc, bool fassung2016) {
  bool laden = !pDX->m_bSaveAndValidate;
  if (laden && !fassung2016) {
    // Only a property or a farm has a location, the annex Vermögen und Schulden an address; a business has none.
    bool lage = doc.GetORMIKBBW20() || doc.GetORMIKBBW202009() || doc.GetORMIKBBW2();
    // An address is part of a location, so postcode, town and street open for all four kinds of
    // parent. With ORMIKBBW70 alone, house number, Gemarkung, Flur, Flurstück and the addition
    // stay locked.
    bool anschrift = lage || doc.GetORMIKBBW70();
    for (UINT id : {10097u, 10100u, 10098u})
      if (HasItem(id)) EnableFormItem(id, anschrift);
    for (UINT id : {10099u, 18100u, 18110u, 18120u, 18115u})
      if (HasItem(id)) EnableFormItem(id, lage);
  }
  if (ORMIKBBW20* r = doc.GetORMIKBBW20(); r && !fassung2016) {
    if (laden) SetXItemMark(19850, TRUE);
    ExchangeLage(pDX, *r, r->m_LageZusatz);
  }
  if (ORMIKBBW202009* r = doc.GetORMIKBBW202009()) {
    if (laden) SetXItemMark(19850, TRUE);
    if (!fassung2016) ExchangeLage(pDX, *r, r->m_LageZusatz);
  }
  if (ORMIKBBW2* r = doc.GetORMIKBBW2()) {
    bool unbebaut = (r->m_Bebauung & Bebauung::Unbebaut) != 0;
    // In the 2016 edition 22190 is marked as soon as either bit is set. The earlier ones choose
    // between two marks: 22185 with the Unbebaut bit, otherwise 22190, even when neither bit is
    // set.
    if (laden && fassung2016) SetXItemMark(22190, (r->m_Bebauung & (Bebauung::Unbebaut | Bebauung::Bebaut)) != 0);
    if (laden && !fassung2016) SetXItemMark(unbebaut ? 22185 : 22190, TRUE);
    if (!fassung2016) ExchangeLage(pDX, *r, r->m_LageText[0]);
  }
  if (ORMIKBBW70* r = doc.GetORMIKBBW70()) {
    if (laden) SetXItemMark(23296, TRUE);
    if (!fassung2016) {
      _TDX_Text(pDX, 10097, r->m_Plz);
      _TDX_Text(pDX, 10100, r->m_Ort);
      _TDX_Text(pDX, 10098, r->m_Strasse);
    }
  }
  if (doc.GetORMIKSt12() && !fassung2016) SetXItemMark(16460, TRUE);
  if (doc.GetORMIKSt18() && !fassung2016) SetXItemMark(16512, TRUE);
  // One record covers both kinds here: m_Art 4 sets the mark that ORMIKSt18 gets, any other value
  // the one of ORMIKSt12.
  if (ORMIKBV2009* r = doc.GetORMIKBV2009()) SetXItemMark(r->m_Art == 4 ? 16512 : 16460, TRUE);
}

// Falls back to the standard mask when there is no application object or the lookup fails, so the
// caller gets a mask in either case. The office is given back only after its format has been read.
CString ORMIKBBW1FormView::MaskeFuer(const PtString& finanzamtsNummer) {
  Finanzamt* fa = nullptr;
  if (!m_objApp || KvmasterStDbTools::GetFinanzamt(m_objApp->GetStammBase(), finanzamtsNummer, fa) != 0)
    return kSteuerNrStandardMaske;
  CString mask = GetSteuerNrFormat(fa);
  fa->Forget();
  return mask;
}

void ORMIKBBW1FormView::ExchangeSteuernummer(CDataExchange* pDX, UINT id, PtString& field, const CString& mask) {
  TDX_Steuernummer(pDX, id, field, mask);
}

// The percentage holds while no fraction is given (0 / 0); a fraction lies from 0 up to its denominator above 0.
void ORMIKBBW1FormView::ExchangeAnteil(CDataExchange* pDX, ORMIKBBW1& fest) {
  _TDX_Prozent(pDX, 14580, fest.m_AnteilProzent);
  TDX_Anteil(pDX, 21485, 21490, fest.m_AnteilZaehler, fest.m_AnteilNenner);
}

void ORMIKBBW1FormView::ExchangeFeststellungS1(CDataExchange* pDX, ORMIKBBW1& fest) {
  // The mask must be set before 10175 is exchanged below. A save keeps the mask of the last load
  // or of the office chosen since, so the number is read with the mask it was typed in.
  if (!pDX->m_bSaveAndValidate) m_SteuerNrMaske = MaskeFuer(fest.m_WohnsitzFinanzamtNr);
  ExchangeAnteil(pDX, fest);
  _TDX_Text(pDX, 16210, fest.m_Aktenzeichen);
  _TDX_Text(pDX, 10091, fest.m_Finanzamt);
  _TDX_Text(pDX, 10150, fest.m_Seite1Angabe);
  _TDX_Text(pDX, 19628, fest.m_EinheitswertAktenzeichen);
  _TDX_Text(pDX, 10165, fest.m_WohnsitzFinanzamt);
  ExchangeSteuernummer(pDX, 10175, fest.m_Steuernummer, m_SteuerNrMaske);
  _TDX_Text(pDX, 10188, fest.m_SteuerID);
  ExchangeJaNein(pDX, 19852, 19854, fest.m_EBV);
  int32_t* nummern[4] = {&fest.m_EBVErwerberNr1, &fest.m_EBVErwerberNr2, &fest.m_EBVErwerberNr3,
                         &fest.m_EBVErwerberNr4};
  for (int i = 0; i < 4; ++i) _TDX_Integer(pDX, kEBVNummern[i], *nummern[i]);
  int32_t* zahlen[5] = {&fest.m_Seite1Zahl1, &fest.m_Seite1Zahl2, &fest.m_Seite1Zahl3, &fest.m_Seite1Zahl4,
                        &fest.m_Seite1Zahl5};
  for (int i = 0; i < 5; ++i) _TDX_Integer(pDX, kSeite1Zahlen[i], *zahlen[i]);
  _TDX_Datum(pDX, 18730, fest.m_VoreigentuemerGeburtsdatum);
}

// Gives the empty tax number item its mask although there is no record yet, so that a number can
// already be typed and go into the Feststellungserklärung made by the next save.
void ORMIKBBW1FormView::ZeigeOhneFeststellung(CDataExchange* pDX) {
  if (!pDX->m_bSaveAndValidate) MaskPictEdit(this, 10175, m_SteuerNrMaske);
}

void ORMIKBBW1FormView::ExchangeS1(CDataExchange* pDX, ORMIKBBW1Document* doc) {
  if (!doc) return;
  ZeigeStichtag(pDX, *doc);
  ExchangeEltern(pDX, *doc, false);
  ORMIKBBW1* fest = doc->GetORMIKBBW1();
  // The parent's data was exchanged above, so its location is shown and saved even when there is
  // no Feststellungserklärung.
  if (!fest) {
    ZeigeOhneFeststellung(pDX);
    return;
  }
  ExchangeFeststellungS1(pDX, *fest);
  _TDX_Text(pDX, 10093, fest->m_VoreigentuemerName);
  _TDX_Text(pDX, 10094, fest->m_VoreigentuemerVorname);
}

void ORMIKBBW1FormView::ExchangeKanzleiangaben(CDataExchange* pDX, ORMIKBBW1Document* doc) {
  ORMIKBBW1* fest = doc ? doc->GetORMIKBBW1() : nullptr;
  if (!pDX->m_bSaveAndValidate && m_objApp) {
    Mandant* mandant = doc ? doc->GetMandant() : nullptr;
    SetXItemText(11014, m_objApp->GetStempelNr(), mandant ? mandant->m_Nummer : 0, 1);
  }
  if (StFormularDatum* datum = m_objApp ? m_objApp->GetFormularDatum() : nullptr) ExchangeFormularDatum(pDX, datum, 23343, 13200);
  // Stamp and form date do not depend on the Feststellungserklärung and are handled before this
  // test; only the eight lines below are stored in it.
  if (!fest) return;
  PtString* zeilen[8] = {&fest->m_EBVZeile1, &fest->m_EBVZeile2, &fest->m_EBVZeile3, &fest->m_EBVZeile4,
                         &fest->m_EBVZeile5, &fest->m_EBVZeile6, &fest->m_EBVZeile7, &fest->m_EBVZeile8};
  // The order is not ascending: m_EBVZeile6 belongs to 10081 and m_EBVZeile7 to 10079. Sorting the
  // numbers would swap these two stored lines.
  const UINT ids[8] = {10069, 10071, 10073, 10075, 10077, 10081, 10079, 10083};
  for (int i = 0; i < 8; ++i) _TDX_Text(pDX, ids[i], *zeilen[i]);
}

// --- page 2

void ORMIKBBW1FormView::ZeigeErwerber(CDataExchange* pDX, const Erwerberzeile& ids, long nummer, ORMIKErwerber& e) {
  // The exchange works on a variable, so the row number needs a local copy. Call this only while
  // loading: in save direction the exchanges would write the page into the acquirer.
  int32_t n = static_cast<int32_t>(nummer);
  _TDX_Integer(pDX, ids[kNummer], n);
  _TDX_Text(pDX, ids[kName], e.m_Name);
  _TDX_Text(pDX, ids[kVorname], e.m_Vorname);
  _TDX_Datum(pDX, ids[kGeburtsdatum], e.m_Geburtsdatum);
  _TDX_Text(pDX, ids[kStrasse], e.m_Strasse);
  _TDX_Text(pDX, ids[kPlz], e.m_Plz);
  _TDX_Text(pDX, ids[kOrt], e.m_Ort);
  _TDX_Betrag(pDX, ids[kAnteilProzent], e.m_AnteilProzent);
  _TDX_Integer(pDX, ids[kAnteilZaehler], e.m_AnteilZaehler);
  _TDX_Integer(pDX, ids[kAnteilNenner], e.m_AnteilNenner);
  // These three items are optional in a row; an item number of 0 means the row has none, and it is
  // skipped.
  for (int f : {kZusatzangabe, kSteuernummer, kSteuerID}) {
    PtString* text = f == kZusatzangabe ? &e.m_Zusatzangabe : f == kSteuernummer ? &e.m_Steuernummer : &e.m_SteuerID;
    if (ids[static_cast<size_t>(f)]) _TDX_Text(pDX, ids[static_cast<size_t>(f)], *text);
  }
  SetXItemMark(ids[kKennzeichen], e.m_Kennzeichen != 0);
  // The acquirers are edited in the acquirer list only: the rows are shown, never typed into.
  for (UINT id : ids)
    if (id) EnableFormItem(id, FALSE);
}

// Entry for callers that hold the item numbers as a plain int array. It must have as many entries
// as an Erwerberzeile, in the same order, since the length cannot be checked here. A save or a
// null argument does nothing.
void ORMIKBBW1FormView::ExchangeErwerber(CDataExchange* pDX, const int* items, long nummer, ORMIKErwerber* erwerber) {
  if (!pDX || !items || !erwerber || pDX->m_bSaveAndValidate) return;
  Erwerberzeile ids{};
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<UINT>(items[i]);
  ZeigeErwerber(pDX, ids, nummer, *erwerber);
}

// The empty acquirer clears and locks the whole row first; the text is set afterwards because
// ZeigeErwerber would overwrite the name item.
void ORMIKBBW1FormView::ZeigeUeberlauf(CDataExchange* pDX, const Erwerberzeile& ids) {
  ORMIKErwerber leer(nullptr);
  ZeigeErwerber(pDX, ids, 0, leer);
  CString text = GetHostString(kUeberlauf);
  SetXItemText(ids[kName], text);
}

void ORMIKBBW1FormView::ExchangeS2(CDataExchange* pDX, ORMIKBBW1Document* doc) {
  ORMIKBBW1* fest = doc ? doc->GetORMIKBBW1() : nullptr;
  if (!fest) return;
  if (!pDX->m_bSaveAndValidate) {
    int zeilen = Erwerberzeilen();
    long anzahl = fest->m_setErwerber.GetNum();
    int gefuellt = 0;
    // When not all acquirers fit, none is listed. With one row and three acquirers, row 1 shows
    // the overflow text, gefuellt becomes 1 and no empty row follows.
    if (anzahl > zeilen) {
      ZeigeUeberlauf(pDX, ErwerberzeileIds(1));
      gefuellt = 1;
    } else {
      ORMIKErwerber* e = nullptr;
      for (long i = 0; i < anzahl && fest->m_setErwerber.baseGet(e, i, MapSet::SeekFromStart) == 0 && e; ++i) {
        ++gefuellt;
        ZeigeErwerber(pDX, ErwerberzeileIds(gefuellt), gefuellt, *e);
        // The first acquirer also fills the separate items for tax number and tax ID, with the
        // mask of that acquirer's own tax office. Both are locked like the rows.
        if (i == 0) {
          ExchangeSteuernummer(pDX, 10092, e->m_Steuernummer, MaskeFuer(e->m_FinanzamtsNummer));
          _TDX_Text(pDX, 10189, e->m_SteuerID);
          EnableFormItem(10092, FALSE);
          EnableFormItem(10189, FALSE);
        }
        // Each acquirer fetched by baseGet is given back in the same pass, after its last use; the
        // pointer must not be used beyond this point.
        fest->m_setErwerber.baseUnget(e);
      }
    }
    // Rows without an acquirer show an empty one that is never kept.
    ORMIKErwerber leer(nullptr);
    // Counting goes on behind the last filled row: with four rows and two acquirers, rows 3 and 4
    // are cleared.
    for (++gefuellt; gefuellt <= zeilen; ++gefuellt) ZeigeErwerber(pDX, ErwerberzeileIds(gefuellt), 0, leer);
  }
  _TDX_Text(pDX, 19170, fest->m_Seite2Angabe);
  PtString* zeilen[5] = {&fest->m_Seite2Zeile1, &fest->m_Seite2Zeile2, &fest->m_Seite2Zeile3, &fest->m_Seite2Zeile4,
                         &fest->m_Seite2Zeile5};
  const UINT ids[5] = {10069, 10073, 10075, 10077, 10083};
  for (int i = 0; i < 5; ++i) _TDX_Text(pDX, ids[i], *zeilen[i]);
}

// --- tax offices

long ORMIKBBW1FormView::FindFANumber(Finanzamt*& out, const PtString& text) {
  return FindeFinanzamtNachNummer(m_objApp ? m_objApp->GetStammBase() : nullptr, out, text);
}

long ORMIKBBW1FormView::FindFABezeichnung(Finanzamt*& out, const PtString& text) {
  return FindeFinanzamtNachBezeichnung(m_objApp ? m_objApp->GetStammBase() : nullptr, out, text);
}

void ORMIKBBW1FormView::SetzeFA(Finanzamt* fa) {
  ORMIKBBW1* fest = fa ? FeststellungFuerEingabe() : nullptr;
  if (!fest) return;
  // If the Feststellungserklärung was just made, the page save has put the typed text into this
  // field; the office's name now replaces it.
  fest->m_Finanzamt = fa->getNamen(0);
  CDataExchange laden(this, FALSE);
  _TDX_Text(&laden, 10091, fest->m_Finanzamt);
}

void ORMIKBBW1FormView::SetzeWohnsitzFA(Finanzamt* fa) {
  ORMIKBBW1* fest = fa ? FeststellungFuerEingabe() : nullptr;
  if (!fest) return;
  // The number is kept beside the name because MaskeFuer needs it to find the tax number mask
  // again at the next load.
  fest->m_WohnsitzFinanzamtNr = fa->m_FinanzamtsNummer;
  fest->m_WohnsitzFinanzamt = fa->getNamen(0);
  m_SteuerNrMaske = GetSteuerNrFormat(fa);
  // The item gets the new office's mask at once, so that a tax number typed next already follows
  // it.
  MaskPictEdit(this, 10175, m_SteuerNrMaske);
  CDataExchange laden(this, FALSE);
  _TDX_Text(&laden, 10165, fest->m_WohnsitzFinanzamt);
}

void ORMIKBBW1FormView::SetFA(Finanzamt* fa) {
  SetzeFA(fa);
  if (ORMIKDocument* doc = GetORMIKDocument()) doc->SetModifiedFlag(TRUE);
}

void ORMIKBBW1FormView::SetWohnsitzFA(Finanzamt* fa) {
  SetzeWohnsitzFA(fa);
  if (ORMIKDocument* doc = GetORMIKDocument()) doc->SetModifiedFlag(TRUE);
}

// These flags record that the text was edited since the last lookup. Without them, a field message
// for unchanged text would start another search or open the selection.
void ORMIKBBW1FormView::OnChangeFA() { m_bFAGeaendert = true; }
void ORMIKBBW1FormView::OnChangeWohnsitzFA() { m_bWohnsitzFAGeaendert = true; }

LRESULT ORMIKBBW1FormView::OnFieldChanged(WPARAM id, LPARAM) {
  if (id == 10091) OnKFFinanzamt();
  else if (id == 10165) OnKFWohnsitzFinanzamt();
  return 0;
}

namespace {
// The offices that a typed text names: by number when it is all digits, else by short name or first name line.
long Suche(ORMIKBBW1FormView& view, Finanzamt*& fa, const PtString& text) {
  return IsNumeric(text) ? view.FindFANumber(fa, text) : view.FindFABezeichnung(fa, text);
}
}  // namespace

void ORMIKBBW1FormView::OnKFFinanzamt() {
  if (!m_bFAGeaendert) return;
  // Cleared before the search, so that a further message without new typing does nothing.
  m_bFAGeaendert = false;
  Finanzamt* fa = nullptr;
  // Only a single match is taken over. No match or several post the command that OnClickFinanzamt
  // handles; being posted, the selection opens after this handler has returned and fa has been
  // given back.
  if (Suche(*this, fa, PtString(GetXItemText(10091))) == 1) SetFA(fa);
  else PostMessage(WM_COMMAND, 10521, 0);
  if (fa) fa->Forget();
}

void ORMIKBBW1FormView::OnKFWohnsitzFinanzamt() {
  if (!m_bWohnsitzFAGeaendert) return;
  m_bWohnsitzFAGeaendert = false;
  Finanzamt* fa = nullptr;
  PtString text(GetXItemText(10165));
  if (Suche(*this, fa, text) == 1) {
    SetWohnsitzFA(fa);
  } else {
    // The stored name is put back before the selection opens, so that a cancelled selection does
    // not leave the unmatched text on the page. A field the person emptied stays empty. GetBBW1 is
    // used because a failed search should not make a new Feststellungserklärung.
    ORMIKBBW1* fest = GetBBW1();
    if (fest && !text.IsEmpty()) SetXItemText(10165, CString(fest->m_WohnsitzFinanzamt.str()));
    PostMessage(WM_COMMAND, 10522, 0);
  }
  if (fa) fa->Forget();
}

void ORMIKBBW1FormView::OnClickFinanzamt() {
  Finanzamt* fa = nullptr;
  // Any result but 0, or no office, leaves the record and the page as they were.
  if (StarteFAmtAuswahl(this, m_objApp ? m_objApp->GetStammBase() : nullptr, fa, 0) != 0 || !fa) return;
  // The office chosen changes the Feststellungserklärung: the document is modified.
  SetFA(fa);
  fa->Forget();
}

void ORMIKBBW1FormView::OnClickWohnsitzFinanzamt() {
  Finanzamt* fa = nullptr;
  if (StarteFAmtAuswahl(this, m_objApp ? m_objApp->GetStammBase() : nullptr, fa, 0) != 0 || !fa) return;
  SetWohnsitzFA(fa);
  fa->Forget();
}

// --- buttons

void ORMIKBBW1FormView::OnClickedErblasser() {
  ORMIKBBW1Document* doc = GetBBW1Document();
  ORMIKBBW1* fest = FeststellungFuerEingabe();
  if (!doc || !fest) return;
  doc->CopyVoreigentuemerFromORMIKStamm();
  // The copy may have brought another tax office, so the mask is determined again before the tax
  // number is shown with it.
  m_SteuerNrMaske = MaskeFuer(fest->m_WohnsitzFinanzamtNr);
  // Only the items of the previous owner are loaded; a reload of the whole page would discard
  // other text not yet saved.
  CDataExchange laden(this, FALSE);
  _TDX_Text(&laden, 10093, fest->m_VoreigentuemerName);
  _TDX_Text(&laden, 10094, fest->m_VoreigentuemerVorname);
  _TDX_Text(&laden, 10165, fest->m_WohnsitzFinanzamt);
  ExchangeSteuernummer(&laden, 10175, fest->m_Steuernummer, m_SteuerNrMaske);
  _TDX_Datum(&laden, 18730, fest->m_VoreigentuemerGeburtsdatum);
  _TDX_Text(&laden, 10188, fest->m_SteuerID);
  doc->UserModified(1);
}

void ORMIKBBW1FormView::OnClickedEBVKanzlei() {
  if (!m_objApp) return;
  TKanzleiStempelKoordinator koordinator(m_objApp->GetStammBase());
  Mandant* mandant = GetORMIKDocument() ? GetORMIKDocument()->GetMandant() : nullptr;
  KanzleiStempel stempel;
  int rc = koordinator.GetStempel(m_objApp->GetStempelNr(), mandant ? mandant->m_Nummer : 0, stempel);
  // Released before the result is tested, so that the failing path gives it up as well.
  koordinator.Release();
  if (rc != 0) return;
  const std::pair<UINT, int> zeilen[8] = {{10069, 0}, {10071, 1}, {10073, 5}, {10075, 6},
                                          {10077, 7}, {10083, 8}, {10081, -1}, {10079, -1}};
  for (auto [id, zeile] : zeilen) SetXItemText(id, zeile < 0 ? CString() : CString(stempel.m_Zeile[zeile].str()));
  // The lines are taken over by the next save; until then the document is modified, so closing keeps them.
  if (ORMIKDocument* doc = GetORMIKDocument()) doc->UserModified(1);
}

void ORMIKBBW1FormView::OnClickEBV(int item, int other, unsigned short value) {
  bool state = ToggleJaNein(static_cast<unsigned long>(item), static_cast<unsigned long>(other));
  ORMIKBBW1* fest = GetBBW1();
  if (!fest) return;
  // The choice goes into the record at once, not only with the next page save, so EBVStart sees it
  // straight away.
  fest->m_EBV = CheckState(state, value);
  if (ORMIKDocument* doc = GetORMIKDocument()) doc->UserModified(1);
}

void ORMIKBBW1FormView::OnClickEBVAlle() {
  OnClickEBV(19852, 19854, 1);
  // The acquirer numbers mean something only with the choice for single acquirers, so they are
  // emptied as well as locked. This changes the page; the record follows with the next save.
  for (UINT id : kEBVNummern) {
    EnableFormItem(id, FALSE);
    SetXItemText(id, "");
  }
}

void ORMIKBBW1FormView::OnClickEBVEinzeln() {
  // 16 is the bit EBVStart tests, so the number fields are editable again when the form is next
  // opened.
  OnClickEBV(19854, 19852, 16);
  for (UINT id : kEBVNummern) EnableFormItem(id, TRUE);
}

void ORMIKBBW1FormView::OnErwerber() {
  ORMIKErwerberAuswahlDialog dlg(GetBBW1Document(), AfxGetMainWnd());
  dlg.DoModal();
}
