/*
 * Moves data between the 2016 form pages and the property with its first building. DoDataExchange
 * runs the base exchange first and then adds what is special to 2016, depending on the active page
 * and the valuation method. ExchangeS32009 handles the Sachwert fields, and the two dialog methods
 * open the 2016 variants of the selection dialogs.
 */
#include "esbbw2/src/ORMIKBBW22016FormView.h"

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "frame/GeholtesElement.h"
#include "frame/grundbesitz/Garagen2016.h"
#include "frame/grundbesitz/Modernisierungspunkte.h"
#include "kvdoc/TDX.h"
#include "esbbw2/src/ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog.h"
#include "frame/grundbesitz/ORMIKRegelherstellungskosten2016Dialog.h"
#include "records/ORMIKBBW2.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"

IMPLEMENT_DYNCREATE(ORMIKBBW22016FormView, ORMIKBBW2FormView)

BEGIN_MESSAGE_MAP(ORMIKBBW22016FormView, ORMIKBBW2FormView)
END_MESSAGE_MAP()

ORMIKBBW22016FormView::ORMIKBBW22016FormView(const char* layout)
    : ORMIKBBW2FormView(layout ? layout : "*GRUND16_1.RRC") {}

ORMIKBBW22016FormView::~ORMIKBBW22016FormView() = default;

// The lookup is the shared global function, here fed with the 2016 table of points.
int ORMIKBBW22016FormView::GetModernisierungpunkte(int bit) {
  return ::GetModernisierungpunkte(Modernisierungspunkte2016, bit);
}

// The layout is the one the view was built with: the 2016 form has no older law to choose from.
void ORMIKBBW22016FormView::OnInitialUpdate() { InitialUpdate(); }

void ORMIKBBW22016FormView::DoDataExchange(CDataExchange* pDX) {
  ORMIKBBW2FormView::DoDataExchange(pDX);
  ORMIKBBW2Document* doc = GetBBW2Document();
  ORMIKBBW2* b = GetBBW2();
  if (!doc || !b) return;
  bool ertragswert = b->m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert;
  // The garage rows are exchanged only for the Ertragswert method, so under another method their
  // stored values stay untouched.
  if (doc->m_AktSeite == 2 && ertragswert) {
    // The usual rents and the counts of the Tiefgarage, Carport and Garage rows of the 2016 form.
    GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, 0);
    if (haus) {
      ExchangeGaragen2016(pDX, *haus);
      // The recalculation comes after the exchange so that it works with the rents and counts just
      // entered.
      if (pDX->m_bSaveAndValidate) Berechnen();
    }
  }
  // What follows only sets marks and enables items, which has no meaning while storing.
  if (pDX->m_bSaveAndValidate) return;
  if (doc->m_AktSeite == 1) {
    // Codes 9, 16 and 17 each have their own mark: with code 16 only 22292 is set.
    ZeigeMarke(pDX, 22291, b->m_Grundstuecksart == 9);
    ZeigeMarke(pDX, 22292, b->m_Grundstuecksart == 16);
    ZeigeMarke(pDX, 22293, b->m_Grundstuecksart == 17);
  } else if (doc->m_AktSeite == 2) {
    // These items are open only under the Ertragswert method. HasItem skips an id the current
    // layout does not contain.
    for (UINT id : {22521u, 20610u, 20560u, 20562u, 22520u, 20627u, 20563u, 20557u, 20558u, 20612u, 20561u, 20559u,
                    22522u, 20565u, 20564u, 20566u})
      if (HasItem(id)) EnableFormItem(id, ertragswert);
  }
}

INT_PTR ORMIKBBW22016FormView::GebaeudeklasseDialog(ORMIKBBW2& bbw2, PtString& layout) {
  ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog dlg(&bbw2, 0, this, layout);
  return dlg.DoModal();
}

INT_PTR ORMIKBBW22016FormView::RegelherstellungskostenDialog(ORMIKBBW2& bbw2, ORMIKGebaeude& haus) {
  PtString layout = "*BBWRHK_2016.RRC";
  ORMIKRegelherstellungskosten2016Dialog dlg(&bbw2, &haus, this, layout);
  return dlg.DoModal();
}

// Enabling happens on loading only, while the values are exchanged in both directions but only
// under the Sachwert method. Under another method the building's Sachwert fields are therefore
// neither shown nor overwritten. The closing SachwertSchluss runs in either case and gets the
// flag.
void ORMIKBBW22016FormView::ExchangeS32009(CDataExchange* pDX, ORMIKBBW2Document* doc) {
  ORMIKBBW2& b = *doc->GetORMIKBBW2();
  bool laden = !pDX->m_bSaveAndValidate;
  bool sachwert = b.m_Bewertungsverfahren == Bewertungsverfahren::Sachwert;
  ExchangeErtragswertSonstigeAngaben(pDX, doc);
  if (laden) {
    for (UINT id : {22370u, 20594u, 20595u, 20596u, 20597u, 20598u, 20599u, 20601u, 22521u, 20610u, 20611u, 20676u,
                    20670u, 20671u, 20672u, 20678u, 22520u, 20627u, 20628u, 20677u, 20673u, 20674u, 20675u, 20679u,
                    22522u, 20612u, 20613u, 20588u, 11174u, 11179u})
      if (HasItem(id)) EnableFormItem(id, sachwert);
    GaragenflaechenFreigeben(sachwert);
    SachwertzeilenFreigeben(7, sachwert);
  }
  Hauptgebaeude haus(b.m_setGebaeude, 0, doc->GetProjectBase());
  Vorbereiten(haus);
  if (sachwert) {
    ExchangeGanzzahlBetrag(pDX, 22370, haus->m_Bruttogrundflaeche);
    ExchangeGanzzahlBetrag(pDX, 20594, haus->m_Sachwert2016Menge);
    // Each pair of marks shares one element of m_Sachwert2016JaNein and uses the bits 0 and 4:
    // 20597 and 20598 belong to element 1.
    static constexpr UINT paare[3][2] = {{20595, 20596}, {20597, 20598}, {20599, 20601}};
    static constexpr int bits[2] = {0, 4};
    for (int i = 0; i < 3; ++i) ExchangeBits(pDX, paare[i], bits, 2, haus->m_Sachwert2016JaNein[i]);
    ZeigeGebaeudeklasse(pDX, *haus, true);
    Sachwertzeilen(pDX, haus, 7);
    ExchangeGaragen(pDX, *haus);
    _TDX_Long(pDX, 20670, haus->m_HochgarageAngabe);
    _TDX_Long(pDX, 20673, haus->m_NfzgarageAngabe);
    _TDX_Long(pDX, 20671, haus->m_AnzahlHochgaragen);
    _TDX_Long(pDX, 20674, haus->m_AnzahlNfzgaragen);
    _TDX_Long(pDX, 20672, haus->m_BaujahrHochgarage);
    _TDX_Long(pDX, 20675, haus->m_BaujahrNfzgarage);
    // The ids follow the order of the array elements, not their numbers: 20678 is element 1 and
    // 20677 element 2. Sorting them would swap two stored values.
    static constexpr UINT zahlen[4] = {20676, 20678, 20677, 20679};  // m_Sachwert2016Zahl 1, 2, 3, 4
    for (int i = 0; i < 4; ++i) _TDX_Long(pDX, zahlen[i], haus->m_Sachwert2016Zahl[i]);
    // This comes after the last field exchange, so the building already carries the values
    // entered.
    Behalten(pDX, haus, b);
  }
  // Page 3 of 2016 does not recalculate on storing.
  SachwertSchluss(pDX, b, *haus, sachwert);
}
