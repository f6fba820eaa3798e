/*
 * Moves data between the two pages of the 2016 form and the Feststellungserklärung held by the
 * document. DoDataExchange runs in both directions and hands over to ExchangeS1 or ExchangeS2
 * according to the document's current page. The acquirer rows on page 2 are only displayed, while
 * the free text fields there are also read back. A record that does not exist yet is created on
 * the first save of a modified document.
 */
#include "esbbw1/src/ORMIKBBW12016FormView.h"

#include "esbbw1/src/ORMIKBBW1Document.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKErwerber.h"

IMPLEMENT_DYNCREATE(ORMIKBBW12016FormView, ORMIKBBW1FormView)

using namespace BBW1ItemIds;

// A null layout, as dynamic creation passes it, falls back to page 1 of the form.
ORMIKBBW12016FormView::ORMIKBBW12016FormView(const char* layout)
    : ORMIKBBW1FormView(layout ? layout : "*FESTSTELLUNGSERKLAERUNG16_1.RRC") {}

ORMIKBBW12016FormView::~ORMIKBBW12016FormView() = default;

void ORMIKBBW12016FormView::OnInitialUpdate() {
  bool e = EBVStart();
  // Names CTSteuerAccelFormView directly, so an override in ORMIKBBW1FormView would not run.
  // EBVStart is asked before this call and its answer applied after it.
  CTSteuerAccelFormView::OnInitialUpdate();
  if (TraegtFeststellung()) EnableEBV(e);
}

bool ORMIKBBW12016FormView::TraegtFeststellung() const {
  ORMIKBBW1Document* doc = GetBBW1Document();
  // Four of the seven kinds count here; a parent in ORMIKBBW20, ORMIKSt12 or ORMIKSt18 leaves the
  // answer false.
  return doc && (doc->GetORMIKBBW202009() || doc->GetORMIKBBW2() || doc->GetORMIKBBW70() || doc->GetORMIKBV2009());
}

// Loads or saves the current page. FeststellungAufAbruf is reached only when a modified document
// is being saved, and it returns true only if it has just made the record, so merely displaying a
// page never creates one.
void ORMIKBBW12016FormView::DoDataExchange(CDataExchange* pDX) {
  UpdateToolbar();
  ORMIKBBW1Document* doc = GetBBW1Document();
  if (!doc) return;
  // What the person typed for a parent without a Feststellungserklärung goes into a new one.
  bool neu = pDX->m_bSaveAndValidate && doc->IsModified() && doc->FeststellungAufAbruf();
  if (doc->m_AktSeite == 1) {
    ExchangeS1(pDX, doc);
    ExchangeKanzleiangaben(pDX, doc);
  } else if (doc->m_AktSeite == 2) {
    ExchangeS2(pDX, doc);
  }
  // Comes after the exchange, when the typed values are already in the new record.
  if (neu) Vorbelegt(*doc);
}

void ORMIKBBW12016FormView::ExchangeS1(CDataExchange* pDX, ORMIKBBW1Document* doc) {
  if (!doc) return;
  ZeigeStichtag(pDX, *doc);
  ExchangeEltern(pDX, *doc, true);
  if (!TraegtFeststellung()) {
    // Page 1 then shows only the date: nothing typed there would be kept.
    if (!pDX->m_bSaveAndValidate)
      for (UINT id : GetItemIds()) EnableFormItem(id, FALSE);
    return;
  }
  ORMIKBBW1* fest = doc->GetORMIKBBW1();
  if (!fest) {
    // A parent of the right kind is there but has no record yet, so there are no fields to bind.
    ZeigeOhneFeststellung(pDX);
    return;
  }
  ExchangeFeststellungS1(pDX, *fest);
  // The name is shown as "Name, Vorname"; it is taken from the master data, not typed here.
  if (!pDX->m_bSaveAndValidate) {
    CString anzeige(fest->m_VoreigentuemerName.str());
    if (!fest->m_VoreigentuemerVorname.IsEmpty()) anzeige += CString(", ") + fest->m_VoreigentuemerVorname.c_str();
    _TDX_Text(pDX, 10093, anzeige);
    EnableFormItem(10093, FALSE);
  }
  _TDX_Text(pDX, 10098, fest->m_VoreigentuemerStrasse);
  _TDX_Text(pDX, 10097, fest->m_VoreigentuemerPlz);
  _TDX_Text(pDX, 10100, fest->m_VoreigentuemerOrt);
}

void ORMIKBBW12016FormView::ExchangeS2(CDataExchange* pDX, ORMIKBBW1Document* doc) {
  ORMIKBBW1* fest = doc ? doc->GetORMIKBBW1() : nullptr;
  if (!fest) return;
  if (!pDX->m_bSaveAndValidate) {
    // The rows are filled only when loading; saving skips this block and leaves the acquirers
    // untouched.
    long anzahl = fest->m_setErwerber.GetNum();
    int gefuellt = 0;
    if (anzahl > Erwerberzeilen2016Anzahl) {
      // More acquirers than rows: row 1 carries the overflow display and counts as filled. With
      // two rows and three acquirers, row 2 is then blanked below.
      ZeigeUeberlauf(pDX, Erwerberzeile2016Ids(1));
      gefuellt = 1;
    } else {
      ORMIKErwerber* e = nullptr;
      for (long i = 0; i < anzahl && fest->m_setErwerber.baseGet(e, i, MapSet::SeekFromStart) == 0 && e; ++i) {
        ++gefuellt;
        const Erwerberzeile& ids = Erwerberzeile2016Ids(gefuellt);
        ZeigeErwerber(pDX, ids, gefuellt, *e);
        // Each tax number with the mask of its own tax office.
        ExchangeSteuernummer(pDX, ids[kSteuernummer], e->m_Steuernummer, MaskeFuer(e->m_FinanzamtsNummer));
        EnableFormItem(ids[kSteuernummer], FALSE);
        // Each record fetched by baseGet is given back before the next one is fetched.
        fest->m_setErwerber.baseUnget(e);
      }
    }
    ORMIKErwerber leer(nullptr);
    // Continues after the last filled row and overwrites the rest with an empty record, so nothing
    // stale stays visible. One acquirer starts this at row 2, none at row 1.
    for (++gefuellt; gefuellt <= Erwerberzeilen2016Anzahl; ++gefuellt)
      ZeigeErwerber(pDX, Erwerberzeile2016Ids(gefuellt), 0, leer);
  }
  _TDX_Text(pDX, 19170, fest->m_Seite2Angabe);
  // Matched with the ids below by index alone, so both arrays must be changed together.
  PtString* texte[10] = {&fest->m_Seite2Zusatz1, &fest->m_Seite2Zusatz2, &fest->m_Seite2Zusatz3, &fest->m_Seite2Zusatz4,
                         &fest->m_Seite2Zusatz5, &fest->m_Seite2Zeile1,  &fest->m_Seite2Zeile2,  &fest->m_Seite2Zeile3,
                         &fest->m_Seite2Zeile4,  &fest->m_Seite2Zeile5};
  const UINT ids[10] = {10160, 10156, 10158, 10159, 10151, 10069, 10073, 10075, 10077, 10083};
  for (int i = 0; i < 10; ++i) _TDX_Text(pDX, ids[i], *texte[i]);
}
