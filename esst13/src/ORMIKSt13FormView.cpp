/*
 * Moves the values of one Anlage between its record and the two form pages and keeps the results
 * current. Each exchange handles just the page shown; fixed tables pair item numbers with record
 * fields, and the document's DatesDiffer decides whether that page works or stands empty. Leaving
 * a listed input or closing a list dialog leads to UpdateSummen, which reads the form, calculates
 * the record, shows it again and brings the owner's page 4 up to date. That order matters, because
 * calculating before reading would miss what was just typed.
 */
#include "esst13/src/ORMIKSt13FormView.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "esst13/src/ORMIKSt13Document.h"
#include "esst13/src/St13Liste.h"
#include "frame/GeaenderterSatz.h"
#include "frame/ORMIKApp.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/CTMDIChildWnd.h"
#include "kvdoc/ProjektVjExchange.h"
#include "kvdoc/TDX.h"
#include "kvmaster/FinanzamtQuery.h"
#include "kvmaster/MandantenProjektVj.h"
#include "kvpick/PickDialogs.h"
#include "kvtax/MaskPictEdit.h"
#include "mfc/CFrameWnd.h"
#include "records/Ergebnisfeld.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt13.h"

IMPLEMENT_DYNCREATE(ORMIKSt13FormView, ORMIKFormView)

BEGIN_MESSAGE_MAP(ORMIKSt13FormView, ORMIKFormView)
ON_COMMAND(10521, OnClickFinanzamt)
ON_COMMAND(11130, OnSonderbilanz)
ON_COMMAND(11140, OnSonderbilanz)
ON_COMMAND(11135, OnVorabSchulden)
ON_COMMAND(11145, OnVorabSchulden)
ON_CONTROL_RANGE(EN_KILLFOCUS, 21418, 21575, OnVerlassen)
END_MESSAGE_MAP()

namespace {
constexpr UINT kToolbarId = 10031;
// Two sources fill these items: ExchangeS1 loads them from the owner and the document,
// ExchangeS1Finanzamt and OnClickFinanzamt from the project year.
constexpr UINT kSteuernummer = 10092;
constexpr UINT kFinanzamt = 10091;

// Holds a pointer to member, not an address, because the tables are constant while the record is
// known only at the exchange, where rec.*f.feld joins the two.
struct Feld {
  UINT item;
  double ORMIKSt13::*feld;
};

// The items of one page by what they do while the page is the working page: typed both ways, typed only from 2007,
// shown only. On the other page every one of them is disabled and shows no value of the record.
struct Seite {
  std::vector<Feld> eingaben;
  // Kept apart from eingaben because the layout until 2006 does not hold this item; ExchangeSeite
  // appends it only for a case from 2007.
  Feld eingabeAb2007;
  // Not read back from the form, so a field listed here changes only through calculation, a list
  // dialog or another item that takes it as input.
  std::vector<Feld> angezeigt;
};

// Page 1: capital accounts at the balance date (the Stichtag is the balance date).
const Seite kSeite1{
    {{21510, &ORMIKSt13::m_SummeKapitalkonten},
     {21520, &ORMIKSt13::m_AnsaetzeSonderbilanzen},
     {21530, &ORMIKSt13::m_KapitalkontoGesellschafter}},
    {21542, &ORMIKSt13::m_Betrag2007},
    {{21525, &ORMIKSt13::m_VorabzurechnungSchulden},
     {21475, &ORMIKSt13::m_BetriebsvermoegenPersG},
     {21500, &ORMIKSt13::m_VorabSonderbilanzen},
     {21505, &ORMIKSt13::m_SchuldenGesellschafter},
     {21515, &ORMIKSt13::m_VerbleibenderWert},
     {21535, &ORMIKSt13::m_AnteiligerVerbleibenderWert},
     {21540, &ORMIKSt13::m_WertAnteil}}};

// Page 2: the capital accounts carried forward to the Stichtag. The Betriebsvermögen (taken from the owner on
// opening) and the derived capital account (computed) are shown only, so that nothing typed is overwritten.
const Seite kSeite2{
    {{21512, &ORMIKSt13::m_SummeKapitalkonten},
     {21418, &ORMIKSt13::m_GewinnVerlustZwischenzeit},
     {21440, &ORMIKSt13::m_EinlagenGesellschafter},
     {21545, &ORMIKSt13::m_EinlagenUebrige},
     {21445, &ORMIKSt13::m_EntnahmenGesellschafter},
     {21550, &ORMIKSt13::m_EntnahmenUebrige},
     {21522, &ORMIKSt13::m_AnsaetzeSonderbilanzen},
     {21532, &ORMIKSt13::m_KapitalkontoGesellschafter},
     {21575, &ORMIKSt13::m_GewinnVerlustAnteilig}},
    {21543, &ORMIKSt13::m_Betrag2007},
    {{21475, &ORMIKSt13::m_BetriebsvermoegenPersG},
     {21570, &ORMIKSt13::m_AbgeleitetesKapitalkonto},
     {21555, &ORMIKSt13::m_EinlagenGesellschafter},
     {21560, &ORMIKSt13::m_EntnahmenGesellschafter},
     {21525, &ORMIKSt13::m_VorabzurechnungSchulden},
     {21500, &ORMIKSt13::m_VorabSonderbilanzen},
     {21505, &ORMIKSt13::m_SchuldenGesellschafter},
     {21515, &ORMIKSt13::m_VerbleibenderWert},
     {21535, &ORMIKSt13::m_AnteiligerVerbleibenderWert},
     {21540, &ORMIKSt13::m_WertAnteil},
     {21565, &ORMIKSt13::m_SummeAbgeleiteteKapitalkonten}}};

// The buttons of the two grids; they belong to the working page.
constexpr UINT kGridKnoepfe[] = {11130, 11135, 11140, 11145};
// The Gewinnverteilungsschlüssel of page 1, typed whichever page works.
const Feld kSchluessel[] = {{21485, &ORMIKSt13::m_GewinnverteilungZaehler},
                            {21490, &ORMIKSt13::m_GewinnverteilungNenner}};
// The page-1 header, shown only.
constexpr UINT kKopf[] = {16210, 10091, 19210, 10150, 10170, 10175, 20948};

// Leaving one of these recalculates: every input of both pages and the key.
constexpr UINT kNeuBerechnen[] = {21475, 21510, 21520, 21530, 21485, 21490, 21512, 21418, 21440, 21545, 21445,
                                  21550, 21565, 21515, 21522, 21532, 21575, 21555, 21560, 21570, 21542, 21543};

}  // namespace

// The framework creates the view without arguments, so layout is null then and the form until 2006
// is the starting point; OnInitialUpdate replaces the name once the document can tell the law.
ORMIKSt13FormView::ORMIKSt13FormView(const char* layout) : ORMIKFormView(layout ? layout : "*erb13_1.RRC") {}

ORMIKSt13FormView::~ORMIKSt13FormView() = default;

ORMIKSt13Document* ORMIKSt13FormView::GetSt13Document() const {
  return dynamic_cast<ORMIKSt13Document*>(GetDocument());
}

void ORMIKSt13FormView::InitFormularInfo() { SetFormularInfo({10902, 10903}, 2); }

void ORMIKSt13FormView::UpdateToolbar() {
  auto* frame = dynamic_cast<CTMDIChildWnd*>(GetParentFrame());
  if (!frame || !GetSt13Document()) return;
  if (CControlBar* bar = frame->GetControlBar(kToolbarId)) bar->Invalidate(TRUE);
}

BOOL ORMIKSt13FormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Marks the document as modified at each change of an edit item, before the base class handles
  // the same message.
  if (HIWORD(wParam) == EN_CHANGE)
    if (ORMIKSt13Document* doc = GetSt13Document()) doc->UserModified(1);
  return CTSteuerFormView::OnCommand(wParam, lParam);
}

void ORMIKSt13FormView::OnVerlassen(UINT id) {
  // The message map sends every item from 21418 to 21575 here, so the list has to sort out the
  // rest: leaving 21510 recalculates, leaving 21525 does not.
  if (std::find(std::begin(kNeuBerechnen), std::end(kNeuBerechnen), id) != std::end(kNeuBerechnen)) UpdateSummen();
}

// The Betriebsvermögen of the partnership is the owner's Zwischenwert, not known with it; the results follow.
void ORMIKSt13FormView::OnInitialUpdate() {
  if (ORMIKSt13Document* doc = GetSt13Document()) {
    if (doc->IstAb2007()) SetLayoutName("*erb13n_1.RRC");
    CString title("Anlage Aufteilung - ");
    if (ORMIKSt12* owner = doc->GetORMIKSt12()) {
      title += owner->m_Bezeichnung.c_str();
      if (ORMIKSt13* rec = owner->m_objSt13) {
        Schreibe(*rec, rec->m_BetriebsvermoegenPersG, LiesWert(*owner, owner->m_Zwischenwert));
        // The argument is 1 when the capital accounts are carried forward to the Stichtag (page 2
        // works) and 0 when page 1 works; UpdateSummen passes it the same way.
        rec->Berechnen(doc->DatesDiffer() ? 1 : 0);
      }
    }
    doc->SetTitle(title);
  }
  // Comes last because the layout name and the calculated record must be in place before the base
  // class sets up the form.
  CTSteuerAccelFormView::OnInitialUpdate();
}

void ORMIKSt13FormView::DoDataExchange(CDataExchange* pDX) {
  UpdateToolbar();
  if (ORMIKSt13Document* doc = GetSt13Document()) {
    // The page not shown is left out in both directions, so reading the form cannot touch the
    // inputs that only the other page has.
    if (doc->m_AktSeite == 1) ExchangeS1(pDX, doc);
    else if (doc->m_AktSeite == 2) ExchangeS2(pDX, doc);
  }
  CTSteuerFormView::DoDataExchange(pDX);
}

void ORMIKSt13FormView::Zeige(CDataExchange* pDX, UINT id, const MapBase& record, const double& field) {
  EnableFormItem(id, FALSE);
  // When the form is being read this returns first, so a shown text never overwrites the
  // calculated value. When loading, ZeigeNichtBekannt answers true if it has dealt with the item
  // itself, and no number follows.
  if (pDX->m_bSaveAndValidate || ZeigeNichtBekannt(id, record, &field)) return;
  // The field is const and the exchange takes a variable it could write to, hence the copy.
  double value = field;
  _TDX_Betrag(pDX, id, value);
}

namespace {
// The page's items: exchanged while it is the working page, else disabled and empty.
void ExchangeSeite(ORMIKSt13FormView& view, CDataExchange* pDX, const Seite& seite, ORMIKSt13& rec, bool arbeitsseite,
                   bool ab2007, void (ORMIKSt13FormView::*zeige)(CDataExchange*, UINT, const MapBase&,
                                                                 const double&)) {
  bool laden = !pDX->m_bSaveAndValidate;
  // A copy, since the input from 2007 is appended below and the page tables are constant and
  // shared by all exchanges.
  std::vector<Feld> eingaben = seite.eingaben;
  if (ab2007) eingaben.push_back(seite.eingabeAb2007);
  else view.EnableFormItem(seite.eingabeAb2007.item, FALSE);
  for (UINT id : kGridKnoepfe) view.EnableFormItem(id, arbeitsseite ? TRUE : FALSE);
  for (const Feld& f : eingaben) {
    view.EnableFormItem(f.item, arbeitsseite ? TRUE : FALSE);
    // Only the working page reads into the record. On the other page the item is blanked when
    // loading and skipped when reading, so its empty text cannot arrive in the record as an
    // amount.
    if (arbeitsseite) _TDX_Betrag(pDX, f.item, rec.*f.feld);
    else if (laden) view.SetXItemText(f.item, "");
  }
  for (const Feld& f : seite.angezeigt) {
    if (arbeitsseite) {
      (view.*zeige)(pDX, f.item, rec, rec.*f.feld);
      continue;
    }
    view.EnableFormItem(f.item, FALSE);
    if (laden) view.SetXItemText(f.item, "");
  }
}
}  // namespace

void ORMIKSt13FormView::ExchangeS1(CDataExchange* pDX, ORMIKSt13Document* doc) {
  ORMIKSt12* owner = doc ? doc->GetORMIKSt12() : nullptr;
  if (!owner) return;
  bool laden = !pDX->m_bSaveAndValidate;
  const ORMIKStamm& stamm = doc->m_Stamm;
  // The header items are disabled in both directions but filled only when loading; nothing of them
  // is read back.
  for (UINT id : kKopf) EnableFormItem(id, FALSE);
  if (laden) {
    _TDX_Text(pDX, 16210, doc->m_Aktenzeichen);
    _TDX_Text(pDX, 10091, doc->m_Finanzamt);
    CString name(stamm.m_Name.str());
    // The comma comes with the first name, so a client without one is shown without a trailing
    // comma.
    if (!stamm.m_Vorname.IsEmpty()) name += CString(", ") + stamm.m_Vorname.c_str();
    _TDX_Text(pDX, 19210, name);
    _TDX_Text(pDX, 10150, name);
    Finanzamt* fa = nullptr;
    CString wohnsitz;
    // Without an application object, or when the lookup does not answer 0, the name stays empty
    // and item 10170 is cleared instead of keeping an old text.
    if (m_objApp && KvmasterStDbTools::GetFinanzamt(m_objApp->GetStammBase(), stamm.m_WohnsitzFinanzamtNr, fa) == 0 &&
        fa) {
      wohnsitz = fa->getNamen(0).c_str();
      // The name has been copied into wohnsitz by now; fa must not be used after this.
      fa->Forget();
    }
    _TDX_Text(pDX, 10170, wohnsitz);
    PtString steuernummer = stamm.m_Steuernummer;
    _TDX_Text(pDX, 10175, steuernummer);
    PtDate stichtag = stamm.m_Stichtag;
    _TDX_Datum(pDX, 20948, stichtag);
  }
  // These three belong to the owner and go both ways, even when the owner has no Anlage record.
  _TDX_Text(pDX, 10093, owner->m_Bezeichnung);
  _TDX_Text(pDX, kSteuernummer, owner->m_Steuernummer);
  _TDX_Text(pDX, 10165, owner->m_Finanzamt);
  if (!laden) {
    // Runs after the owner's texts have been read and before the test for the record, so page 4 is
    // calculated in either case; the flag tells UpdateSummen that this is done.
    owner->BerechnenS4(stamm.m_Stichtag);
    m_bEigentuemerBerechnet = true;
  }
  ORMIKSt13* rec = owner->m_objSt13;
  if (!rec) return;
  for (const Feld& f : kSchluessel) _TDX_Betrag(pDX, f.item, rec->*f.feld);
  // With equal dates DatesDiffer is false, so page 1 receives true and works, while ExchangeS2
  // passes false and page 2 is blanked. Zeige is private, so its pointer is formed here and handed
  // to the free function.
  ExchangeSeite(*this, pDX, kSeite1, *rec, !doc->DatesDiffer(), doc->IstAb2007(), &ORMIKSt13FormView::Zeige);
}

void ORMIKSt13FormView::ExchangeS2(CDataExchange* pDX, ORMIKSt13Document* doc) {
  ORMIKSt12* owner = doc ? doc->GetORMIKSt12() : nullptr;
  ORMIKSt13* rec = owner ? owner->m_objSt13 : nullptr;
  if (!rec) return;
  ExchangeSeite(*this, pDX, kSeite2, *rec, doc->DatesDiffer(), doc->IstAb2007(), &ORMIKSt13FormView::Zeige);
}

void ORMIKSt13FormView::UpdateSummen() {
  ORMIKSt13Document* doc = GetSt13Document();
  ORMIKSt12* owner = doc ? doc->GetORMIKSt12() : nullptr;
  if (!owner) return;
  // Cleared first so that only a reading within this call counts. With page 1 shown,
  // UpdateData(TRUE) sets the flag and the last line skips BerechnenS4; with page 2 shown, or
  // without a record, it stays false and BerechnenS4 runs there.
  m_bEigentuemerBerechnet = false;
  if (ORMIKSt13* rec = owner->m_objSt13) {
    UpdateData(TRUE);
    rec->Berechnen(doc->DatesDiffer() ? 1 : 0);
    UpdateData(FALSE);
  }
  // Reading page 1 calculated the owner's page 4 already; the Anlage does not feed it.
  if (!std::exchange(m_bEigentuemerBerechnet, false)) owner->BerechnenS4(doc->m_Stamm.m_Stichtag);
}

void ORMIKSt13FormView::OnSonderbilanz() { BearbeiteListe(SonderbilanzListe); }

void ORMIKSt13FormView::OnVorabSchulden() { BearbeiteListe(VorabSchuldenListe); }

// Unlike the command handler of the same name, this neither recalculates nor stores; total keeps
// its value unless the dialog ends with IDOK.
INT_PTR ORMIKSt13FormView::OnSonderbilanz(double& total, ORMIKVermoegensgegenstandSet* set) {
  return SonderbilanzListe.m_Oeffnen(GetSt13Document(), this, set, total);
}

INT_PTR ORMIKSt13FormView::OnVorabSchulden(double& total, ORMIKVermoegensgegenstandSet* set) {
  return VorabSchuldenListe.m_Oeffnen(GetSt13Document(), this, set, total);
}

void ORMIKSt13FormView::BearbeiteListe(const St13Liste& art) {
  ORMIKSt13Document* doc = GetSt13Document();
  ORMIKSt12* owner = doc ? doc->GetORMIKSt12() : nullptr;
  ORMIKSt13* rec = owner ? owner->m_objSt13 : nullptr;
  INT_PTR rc = IDCANCEL;
  if (rec) {
    // The dialog writes the total straight into the record field named by the table entry.
    rc = art.m_Oeffnen(doc, this, &(rec->*art.m_Satz), rec->*art.m_Summe);
    if (art.m_SchuldenFolgen) rec->m_VorabzurechnungSchulden = rec->m_SchuldenGesellschafter;
  }
  // Reads the form again, yet the new totals survive: both pages list these fields as shown only,
  // and such items are not read. It precedes the storing below so that the record is saved with
  // its recalculated results.
  UpdateSummen();
  if (!rec) return;
  // The rows and totals changed: the Anlage is stored at once. The debts' Vorabzurechnung was written also on Cancel.
  if (rc == IDOK) GeaendertenSatzSpeichern(doc, rec);
  else if (art.m_SchuldenFolgen) doc->SetModifiedFlag(TRUE);
}

// The tax office of the client's project year, with the mask of its tax numbers; nothing without an owner.
void ORMIKSt13FormView::OnClickFinanzamt() {
  ORMIKSt13Document* doc = GetSt13Document();
  MandantenProjektVj* jahr = doc && doc->GetORMIKSt12() ? doc->GetMandantenProjektVj() : nullptr;
  if (!jahr) return;
  // The typed number is kept before the selection opens, so it stays in the project year even if
  // no office is chosen, and it is the text put back after the new mask is set.
  jahr->m_Steuernummer = PtString(GetXItemText(kSteuernummer));
  Finanzamt* fa = nullptr;
  if (StarteFAmtAuswahl(this, m_objApp ? m_objApp->GetStammBase() : nullptr, fa, 0) != 0 || !fa) return;
  jahr->SetpobjFinanzamt(fa);
  jahr->m_Finanzamt = fa->getNamen(0);
  m_MaskeSteuernummer = GetSteuerNrFormat(fa);
  MaskPictEdit(this, kSteuernummer, m_MaskeSteuernummer);
  SetXItemText(kSteuernummer, CString(jahr->m_Steuernummer.str()));
  SetXItemText(kFinanzamt, CString(jahr->m_Finanzamt.str()));
  // Released only after the name and the mask have been taken from it.
  fa->Forget();
}

void ORMIKSt13FormView::ExchangeS1Finanzamt(CDataExchange* pDX, ORMIKSt13Document* doc) {
  MandantenProjektVj* jahr = doc && doc->GetORMIKSt12() ? doc->GetMandantenProjektVj() : nullptr;
  if (jahr) TDX_ProjektVj(pDX, *jahr, kSteuernummer, kFinanzamt, m_MaskeSteuernummer);
}

void ORMIKSt13FormView::OnUpdate(CView* sender, LPARAM hint, CObject* pHint) {
  auto* msg = dynamic_cast<CTDocMsg*>(pHint);
  ORMIKSt13Document* doc = GetSt13Document();
  if (hint != 0 && msg && doc && (msg->m_nEvent == 3 || msg->m_nEvent == 13)) {
    if (auto* austausch = dynamic_cast<CTMsgContextDataExchange*>(pHint)) {
      // The whole page is refreshed before the narrower exchange, because ExchangeS1 also loads
      // items 10091 and 10092; the other way round it would cover the project year's values just
      // loaded.
      if (msg->m_nEvent == 3 && doc->m_AktSeite == 1) UpdateData(FALSE);
      if (austausch->m_bExchange) {
        CDataExchange dx(this, austausch->m_bSaveAndValidate ? TRUE : FALSE);
        ExchangeS1Finanzamt(&dx, doc);
      }
      // An exchange message ends here and does not reach CView::OnUpdate, whereas other messages
      // go on to it.
      return;
    }
    if (msg->m_nEvent == 3 && doc->m_AktSeite == 1) UpdateData(FALSE);
  }
  CView::OnUpdate(sender, hint, pHint);
}
