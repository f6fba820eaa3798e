/*
 * Shows and stores the sheet of one further building of a property, on the form that was in law on
 * the valuation date. OnInitialUpdate picks the layout from GetRecht(); DoDataExchange then picks
 * one exchange routine by the same law and by the document's current page. A routine takes the
 * property from the document, holds the building at m_nGebaeudeIndex and moves values between form
 * items and records, in the direction given by m_bSaveAndValidate. Saving page 1 of the forms from
 * 2007 on ends with a recalculation, after the typed values are in the records.
 */
#include "esbbw2a/src/ORMIKBBW2aFormView.h"

#include <string>

#include "esbbw2a/src/ORMIKBBW2aDocument.h"
#include "frame/grundbesitz/BBW2ItemIds.h"
#include "frame/ExchangeJaNein.h"
#include "frame/grundbesitz/Gebaeudearten2009.h"
#include "frame/GeholtesElement.h"
#include "frame/grundbesitz/Grundstueckstitel.h"
#include "frame/grundbesitz/Modernisierungspunkte.h"
#include "frame/ORMIKApp.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/CTMDIChildWnd.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "kvmaster/MandantenProjektVj.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGebaeudeSonderfall.h"
#include "records/ORMIKRaum.h"
#include "records/Rechtsstand.h"

// The menu dispatch and the print registry name this view by its runtime class, so the constructor
// must stay callable without arguments.
IMPLEMENT_DYNCREATE(ORMIKBBW2aFormView, ORMIKGrundstueckFormView)

BEGIN_MESSAGE_MAP(ORMIKBBW2aFormView, ORMIKGrundstueckFormView)
ON_MESSAGE(UserInput::WM_FIELDCHANGED, OnFieldChanged)
ON_COMMAND(10521, Init)
ON_COMMAND(11170, OnAbschlussBau)
ON_COMMAND(11174, OnRegelherstellungskosten)
ON_COMMAND(11179, OnRegelherstellungskosten)
END_MESSAGE_MAP()

using namespace BBW2ItemIds;

namespace {
constexpr UINT kToolbarId = 10031;
// The kinds of property whose building class the form asks for.
constexpr uint32_t kGebaeudeklasseArten[] = {5, 7, 32};
// Runs parallel to kModernisierungBits: the item at position i belongs to the bit at position i,
// so 23322 stands for bit 2, the value 4. Change both arrays together.
constexpr UINT kModernisierung[9] = {23320, 23321, 23322, 23323, 23324, 23325, 23326, 23327, 23328};
constexpr int kModernisierungBits[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

bool IstGebaeudeklasseArt(uint32_t art) {
  for (uint32_t a : kGebaeudeklasseArten)
    if (a == art) return true;
  return false;
}

// The rows of the rent-row table on a page of the forms from 2009, enabled for the method, emptied otherwise.
void SchalteMietzeilen(CNFormBase& form, int rows, bool an) {
  // Rows count from 1. An id of 0 marks a column this row does not have. Emptying touches the text
  // on the form alone; the rent rows in the record keep their values.
  for (int row = 1; row <= rows; ++row)
    for (UINT id : MietzeileIds(row)) {
      if (!id) continue;
      form.EnableFormItem(id, an);
      if (!an) form.SetXItemText(id, "");
    }
}
}  // namespace

// The layout given here is provisional: OnInitialUpdate replaces it once the document and its
// valuation date are at hand.
ORMIKBBW2aFormView::ORMIKBBW2aFormView(const char* layout)
    : ORMIKGrundstueckFormView(layout ? layout : "*BBW2aE_1.RRC") {}

ORMIKBBW2aFormView::~ORMIKBBW2aFormView() = default;

// Null without a document or with one of another type; the accessors below pass that on as a null
// property or an empty date.
ORMIKBBW2aDocument* ORMIKBBW2aFormView::GetBBW2aDocument() const {
  return dynamic_cast<ORMIKBBW2aDocument*>(GetDocument());
}

ORMIKBBW2* ORMIKBBW2aFormView::GetBBW2() const {
  ORMIKBBW2aDocument* doc = GetBBW2aDocument();
  return doc ? doc->GetORMIKBBW2() : nullptr;
}

const PtDate& ORMIKBBW2aFormView::Stichtag() const {
  // Static because the method returns a reference, which must outlive the call when there is no
  // document.
  static const PtDate leer;
  ORMIKBBW2aDocument* doc = GetBBW2aDocument();
  return doc ? doc->m_Stamm.m_Stichtag : leer;
}

// Virtual, like Untertypname, so that the 2016 view can put its own building types into the same
// exchange routines.
const char* ORMIKBBW2aFormView::Gebaeudeartname(uint32_t art) const { return Gebaeudeart2009(art).m_Gebaeudeart; }

const char* ORMIKBBW2aFormView::Untertypname(const ORMIKGebaeude& haus, uint32_t grundstuecksart) const {
  return Unterart(haus, grundstuecksart);
}

void ORMIKBBW2aFormView::BerechneDatensatz() {
  // Recalculates the whole property, not just the building on this sheet.
  if (ORMIKBBW2* b = GetBBW2()) b->Berechnen(Stichtag());
}

ORMIKBBW2aFormView::Recht ORMIKBBW2aFormView::GetRecht() const { return RechtAm(Stichtag(), GetORMIKApp()); }

// The empty date takes the layout of the routines it is exchanged with, those from 2009.
const char* ORMIKBBW2aFormView::LayoutFuer(Recht recht) {
  switch (recht) {
    case Recht::Ab2012:
      return "*EINLAGEBLATT12_1.RRC";
    case Recht::Ab2009:
      return "*EINLAGEBLATT_1.RRC";
    case Recht::Ab2007:
      return "*BBW2aN_1.RRC";
    case Recht::AltD:
      return "*BBW2aD_1.RRC";
    // AltE shares the return below the switch, which also serves a value that none of the cases
    // names.
    case Recht::AltE:
      break;
  }
  return "*BBW2aE_1.RRC";
}

CString ORMIKBBW2aFormView::Fenstertitel(const ORMIKBBW2& b, int gebaeude) {
  // For building 2 the title ends in " Nr. 2"; the number is the position in the property's set of
  // buildings, where further buildings start at 1.
  CString titel = Titel("Grundstück Einlageblatt - ", b, false);
  titel += " Nr. ";
  titel += std::to_string(gebaeude).c_str();
  return titel;
}

void ORMIKBBW2aFormView::OnInitialUpdate() {
  // The layout has to be set before the base class's initial update at the end of this method.
  SetLayoutName(LayoutFuer(GetRecht()));
  ORMIKBBW2aDocument* doc = GetBBW2aDocument();
  // A property can only have come from the document, so doc needs no check of its own inside this
  // block.
  if (ORMIKBBW2* b = GetBBW2()) {
    {
      // The inner braces let go of the building before the title is set. A position without a
      // building skips the cost calculation, but the window still gets its title.
      GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
      if (haus) haus->ErmittleRegelherstellungskosten(Stichtag());
    }
    doc->SetTitle(Fenstertitel(*b, doc->m_nGebaeudeIndex));
  }
  // Names CTSteuerAccelFormView directly, so an override in the immediate base
  // ORMIKGrundstueckFormView would not run.
  CTSteuerAccelFormView::OnInitialUpdate();
}

void ORMIKBBW2aFormView::InitFormularInfo() {
  // 10902 and 10903 are the commands the document handles as page 1 and page 2.
  if (IstRechtAb(Stichtag(), DatumAb2007)) SetFormularInfo({10902, 10903}, 1);
}

void ORMIKBBW2aFormView::UpdateToolbar() {
  auto* frame = dynamic_cast<CTMDIChildWnd*>(GetParentFrame());
  if (!frame || !GetBBW2aDocument()) return;
  if (CControlBar* bar = frame->GetControlBar(kToolbarId)) bar->UpdateData(FALSE);
}

void ORMIKBBW2aFormView::DoDataExchange(CDataExchange* pDX) {
  UpdateToolbar();
  // Comes ahead of the page routines, whose table rows go through ElementAufAbruf and Behalten.
  BeginneAufAbruf();
  if (ORMIKBBW2aDocument* doc = GetBBW2aDocument()) {
    Recht recht = GetRecht();
    // At most one page is exchanged per call. With any other page number just the base class's
    // exchange below runs.
    bool seite1 = doc->m_AktSeite == 1, seite2 = doc->m_AktSeite == 2;
    // The forms of 2009 and 2012 share their routines; the one difference, the item 22260, is
    // settled inside Exchange2009. The last branch serves both old layouts, AltD and AltE.
    if (recht == Recht::Ab2009 || recht == Recht::Ab2012) {
      if (seite1) Exchange2009(pDX, doc);
      if (seite2) Exchange2009S2(pDX, doc);
    } else if (recht == Recht::Ab2007) {
      if (seite1) Exchange2007(pDX, doc);
      if (seite2) Exchange2007S2(pDX, doc);
    } else {
      if (seite1) ExchangeS1(pDX, doc);
      if (seite2) ExchangeS2(pDX, doc);
    }
  }
  CTSteuerFormView::DoDataExchange(pDX);
}

void ORMIKBBW2aFormView::OnUpdate(CView* sender, LPARAM hint, CObject* pHint) {
  auto* msg = dynamic_cast<CTDocMsg*>(pHint);
  ORMIKBBW2aDocument* doc = GetBBW2aDocument();
  // The document sends event 15 after its building class dialog. Page 1 is then reloaded from the
  // records, which overwrites what stands on the form; the document therefore saves its views
  // before it opens the dialog. On another page the message takes the general route below.
  if (hint && msg && doc && msg->m_nEvent == 15 && msg->m_nFlag == 1 && doc->m_AktSeite == 1) {
    UpdateData(FALSE);
    return;
  }
  FolgeDokumentmeldungMitProjektVj(sender, hint, pHint, doc);
}

void ORMIKBBW2aFormView::ExchangeS1Finanzamt(CDataExchange* pDX, ORMIKBBW2aDocument* doc) {
  if (pDX && doc) ExchangeProjektVj(pDX, doc);
}

void ORMIKBBW2aFormView::ZeigeKopf(CDataExchange* pDX, ORMIKBBW2aDocument* doc) {
  if (pDX->m_bSaveAndValidate) return;
  ZeigeText(pDX, 16210, doc->m_Aktenzeichen);
  ZeigeText(pDX, 10091, doc->m_Finanzamt);
  int32_t position = doc->m_nGebaeudeIndex;
  _TDX_Integer(pDX, 19762, position);  // shown; what is typed there is not kept
}

// Lends each table row a record and lets the caller's function exchange it. Form rows count from 1
// and the set from 0, so 8 rows cover the positions 0 to 7. Behalten follows the exchange because
// it has to see the row with its new values. The view must have its document here, as it does
// inside DoDataExchange.
template <class Zeilen>
void ORMIKBBW2aFormView::ExchangeRaeume(CDataExchange* pDX, ORMIKGebaeude& haus, int rows, Zeilen ids) {
  PtBase* base = GetBBW2aDocument()->GetProjectBase();
  for (int row = 1; row <= rows; ++row) {
    ElementAufAbruf<ORMIKRaum> raum(haus.m_setRaum, row - 1, base);
    ids(row, *raum);
    Behalten(pDX, raum, haus);
  }
}

// Works like ExchangeRaeume, with the building's special cases in place of its rent rows.
void ORMIKBBW2aFormView::ExchangeSonderfaelle(CDataExchange* pDX, ORMIKGebaeude& haus, int rows) {
  PtBase* base = GetBBW2aDocument()->GetProjectBase();
  for (int row = 1; row <= rows; ++row) {
    ElementAufAbruf<ORMIKGebaeudeSonderfall> fall(haus.m_setSonderfall, row - 1, base);
    ExchangeSonderfall(pDX, SonderfallzeileIds(row).data(), *fall);
    Behalten(pDX, fall, haus);
  }
}

// --- the old form

void ORMIKBBW2aFormView::ExchangeS1(CDataExchange* pDX, ORMIKBBW2aDocument* doc) {
  ORMIKBBW2* b = doc->GetORMIKBBW2();
  if (!b) return;
  // The header comes before the building is fetched, so it is shown even when the position holds
  // no building.
  ZeigeKopf(pDX, doc);
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
  if (!haus) return;
  _TDX_Integer(pDX, 22990, haus->m_Seite2Zahl);
  _TDX_Datum(pDX, 22260, haus->m_Bezugsfertigkeit);
  _TDX_Datum(pDX, 22340, haus->m_DatumAbschlussBau);
  _TDX_Datum(pDX, 22345, haus->m_Datum2);
  _TDX_Datum(pDX, 22347, haus->m_Datum3);
  _TDX_Long(pDX, 22350, haus->m_Bruttogrundflaeche);
  _TDX_Long(pDX, 22355, haus->m_FlaecheAngabe);
  if (!pDX->m_bSaveAndValidate) _TDX_Long(pDX, 22360, haus->m_Flaechensumme);  // the calculation's sum
  _TDX_Betrag(pDX, 18190, haus->m_Seite2Betrag);
  // These two numbers belong to the property, so all its buildings share them. The form of 2007
  // uses the same item ids for the building's own garage and carport entries.
  _TDX_Integer(pDX, 22521, b->m_ZahlangabeAlt1);
  _TDX_Integer(pDX, 22522, b->m_ZahlangabeAlt2);
  ExchangeRaeume(pDX, *haus, AltzeilenAnzahl,
                 [&](int row, ORMIKRaum& raum) { ExchangeS2Raum(pDX, AltzeileIds(row).data(), raum, true); });
  ZeigeErgebnis(pDX, 22644, *haus, haus->m_Mietsumme[0]);
  ZeigeErgebnis(pDX, 22646, *haus, haus->m_Mietsumme[1]);
  ZeigeErgebnis(pDX, 22648, *haus, haus->m_Mietsumme[2]);
  _TDX_Betrag(pDX, 20608, haus->m_RegelherstellungskostenEingabe);
}

void ORMIKBBW2aFormView::ExchangeS2(CDataExchange* pDX, ORMIKBBW2aDocument* doc) {
  ORMIKBBW2* b = doc->GetORMIKBBW2();
  if (!b) return;
  if (!pDX->m_bSaveAndValidate) ShowFormularHeader(doc);
  // Both amounts are the property's and are exchanged before the building is looked up, so they do
  // not depend on it.
  _TDX_Betrag(pDX, 22265, b->m_Erbbauzins);
  _TDX_Betrag(pDX, 22277, b->m_Seite3Betrag);
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
  if (!haus) return;
  ExchangeRaeume(pDX, *haus, Seite3MietzeilenAnzahl, [&](int row, ORMIKRaum& raum) {
    // This page fills the rent parts 1 and 2 of a row; the row routine of the 2007 form works on
    // part 0 of the same record.
    ExchangeMietermittlung(pDX, Seite3MietteilIds(row, 1).data(), raum.m_objMietermittlung[1]);
    ExchangeMietermittlung(pDX, Seite3MietteilIds(row, 2).data(), raum.m_objMietermittlung[2]);
  });
  ExchangeMarke(pDX, 22523, haus->m_Seite3Marke[0]);
  ExchangeMarke(pDX, 22524, haus->m_Seite3Marke[1]);
  // The ids are listed in the order of m_Seite3Summe and have a gap in the middle: 22791 shows sum
  // 2 and 22921 shows sum 3.
  static constexpr UINT summen[6] = {22787, 22789, 22791, 22921, 22923, 22925};
  for (int i = 0; i < 6; ++i) ZeigeErgebnis(pDX, summen[i], *haus, haus->m_Seite3Summe[i]);
  ExchangeSonderfaelle(pDX, *haus, 7);
}

// --- the form of 2007 and 2008

// A row with a rent per m² has its usual rent computed (area times rate): then it is shown, not typed.
void ORMIKBBW2aFormView::UeblicheMieteFreigeben(CDataExchange* pDX, UINT id, const ORMIKRaum& raum) {
  // Runs on loading, after the row's values are exchanged. A rate of exactly 0 leaves the rent
  // open for typing; any other rate locks it. An id of 0 or an item missing from the layout is
  // passed over.
  if (!pDX->m_bSaveAndValidate && id && HasItem(id))
    EnableFormItem(id, raum.m_objMietermittlung[0].m_AngabeBetrag == 0.0);
}

void ORMIKBBW2aFormView::ExchangeS2Raum2007(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum) {
  _TDX_Text(pDX, ids[k2007Angabe1Text], raum.m_Angabe1Text);
  // Brings the mark to 0 or 1 before the exchange, so a stored value such as 2 goes back into the
  // record as 1, on loading too.
  unsigned short eigen = raum.m_Eigengewerblich != 0;
  TDX_CheckWithNumber(pDX, ids[k2007Eigengewerblich], eigen);
  raum.m_Eigengewerblich = eigen;
  _TDX_Long(pDX, ids[k2007AngabeZahl], raum.m_AngabeZahl);
  _TDX_Text(pDX, ids[k2007Angabe2Text], raum.m_Angabe2Text);
  ORMIKMietermittlung& teil = raum.m_objMietermittlung[0];
  _TDX_Betrag(pDX, ids[k2007AngabeBetrag], teil.m_AngabeBetrag);
  _TDX_Betrag(pDX, ids[k2007UeblicheMiete], teil.m_UeblicheMiete);
  UeblicheMieteFreigeben(pDX, ids[k2007UeblicheMiete], raum);
  _TDX_Text(pDX, ids[k2007AngabeText], teil.m_AngabeText);
  _TDX_Betrag(pDX, ids[k2007VereinbarteMiete], teil.m_VereinbarteMiete);
  _TDX_Text(pDX, ids[k2007LageplanNr], raum.m_LageplanNr);
}

void ORMIKBBW2aFormView::Exchange2007(CDataExchange* pDX, ORMIKBBW2aDocument* doc) {
  ORMIKBBW2* b = doc->GetORMIKBBW2();
  if (!b) return;
  ZeigeKopf(pDX, doc);
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
  if (!haus) return;
  _TDX_Integer(pDX, 22990, haus->m_Seite2Zahl);
  _TDX_Datum(pDX, 22260, haus->m_Bezugsfertigkeit);
  _TDX_Datum(pDX, 22340, haus->m_DatumAbschlussBau);
  ExchangeGanzzahlBetrag(pDX, 22350, haus->m_Bruttogrundflaeche);
  // On this form 22521 and 22522 write to the building, not to the property as on the old form.
  _TDX_Integer(pDX, 22521, haus->m_GarageAngabe);
  _TDX_Integer(pDX, 22522, haus->m_CarportAngabe);
  ExchangeMarke(pDX, 20568, haus->m_MietMarke);
  ExchangeMarke(pDX, 20570, haus->m_Untermietverhaeltnis);
  _TDX_Betrag(pDX, 20560, haus->m_GaragenmieteUeblich);
  _TDX_Betrag(pDX, 20562, haus->m_GaragenmieteVereinbart);
  _TDX_Betrag(pDX, 20564, haus->m_StellplatzmieteUeblich);
  _TDX_Betrag(pDX, 20566, haus->m_StellplatzmieteVereinbart);
  ExchangeRaeume(pDX, *haus, Zeilen2007Anzahl, [&](int row, ORMIKRaum& raum) {
    // The Ausstattung marks of rows 2 to 8 are written by their clicks; loading shows them as row 1's.
    if (row <= 8) {
      // A row's three marks lie four bits apart in one field: bits 0, 4 and 8, so the values 1, 16
      // and 256. Rows after the eighth have no such marks.
      const UINT marken[3] = {AusstattungId(row, 0), AusstattungId(row, 1), AusstattungId(row, 2)};
      static constexpr int bits[3] = {0, 4, 8};
      ExchangeBits(pDX, marken, bits, 3, raum.m_ArtDerAusstattung);
    }
    ExchangeS2Raum2007(pDX, Zeile2007Ids(row).data(), raum);
  });
  ZeigeErgebnis(pDX, 22646, *haus, haus->m_Mietsumme[1]);
  ZeigeErgebnis(pDX, 22648, *haus, haus->m_Mietsumme[2]);
  // The standard construction costs are the Sachwertverfahren's: only then does the page exchange them.
  bool sachwert = (b->m_Bewertungsverfahren & Bewertungsverfahren::Sachwert) != 0;
  // Tests the bit, so a property whose method combines Sachwert with another one counts as well.
  // The routines from 2009 ask for exactly one method.
  if (!pDX->m_bSaveAndValidate && HasItem(20608)) EnableFormItem(20608, sachwert);
  // Under another method the item is locked and not read, so the stored costs stay as they are.
  if (sachwert) ExchangeRegelherstellungskosten(pDX, *haus);
  // Stands last because the calculation works with the values just read from the page.
  if (pDX->m_bSaveAndValidate) Berechnen();
}

void ORMIKBBW2aFormView::Exchange2007S2(CDataExchange* pDX, ORMIKBBW2aDocument* doc) {
  ORMIKBBW2* b = doc->GetORMIKBBW2();
  if (!b) return;
  if (!pDX->m_bSaveAndValidate) ShowFormularHeader(doc);
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
  if (haus) ExchangeSonderfaelle(pDX, *haus, EinlageSonderfallzeilenAnzahl);
}

// --- the form from 2009

void ORMIKBBW2aFormView::Exchange2009(CDataExchange* pDX, ORMIKBBW2aDocument* doc) {
  // Page 1 carries the rents for the Ertragswert method, page 2 the rows for the Sachwert method.
  ORMIKBBW2* b = doc->GetORMIKBBW2();
  if (!b) return;
  bool laden = !pDX->m_bSaveAndValidate;
  bool ertragswert = b->m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert;
  if (laden) {
    // Enabling comes before the exchange: the loaded values then fill the rows, and
    // UeblicheMieteFreigeben can lock single rents again.
    SchalteMietzeilen(*this, 8, ertragswert);
    // The layouts differ in these items, so each is looked up first.
    for (UINT id : {22521u, 20562u, 22520u, 20557u, 20558u, 20559u, 22522u, 20566u, 20560u, 20564u, 20568u, 20570u,
                    20571u})
      if (HasItem(id)) EnableFormItem(id, ertragswert);
    // The two commands open the document's building class dialog. They are open for the kinds 5, 7
    // and 32, and then just under Ertragswert.
    bool klasse = ertragswert && IstGebaeudeklasseArt(b->m_Grundstuecksart);
    EnableFormItem(11177, klasse);
    EnableFormItem(11178, klasse);
  }
  ZeigeKopf(pDX, doc);
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
  if (!haus) {
    // Saving recalculates the property even when this sheet's building is not there.
    if (!laden) Berechnen();
    return;
  }
  if (laden) {
    // Adds up the points of the stored measures bit by bit: for the field value 5 the method is
    // asked for 1 and for 4. It is virtual, so the 2016 view supplies its own weights.
    int punkte = 0;
    for (int bit : kModernisierungBits)
      if (haus->m_Modernisierungen & (1u << bit)) punkte += GetModernisierungpunkte(1 << bit);
    SetFormItemText(23330, std::to_string(punkte).c_str());
  }
  _TDX_Text(pDX, 10150, haus->m_AngabeText);
  // The marks are exchanged through a copy. Loading leaves the stored field untouched; saving
  // writes the copy back further down.
  uint32_t modernisierungen = haus->m_Modernisierungen;
  ExchangeBits(pDX, kModernisierung, kModernisierungBits, 9, modernisierungen);
  // Two marks share one field: 23335 stands for 1 and 23336 for 0.
  _TDX_Mark(pDX, 23335, haus->m_Abbruchverpflichtung, 1);
  _TDX_Mark(pDX, 23336, haus->m_Abbruchverpflichtung, 0);
  _TDX_Datum(pDX, 23337, haus->m_DatumAbbruch);
  // Same item and same field on both forms; the 2012 form exchanges it as a year, the 2009 form as
  // a full date.
  if (GetRecht() == Recht::Ab2012)
    ExchangeJahr(pDX, 22260, haus->m_Bezugsfertigkeit);
  else
    _TDX_Datum(pDX, 22260, haus->m_Bezugsfertigkeit);
  // Under any other method the items were emptied on loading; exchanging them on saving would
  // overwrite the stored rents with blanks.
  if (ertragswert) {
    ExchangeRaeume(pDX, *haus, 8, [&](int row, ORMIKRaum& raum) {
      ExchangeRaum2009(pDX, MietzeileIds(row).data(), raum, false);
      // Must follow the row's exchange, since the lock depends on the rate just loaded.
      UeblicheMieteFreigeben(pDX, MietzeileIds(row)[kUeblicheMiete], raum);
    });
    ExchangeGaragenmieten(pDX, *haus, true);
    ZeigeErgebnis(pDX, 22646, *haus, haus->m_Mietsumme[1]);
    ZeigeErgebnis(pDX, 22648, *haus, haus->m_Mietsumme[2]);
    ZeigeText(pDX, 20622, Gebaeudeartname(haus->m_Gebaeudeart));
  }
  // Loading ends here: it neither writes the measures nor recalculates.
  if (laden) return;
  // Only the nine measures of the form: every other bit is cleared.
  haus->m_Modernisierungen = modernisierungen & 0x1FFu;
  Berechnen();
}

void ORMIKBBW2aFormView::Exchange2009S2(CDataExchange* pDX, ORMIKBBW2aDocument* doc) {
  ORMIKBBW2* b = doc->GetORMIKBBW2();
  if (!b) return;
  bool sachwert = b->m_Bewertungsverfahren == Bewertungsverfahren::Sachwert;
  if (!pDX->m_bSaveAndValidate) {
    ShowFormularHeader(doc);
    for (UINT id : {22350u, 22521u, 20610u, 20611u, 22522u, 20612u, 20613u, 22520u, 20627u, 20628u, 20582u, 20580u,
                    20588u, 11174u, 11179u})
      EnableFormItem(id, sachwert);
    GaragenflaechenFreigeben(sachwert);
    // These ten rows and the eight of page 1 are the same records, beginning at position 0 of
    // m_setRaum. Since each page asks for its own single method, a given property has its rows
    // exchanged on one page at most.
    SchalteMietzeilen(*this, 10, sachwert);
  }
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, doc->m_nGebaeudeIndex);
  if (!haus) return;
  // Without Sachwert the area total shows 0 and the method returns, so the emptied rows are not
  // saved over the records.
  if (!sachwert) {
    ZeigeErgebnis(pDX, 22360, 0.0);
    return;
  }
  ExchangeGanzzahlBetrag(pDX, 22350, haus->m_Bruttogrundflaeche);
  // Both names come from virtual methods, so a sheet of the 2016 edition shows its own building
  // types here.
  const char* unterart = Untertypname(*haus, b->m_Grundstuecksart);
  const char* typ = Gebaeudeartname(haus->m_Gebaeudeart);
  ZeigeGebaeudeart(pDX, *haus, b->m_Grundstuecksart, typ, unterart);
  ZeigeGebaeudeklasse(pDX, *haus, Klassen2016());
  ExchangeRaeume(pDX, *haus, 10, [&](int row, ORMIKRaum& raum) {
    const Mietzeile& ids = MietzeileIds(row);
    _TDX_Text(pDX, ids[kAngabe1Text], raum.m_Angabe1Text);
    unsigned short eigen = raum.m_Eigengewerblich != 0;
    TDX_CheckWithNumber(pDX, ids[kEigengewerblich], eigen);
    raum.m_Eigengewerblich = eigen;
    _TDX_Long(pDX, ids[kAngabeZahl], raum.m_AngabeZahl);
    _TDX_Text(pDX, ids[kAngabe2Text], raum.m_Angabe2Text);
    // Not every row has a third text; its id is then 0.
    if (ids[kAngabe3Text]) _TDX_Text(pDX, ids[kAngabe3Text], raum.m_Angabe3Text);
    _TDX_Text(pDX, ids[kMietAngabeText], raum.m_objMietermittlung[0].m_AngabeText);
    _TDX_Text(pDX, ids[kLageplanNr], raum.m_LageplanNr);
  });
  ExchangeGaragen(pDX, *haus);
  // The total is a calculated result. It is shown for information and never read back from the
  // page.
  ZeigeErgebnis(pDX, 22360, static_cast<double>(haus->m_Flaechensumme));
}
