/*
 * Shows and reads the pages of the property form and has the record recalculated when input asks
 * for it. GetRecht derives the law from the document's valuation date; it decides the layout at
 * opening and, together with the document's current page, which exchange methods DoDataExchange
 * runs. The view keeps no record of its own but asks the document each time, so every path has to
 * cope with a missing document or record. OnCommand feeds typing, recalculation requests and
 * clicks into this cycle.
 */
#include "esbbw2/src/ORMIKBBW2FormView.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "frame/GeholtesElement.h"
#include "esbbw2/src/ORMIKBBW2Document.h"
#include "frame/ExchangeJaNein.h"
#include "frame/GanzzahlBetrag.h"
#include "frame/grundbesitz/Grundstueckstitel.h"
#include "frame/ORMIKApp.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/CTMDIChildWnd.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/Rechtsstand.h"
#include "records/Grundstueckscodes.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2FormView, ORMIKGrundstueckFormView)

BEGIN_MESSAGE_MAP(ORMIKBBW2FormView, ORMIKGrundstueckFormView)
ON_MESSAGE(UserInput::WM_FIELDCHANGED, OnFieldChanged)
ON_COMMAND(10521, Init)
END_MESSAGE_MAP()

namespace {
constexpr UINT kToolbarId = 10031;
// The host's notification that has the record recalculated.
constexpr UINT kNotifyBerechnen = 0x0414;
}  // namespace

// The default layout is provisional: OnInitialUpdate replaces it once the document and its law are
// known.
ORMIKBBW2FormView::ORMIKBBW2FormView(const char* layout) : ORMIKGrundstueckFormView(layout ? layout : "*BBW2E_1.RRC") {}

ORMIKBBW2FormView::~ORMIKBBW2FormView() = default;

ORMIKBBW2Document* ORMIKBBW2FormView::GetBBW2Document() const {
  return dynamic_cast<ORMIKBBW2Document*>(GetDocument());
}

ORMIKBBW2* ORMIKBBW2FormView::GetBBW2() const {
  ORMIKBBW2Document* doc = GetBBW2Document();
  return doc ? doc->GetORMIKBBW2() : nullptr;
}

// Without a document an empty date is used, so callers still get a law.
ORMIKBBW2FormView::Recht ORMIKBBW2FormView::GetRecht() const {
  ORMIKBBW2Document* doc = GetBBW2Document();
  return RechtAm(doc ? doc->m_Stamm.m_Stichtag : PtDate(), GetORMIKApp());
}

const char* ORMIKBBW2FormView::LayoutFuer(Recht recht) {
  switch (recht) {
    case Recht::AltD:
      return "*BBW2D_1.RRC";
    case Recht::AltE:
      return "*BBW2E_1.RRC";
    case Recht::Ab2007:
      return "*GRUND_1.RRC";
    case Recht::Ab2009:
      return "*GRUND09_1.RRC";
    case Recht::Ab2012:
      return "*GRUND12_1.RRC";
  }
  // Reached only by a value outside the enumeration; it gets the same layout as AltE.
  return "*BBW2E_1.RRC";
}

CString ORMIKBBW2FormView::Fenstertitel(const ORMIKBBW2& b) { return Titel("Grundstück - ", b, true); }

void ORMIKBBW2FormView::OnInitialUpdate() {
  // The layout must be set before InitialUpdate, whose base call builds the page from it.
  SetLayoutName(LayoutFuer(GetRecht()));
  InitialUpdate();
}

void ORMIKBBW2FormView::InitialUpdate() {
  ORMIKBBW2Document* doc = GetBBW2Document();
  ORMIKBBW2* bbw2 = GetBBW2();
  ORMIKGebaeude* haus = nullptr;
  if (bbw2) {
    {
      // The building is used beyond this block, where g ends. Remember is therefore called while g
      // still has it, and Forget at the end of the method is its counterpart.
      GeholtesElement<ORMIKGebaeude> g(bbw2->m_setGebaeude, 0);
      haus = g.get();
      if (haus) haus->Remember();
    }
    // Calculated before the base update, which fills the page, so the first display already has
    // the costs.
    if (haus && bbw2->m_Bewertungsverfahren == Bewertungsverfahren::Sachwert) haus->ErmittleRegelherstellungskosten(doc->m_Stamm.m_Stichtag);
    doc->SetTitle(Fenstertitel(*bbw2));
  }
  CTSteuerAccelFormView::OnInitialUpdate();
  // Leaving here skips no Forget: without a record no building was fetched.
  if (!bbw2) return;
  // Only the items that the page of the law draws.
  for (UINT id : {22355u, 22361u, 22362u, 22363u})
    if (HasItem(id)) EnableFormItem(id, bbw2->m_Selbstgenutzt != 0);
  if (haus) {
    if (HasItem(23337)) EnableFormItem(23337, haus->m_Abbruchverpflichtung != 0);
    haus->Forget();
  }
}

void ORMIKBBW2FormView::InitFormularInfo() {
  // The same four command ids are mapped to OnSeite1 to OnSeite4 in the document.
  SetFormularInfo({10902, 10903, 10904, 10905}, 4);
}

void ORMIKBBW2FormView::Init() {}

void ORMIKBBW2FormView::UpdateToolbar() {
  auto* frame = dynamic_cast<CTMDIChildWnd*>(GetParentFrame());
  if (!frame || !GetBBW2Document()) return;
  if (CControlBar* bar = frame->GetControlBar(kToolbarId)) bar->UpdateData(FALSE);
}

void ORMIKBBW2FormView::DoDataExchange(CDataExchange* pDX) {
  // The toolbar is refreshed on every exchange, also when the page is being read.
  if (auto* frame = dynamic_cast<CTMDIChildWnd*>(GetParentFrame()))
    if (CControlBar* bar = frame->GetControlBar(kToolbarId)) bar->UpdateData(FALSE);
  ORMIKBBW2Document* doc = GetBBW2Document();
  BeginneAufAbruf();
  // The header of page 3 shows in the mode in which the document holds no record.
  if (doc && doc->m_AktSeite == 3 && !pDX->m_bSaveAndValidate) ShowFormularHeader(doc);
  if (doc && doc->GetORMIKBBW2()) {
    // The market value block moves with the law: under Ab2007 it is exchanged on page 3, under
    // every other law on page 4. From 2009 on, pages 3 and 4 have exchange methods of their own.
    Recht recht = GetRecht();
    bool ab2009 = recht == Recht::Ab2009 || recht == Recht::Ab2012;
    switch (doc->m_AktSeite) {
      case 1:
        ExchangeS1(pDX, doc);
        break;
      case 2:
        ExchangeS2(pDX, doc);
        break;
      case 3:
        if (ab2009) {
          ExchangeS32009(pDX, doc);
          break;
        }
        ExchangeS3(pDX, doc);
        if (recht == Recht::Ab2007) ExchangeVerkehrswertAndAnsatz(pDX, doc);
        // Read whole, the page is calculated once.
        if (pDX->m_bSaveAndValidate) Berechnen();
        break;
      case 4:
        if (ab2009) {
          ExchangeS42009(pDX, doc);
          ExchangeVerkehrswertAndAnsatz(pDX, doc);
          break;
        }
        ExchangeS4(pDX, doc);
        if (recht != Recht::Ab2007) ExchangeVerkehrswertAndAnsatz(pDX, doc);
        break;
      default:
        break;
    }
  }
  CTSteuerFormView::DoDataExchange(pDX);
}

// The high word of wParam is the notification code, the low word the item id. A click is handled
// after the base class has processed the command.
BOOL ORMIKBBW2FormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT code = HIWORD(wParam), id = LOWORD(wParam);
  if (code == EN_CHANGE) {
    if (ORMIKDocument* doc = GetORMIKDocument()) doc->UserModified(1);
  } else if (code == kNotifyBerechnen) {
    Berechnen();
  }
  BOOL result = CTSteuerFormView::OnCommand(wParam, lParam);
  // BN_CLICKED is 0, and menu commands also arrive with 0 in the high word. HasItem keeps those
  // apart: a page command such as 10902 is no click unless the page has an item with that id.
  if (code == BN_CLICKED && HasItem(id)) Klick(id);
  return result;
}

void ORMIKBBW2FormView::OnUpdate(CView* sender, LPARAM hint, CObject* pHint) {
  // A null hint fails the cast and goes straight to CView. Event 3 reloads page 1 first; only then
  // do events 3 and 13 end here if they carry a CTMsgContextDataExchange.
  if (auto* msg = dynamic_cast<CTDocMsg*>(pHint)) {
    ORMIKBBW2Document* doc = GetBBW2Document();
    if (msg->m_nEvent == 3 && doc && doc->m_AktSeite == 1) UpdateData(FALSE);
    if ((msg->m_nEvent == 3 || msg->m_nEvent == 13) && dynamic_cast<CTMsgContextDataExchange*>(pHint)) return;
  }
  CView::OnUpdate(sender, hint, pHint);
}

void ORMIKBBW2FormView::Vorbereiten(Hauptgebaeude& haus) {
  ORMIKBBW2Document* doc = GetBBW2Document();
  // An existing building is left alone, as is a new one under a law before 2007.
  if (!haus.IstNeu() || !doc || !IstRechtAb(doc->m_Stamm.m_Stichtag, DatumAb2007)) return;
  haus->m_Form2007 = 1;
  haus.Vorbereitet();
}

void ORMIKBBW2FormView::BerechneDatensatz() {
  ORMIKBBW2Document* doc = GetBBW2Document();
  // The document needs no test, because GetBBW2 returns a record only when there is one.
  if (ORMIKBBW2* bbw2 = GetBBW2()) bbw2->Berechnen(doc->m_Stamm.m_Stichtag);
}

void ORMIKBBW2FormView::ExchangeErbbauAnteil(CDataExchange* pDX, ORMIKErbbaurecht& e) {
  ExchangeJaNein(pDX, 10013, 10012, e.m_Entschaedigung);
  // Bit 0 of the answer opens the share fields: 1 enables them, 0 and 2 lock them. This happens
  // only while showing; fraction and percentage are exchanged in both directions, locked or not.
  if (!pDX->m_bSaveAndValidate)
    for (UINT id : {10015u, 21485u, 21490u}) EnableFormItem(id, (e.m_Entschaedigung & 1) != 0);
  TDX_Anteil(pDX, 21485, 21490, e.m_AnteilZaehler, e.m_AnteilNenner);
  _TDX_Prozent(pDX, 10015, e.m_AnteilProzent);
}
