/*
 * Shows and takes back the two pages of one building in the 2016 edition. DoDataExchange picks the
 * page by the document's m_AktSeite; the page's method runs the 2009 exchange first and then adds
 * the items of 2016. Each step fetches the building from the return's set by m_nGebaeudeIndex and
 * does without if there is none. The valuation method decides what is open: the garage items of
 * page 1 need Ertragswert, the additions of page 2 Sachwert.
 */
#include "esbbw2a/src/ORMIKBBW2a2016FormView.h"

#include <iterator>

#include "esbbw2a/src/ORMIKBBW2aDocument.h"
#include "frame/grundbesitz/Garagen2016.h"
#include "frame/grundbesitz/BBW2ItemIds.h"
#include "frame/grundbesitz/Gebaeudearten2016.h"
#include "frame/GeholtesElement.h"
#include "frame/grundbesitz/Modernisierungspunkte.h"
#include "frame/grundbesitz/ORMIKRegelherstellungskosten2016Dialog.h"
#include "frame/grundbesitz/Untertypen.h"
#include "kvdoc/TDX.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2a2016FormView, ORMIKBBW2aFormView)

BEGIN_MESSAGE_MAP(ORMIKBBW2a2016FormView, ORMIKBBW2aFormView)
ON_COMMAND(11174, OnRegelherstellungskosten)
ON_COMMAND(11179, OnRegelherstellungskosten)
END_MESSAGE_MAP()

using namespace BBW2ItemIds;

namespace {
// The kinds of property that page 1 marks: Zweifamilienhaus (9), Mietwohngrundstück (16), gemischt (17).
constexpr struct {
  UINT id;
  uint32_t art;
} kArtMarken[3] = {{22291, 9}, {22292, 16}, {22293, 17}};
// The houses of the 2016 types (1 to 4) have the twelve sub-types.
constexpr uint32_t kLetztesHaus2016 = 4;
}  // namespace

ORMIKBBW2a2016FormView::ORMIKBBW2a2016FormView(const char* layout)
    : ORMIKBBW2aFormView(layout ? layout : "*EINLAGEBLATT16_1.RRC") {}

ORMIKBBW2a2016FormView::~ORMIKBBW2a2016FormView() = default;

const char* ORMIKBBW2a2016FormView::Gebaeudeartname(uint32_t art) const { return Gebaeudeart2016(art).m_Gebaeudeart; }

const char* ORMIKBBW2a2016FormView::Untertypname(const ORMIKGebaeude& haus, uint32_t) const {
  // The detail counts from 1 and the table from 0, so 1 gives the first name. A detail of 0, one
  // past the table, or a building type outside 1 to 4 gives an empty name.
  uint32_t i = haus.m_GebaeudeartDetail;
  if (haus.m_Gebaeudeart >= 1 && haus.m_Gebaeudeart <= kLetztesHaus2016 && i >= 1 && i <= std::size(UntertypenHaus2016))
    return UntertypenHaus2016[i - 1];
  return "";
}

int ORMIKBBW2a2016FormView::GetModernisierungpunkte(int flag) {
  // The leading :: is needed because the member of the same name hides the free function.
  return ::GetModernisierungpunkte(Modernisierungspunkte2016, flag);
}

void ORMIKBBW2a2016FormView::DoDataExchange(CDataExchange* pDX) {
  UpdateToolbar();
  BeginneAufAbruf();
  if (ORMIKBBW2aDocument* doc = GetBBW2aDocument()) {
    if (doc->m_AktSeite == 1) ExchangeS1(pDX, doc);
    if (doc->m_AktSeite == 2) ExchangeS2(pDX, doc);
  }
  // Calls past the direct base class, so that an exchange of its own pages does not run on top of
  // the two above.
  CTSteuerFormView::DoDataExchange(pDX);
}

void ORMIKBBW2a2016FormView::OnInitialUpdate() {
  ORMIKBBW2aDocument* doc = GetBBW2aDocument();
  ORMIKBBW2* b = GetBBW2();
  ORMIKGebaeude* haus = nullptr;
  if (b) {
    {
      // The holder ends with this block, but the building is still needed after the base class has
      // initialised. Remember keeps it until the Forget at the end; the early return needs none,
      // since without a building nothing was remembered.
      GeholtesElement<ORMIKGebaeude> g(b->m_setGebaeude, doc->m_nGebaeudeIndex);
      haus = g.get();
      if (haus) {
        // Done before the base OnInitialUpdate, so the costs are in the building when the form is
        // first filled.
        haus->ErmittleRegelherstellungskosten2016(Stichtag());
        haus->Remember();
      }
    }
    doc->SetTitle(Fenstertitel(*b, doc->m_nGebaeudeIndex));
  }
  CTSteuerAccelFormView::OnInitialUpdate();
  if (!haus) return;
  if (HasItem(23337)) EnableFormItem(23337, haus->m_Abbruchverpflichtung != 0);
  haus->Forget();
}

void ORMIKBBW2a2016FormView::ExchangeS1(CDataExchange* pDX, ORMIKBBW2aDocument* doc) {
  Exchange2009(pDX, doc);
  ORMIKBBW2* b = doc->GetORMIKBBW2();
  if (!b) return;
  bool ertragswert = b->m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert;
  if (!pDX->m_bSaveAndValidate) {
    for (UINT id : {20610u, 20560u, 20627u, 20563u, 20612u, 20561u, 20565u, 20564u}) EnableFormItem(id, ertragswert);
    for (const auto& m : kArtMarken) ZeigeMarke(pDX, m.id, b->m_Grundstuecksart == m.art);
  }
  // With another valuation method the garage exchange is skipped in both directions, so showing or
  // saving the page does not touch those values through it.
  if (!ertragswert) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
  if (!haus) return;
  ExchangeGaragen2016(pDX, *haus);
}

void ORMIKBBW2a2016FormView::ExchangeS2(CDataExchange* pDX, ORMIKBBW2aDocument* doc) {
  Exchange2009S2(pDX, doc);
  ORMIKBBW2* b = doc->GetORMIKBBW2();
  if (!b) return;
  bool sachwert = b->m_Bewertungsverfahren == Bewertungsverfahren::Sachwert;
  if (!pDX->m_bSaveAndValidate)
    for (UINT id : {22350u, 20594u, 20595u, 20596u, 20597u, 20598u, 20599u, 20601u, 22521u, 20610u, 20611u, 20676u,
                    20670u, 20671u, 20672u, 20678u, 22520u, 20627u, 20628u, 20677u, 20673u, 20674u, 20675u, 20679u,
                    22522u, 20612u, 20613u, 11174u, 11179u})
      EnableFormItem(id, sachwert);
  if (!pDX->m_bSaveAndValidate) GaragenflaechenFreigeben(sachwert);
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
  if (!haus || !sachwert) return;
  ExchangeGanzzahlBetrag(pDX, 20594, haus->m_Sachwert2016Menge);
  static constexpr UINT paare[3][2] = {{20595, 20596}, {20597, 20598}, {20599, 20601}};
  for (int i = 0; i < 3; ++i) {
    // Both marks start from the record's bits and are then shown or overwritten by _TDX_Mark,
    // depending on the direction.
    bool ja = (haus->m_Sachwert2016JaNein[i] & JaNein::Ja) != 0, nein = (haus->m_Sachwert2016JaNein[i] & JaNein::Nein) != 0;
    _TDX_Mark(pDX, paare[i][0], ja);
    _TDX_Mark(pDX, paare[i][1], nein);
    // Written back only when both items of the pair are on the page. The sum keeps each mark as
    // its own bit, and neither mark gives 0.
    if (pDX->m_bSaveAndValidate && HasItem(paare[i][0]) && HasItem(paare[i][1]))
      haus->m_Sachwert2016JaNein[i] = (nein ? JaNein::Nein : 0) + (ja ? JaNein::Ja : 0);
  }
  _TDX_Integer(pDX, 20670, haus->m_HochgarageAngabe);
  _TDX_Integer(pDX, 20673, haus->m_NfzgarageAngabe);
  _TDX_Integer(pDX, 20671, haus->m_AnzahlHochgaragen);
  _TDX_Integer(pDX, 20674, haus->m_AnzahlNfzgaragen);
  _TDX_Integer(pDX, 20672, haus->m_BaujahrHochgarage);
  _TDX_Integer(pDX, 20675, haus->m_BaujahrNfzgarage);
  // The order follows the field's index and not the ids: index 1 is item 20678 and index 2 is
  // 20677. Sorting the list would swap two stored numbers.
  static constexpr UINT zahlen[4] = {20676, 20678, 20677, 20679};
  for (int i = 0; i < 4; ++i) _TDX_Integer(pDX, zahlen[i], haus->m_Sachwert2016Zahl[i]);
}

void ORMIKBBW2a2016FormView::OnRegelherstellungskosten() {
  // Brings what was typed into the record before the dialog works on it. Otherwise the
  // UpdateData(FALSE) at the end would put the old values back over the entries.
  UpdateData(TRUE);
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, GetBBW2aDocument()->m_nGebaeudeIndex);
  if (!haus) return;
  PtString layout = "*BBWRHK_2016.RRC";
  ORMIKRegelherstellungskosten2016Dialog dlg(b, haus.get(), this, layout);
  // Anything but OK ends here, with no recalculation and the modified flag as it was.
  if (dlg.DoModal() != IDOK) return;
  // Has to run before the page is filled again, so that the items show the new results.
  Berechnen();
  GetDocument()->SetModifiedFlag(TRUE);
  UpdateData(FALSE);
}
