/*
 * Moves the marks of the form to and from the feature words of one building, guided by the row
 * table from Zeilen. DoDataExchange handles the rows of the current page; a click goes from
 * OnCommand through Klick, which works out what to clear, to OnClickArtDerAusstattung, which
 * writes the word and has the costs recalculated. The commands for all rows write the words
 * directly and then refill the form. Derived views step in through the virtual methods Zeilen,
 * ZeigtZeile, ZeigeKopf, AlleZeilenWort and Ermittle.
 */
#include "esbbw2b2009/src/ORMIKBBW2b2009FormView.h"

#include <string>

#include "esbbw2b2009/src/ORMIKBBW2b2009Document.h"
#include "frame/GeholtesElement.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/CTMDIChildWnd.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2b2009FormView, ORMIKFormView)

BEGIN_MESSAGE_MAP(ORMIKBBW2b2009FormView, ORMIKFormView)
ON_MESSAGE(UserInput::WM_FIELDCHANGED, OnFieldChanged)
ON_COMMAND(22337, OnClickArtDerAusstattungGut)
ON_COMMAND(22338, OnClickArtDerAusstattungMittel)
ON_COMMAND(22339, OnClickArtDerAusstattungEinfach)
END_MESSAGE_MAP()

namespace {
constexpr UINT kToolbarId = 10031;
constexpr UINT kNotifyBerechnen = 0x0414;
}  // namespace

ORMIKBBW2b2009FormView::ORMIKBBW2b2009FormView(const char* layout)
    : ORMIKFormView(layout ? layout : "*AUSSTATTUNG_1.RRC") {}

ORMIKBBW2b2009FormView::~ORMIKBBW2b2009FormView() = default;

ORMIKBBW2b2009Document* ORMIKBBW2b2009FormView::GetBBW2bDocument() const {
  return dynamic_cast<ORMIKBBW2b2009Document*>(GetDocument());
}

// A result other than null implies that the document exists too; callers rely on this and use the
// document without a test of their own.
ORMIKBBW2* ORMIKBBW2b2009FormView::GetBBW2() const {
  ORMIKBBW2b2009Document* doc = GetBBW2bDocument();
  return doc ? doc->GetORMIKBBW2() : nullptr;
}

void ORMIKBBW2b2009FormView::UpdateToolbar() {
  auto* frame = dynamic_cast<CTMDIChildWnd*>(GetParentFrame());
  if (!frame || !GetBBW2bDocument()) return;
  if (CControlBar* bar = frame->GetControlBar(kToolbarId)) bar->UpdateData(FALSE);
}

void ORMIKBBW2b2009FormView::InitFormularInfo() { SetFormularInfo({10902, 10903}, 1); }

void ORMIKBBW2b2009FormView::OnInitialUpdate() {
  ORMIKBBW2b2009Document* doc = GetBBW2bDocument();
  if (ORMIKBBW2* b = GetBBW2()) {
    {
      // The costs are brought up to the document's Stichtag before the form starts; a position
      // without a building is passed over.
      GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
      if (haus) haus->ErmittleRegelherstellungskosten(doc->m_Stamm.m_Stichtag);
    }
    CString titel("Anlage Ausstattungsbogen - ");
    titel += b->m_Ort.c_str();
    titel += ", ";
    titel += b->m_Strasse.c_str();
    titel += " ";
    titel += b->m_Hausnummer.c_str();
    // Position 0 adds nothing to the title, position 2 adds " - Nr. 2".
    if (doc->m_nGebaeudeIndex > 0) titel += (" - Nr. " + std::to_string(doc->m_nGebaeudeIndex)).c_str();
    doc->SetTitle(titel);
  }
  CTSteuerAccelFormView::OnInitialUpdate();
}

void ORMIKBBW2b2009FormView::DoDataExchange(CDataExchange* pDX) {
  UpdateToolbar();
  if (ORMIKBBW2b2009Document* doc = GetBBW2bDocument()) {
    // Each page exchanges the rows that stand on it; the 2009 form has two.
    if (doc->m_AktSeite >= 1) ExchangeSeite(pDX, doc, doc->m_AktSeite);
  }
  CTSteuerFormView::DoDataExchange(pDX);
}

void ORMIKBBW2b2009FormView::ZeigeKopf(CDataExchange* pDX, ORMIKBBW2b2009Document* doc, int seite) {
  ORMIKBBW2* b = doc->GetORMIKBBW2();
  // The address belongs to page 1, while the position is put on whichever page is shown, provided
  // it is not 0.
  if (seite == 1) {
    CString adresse(b->m_Ort.str());
    adresse += CString(", ") + b->m_Strasse.c_str() + " " + b->m_Hausnummer.c_str();
    _TDX_Text(pDX, 10150, adresse);
  }
  if (doc->m_nGebaeudeIndex != 0) {
    int32_t position = doc->m_nGebaeudeIndex;
    _TDX_Integer(pDX, 19762, position);
  }
}

void ORMIKBBW2b2009FormView::Ermittle(ORMIKGebaeude& haus, const PtDate& stichtag) {
  haus.ErmittleRegelherstellungskosten(stichtag);
}

void ORMIKBBW2b2009FormView::ExchangeSeite(CDataExchange* pDX, ORMIKBBW2b2009Document* doc, int seite) {
  ORMIKBBW2* b = doc->GetORMIKBBW2();
  if (!b) return;
  // The heading is filled in but not read back, so saving a page cannot change the address or the
  // position.
  if (!pDX->m_bSaveAndValidate) ZeigeKopf(pDX, doc, seite);
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
  if (!haus) return;
  for (const Ausstattungszeile& z : Zeilen()) {
    if (!ZeigtZeile(z, seite, *haus)) continue;
    // A reference into the building, so the assignment at the end of the row changes the record
    // itself.
    uint32_t& wort = haus->m_ArtDerAusstattung[z.m_Wort];
    uint32_t neu = 0;
    bool alleDa = true;
    // Stops at the first 0, so a row's items must fill the array from the front without gaps.
    for (int i = 0; i < Ausstattungszeile::kMarken && z.m_Marken[static_cast<size_t>(i)]; ++i) {
      UINT id = z.m_Marken[static_cast<size_t>(i)];
      uint32_t bit = z.m_Bits[static_cast<size_t>(i)];
      // When the form is filled, a word of 0x10 sets Mittel and leaves the row's other marks
      // empty; when it is saved, the marks found set are collected in neu.
      bool mark = (wort & bit) != 0;
      _TDX_Mark(pDX, id, mark);
      // One item missing from the page is enough to keep the old word on saving; otherwise a mark
      // that could not be read would count as taken away.
      alleDa = alleDa && HasItem(id);
      if (mark) neu |= bit;
    }
    // The word holds what the marks show; bits the form has no mark for are dropped.
    if (pDX->m_bSaveAndValidate && alleDa) wort = neu;
  }
}

// The test for 0 keeps the unused places of a row from matching an id of 0.
const Ausstattungszeile* ORMIKBBW2b2009FormView::ZeileMit(UINT id) const {
  for (const Ausstattungszeile& z : Zeilen())
    for (UINT m : z.m_Marken)
      if (m && m == id) return &z;
  return nullptr;
}

BOOL ORMIKBBW2b2009FormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT code = HIWORD(wParam), id = LOWORD(wParam);
  if (code == EN_CHANGE) {
    if (ORMIKBBW2b2009Document* doc = GetBBW2bDocument()) doc->UserModified(1);
  } else if (code == kNotifyBerechnen) {
    // Berechnen covers the whole property, not just the building shown; the document is there
    // because GetBBW2 found a property.
    if (ORMIKBBW2* b = GetBBW2()) b->Berechnen(GetBBW2bDocument()->m_Stamm.m_Stichtag);
  }
  BOOL result = CTSteuerFormView::OnCommand(wParam, lParam);
  // BN_CLICKED is 0, the code menu commands carry as well, so HasItem keeps out ids that are no
  // item of the form. The base class has handled the command by then.
  if (code == BN_CLICKED && HasItem(id)) Klick(id);
  return result;
}

void ORMIKBBW2b2009FormView::Klick(UINT id) {
  const Ausstattungszeile* z = ZeileMit(id);
  if (!z) return;
  // Example from the 2009 table: a click on 22377, Mittel of row 1, gives the value 0x10 and the
  // index 0, and clears 22375 and 22379 as well as 22395, 22397 and 22399 of the alternative row
  // 2.
  std::vector<unsigned> clear;
  unsigned short value = 0;
  for (size_t i = 0; i < z->m_Marken.size(); ++i) {
    if (!z->m_Marken[i]) continue;
    // The narrowing to 16 bits loses nothing, as the largest standard is 0x100.
    if (z->m_Marken[i] == id) value = static_cast<unsigned short>(z->m_Bits[i]);
    else clear.push_back(z->m_Marken[i]);
  }
  for (const Ausstattungszeile& other : Zeilen())
    if (other.m_Zeile == z->m_Alternative)
      for (UINT m : other.m_Marken)
        if (m) clear.push_back(m);
  // The row number less 1 serves as index into Zeilen, so a table must list its rows in order from
  // 1 without gaps.
  OnClickArtDerAusstattung(static_cast<int>(id), clear, z->m_Zeile - 1, value);
}

// The clicked row's word is written before the costs are recalculated, so the costs never lag a click; the
// alternative row's word is cleared with its marks.
void ORMIKBBW2b2009FormView::OnClickArtDerAusstattung(int clicked, std::vector<unsigned> clear, int row,
                                                      unsigned short value) {
  // The mark may have been set or taken away by the click. Taken away, the row's word becomes 0
  // and the word of the alternative row is left as it is.
  bool gesetzt = GetXItemMark(static_cast<UINT>(clicked)) != FALSE;
  for (unsigned id : clear) SetXItemMark(id, FALSE);
  ORMIKBBW2b2009Document* doc = GetBBW2bDocument();
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
  if (!haus) return;
  const std::vector<Ausstattungszeile>& zeilen = Zeilen();
  // A row outside the table writes no word, but the recalculation below still follows.
  if (row >= 0 && row < static_cast<int>(zeilen.size())) {
    const Ausstattungszeile& z = zeilen[static_cast<size_t>(row)];
    haus->m_ArtDerAusstattung[z.m_Wort] = gesetzt ? value : 0;
    if (gesetzt)
      for (const Ausstattungszeile& other : zeilen)
        if (other.m_Zeile == z.m_Alternative) haus->m_ArtDerAusstattung[other.m_Wort] = 0;
  }
  // Ermittle is virtual, so a derived view puts its own cost calculation here.
  if (b->m_Bewertungsverfahren & Bewertungsverfahren::Sachwert) Ermittle(*haus, doc->m_Stamm.m_Stichtag);
}

void ORMIKBBW2b2009FormView::OnClickArtDerAusstattungGlobal(unsigned long value) { SetzeAlleZeilen(value); }

void ORMIKBBW2b2009FormView::SetzeAlleZeilen(unsigned long value) {
  ORMIKBBW2b2009Document* doc = GetBBW2bDocument();
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  {
    GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
    if (!haus) return;
    // Covers the rows of both pages, not just the one shown. With Gut in the 2009 table, row 1
    // gets 0 and rows 2 to 11 get 0x1, so the two alternatives are not set together.
    for (const Ausstattungszeile& z : Zeilen()) haus->m_ArtDerAusstattung[z.m_Wort] = AlleZeilenWort(z, *haus, value);
  }
  doc->UserModified(1);
  // Comes after the block so that haus is gone by now: UpdateData runs DoDataExchange, which
  // fetches the same building again and shows the new words.
  UpdateData(FALSE);
}

void ORMIKBBW2b2009FormView::OnUpdate(CView* sender, LPARAM hint, CObject* pHint) {
  auto* msg = dynamic_cast<CTDocMsg*>(pHint);
  ORMIKBBW2b2009Document* doc = GetBBW2bDocument();
  if (hint && msg && doc) {
    bool seite1 = doc->m_AktSeite == 1;
    // Tells a CTMsgContextDataExchange from other document messages. With events 3 and 13 such a
    // message ends here, while others go on to CView::OnUpdate.
    bool austausch = dynamic_cast<CTMsgContextDataExchange*>(pHint) != nullptr;
    // Event 3 refills the form on page 1 alone, before it is decided whether the message goes on.
    if (msg->m_nEvent == 3) {
      if (seite1) UpdateData(FALSE);
      if (austausch) return;
    } else if (msg->m_nEvent == 13) {
      // Event 15 with flag 1 refills page 1 and ends here; on another page it reaches
      // CView::OnUpdate like any other message.
      if (austausch) return;
    } else if (msg->m_nEvent == 15 && msg->m_nFlag == 1 && seite1) {
      UpdateData(FALSE);
      return;
    }
  }
  CView::OnUpdate(sender, hint, pHint);
}
