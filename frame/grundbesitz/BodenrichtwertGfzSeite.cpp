/*
 * Switches between coefficients typed by the user and coefficients derived from other figures, and
 * opens or closes the items to match. A load exchange fills the items and then calls one of the
 * two click handlers, so opening the page and clicking a mark lead to the same state. Leaving one
 * of the source figures saves the page, has the derived class calculate and refreshes that
 * figure's coefficient item.
 */
#include "frame/grundbesitz/BodenrichtwertGfzSeite.h"

#include "frame/ORMIKFormView.h"
#include "kvdoc/TDX.h"
#include "kvfieldmap/MapBase.h"
#include "mfc/Messages.h"

namespace {
constexpr UINT kJa = 18430, kNein = 18432;
constexpr UINT kGfzBewertung = 18434, kGfzRichtwert = 18436;
constexpr UINT kKoeffBewertung = 18452, kKoeffRichtwert = 18454, kKorrekturGroesse = 18456;
}  // namespace

BEGIN_MESSAGE_MAP(BodenrichtwertGfzSeite, Bodenrichtwertseite)
ON_BN_CLICKED(kJa, OnUKExist)
ON_BN_CLICKED(kNein, OnUKExistNot)
ON_EN_KILLFOCUS(kGfzBewertung, OnGFZBewertungsGrdst)
ON_EN_KILLFOCUS(kGfzRichtwert, OnGFZRichtwertGrdst)
END_MESSAGE_MAP()

BodenrichtwertGfzSeite::BodenrichtwertGfzSeite(const char* layout, CWnd* parent)
    : Bodenrichtwertseite(layout, parent, "Geschoßflächenzahl") {}

void BodenrichtwertGfzSeite::DoDataExchange(CDataExchange* pDX) {
  const Felder f = GetFelder();
  // Once there is a record, every pointer except korrekturGroesse is dereferenced unchecked, so
  // GetFelder must set them together with satz.
  if (!f.satz) return;
  _TDX_Mark(pDX, kJa, *f.vorhanden, uint16_t{1});
  _TDX_Mark(pDX, kNein, *f.vorhanden, uint16_t{0});
  _TDX_Betrag(pDX, kGfzBewertung, *f.gfzBewertung);
  _TDX_Betrag(pDX, kGfzRichtwert, *f.gfzRichtwert);
  _TDX_Prozent(pDX, kKoeffBewertung, *f.koeffBewertung);
  _TDX_Prozent(pDX, kKoeffRichtwert, *f.koeffRichtwert);
  if (f.korrekturGroesse) _TDX_Prozent(pDX, kKorrekturGroesse, *f.korrekturGroesse);
  if (pDX->m_bSaveAndValidate) return;
  // Where the layout has the size factor but the record keeps it elsewhere, nothing typed there would stay.
  if (!f.korrekturGroesse) EnableFormItem(kKorrekturGroesse, FALSE);
  // Comes after the percent exchange, because it replaces the number just put into the item.
  for (UINT id : {kKoeffBewertung, kKoeffRichtwert}) {
    double* feld = id == kKoeffBewertung ? f.koeffBewertung : f.koeffRichtwert;
    if (f.satz->IsNichtBekannt(feld)) SetFormItemText(id, ORMIKFormView::kNichtBekannt);
  }
  if (*f.vorhanden != 0) OnUKExist();
  else OnUKExistNot();
}

void BodenrichtwertGfzSeite::OnUKExist() {
  for (UINT id : {kGfzBewertung, kGfzRichtwert}) {
    EnableFormItem(id, FALSE);
    SetXItemText(id, "");
  }
  EnableFormItem(kKoeffBewertung, TRUE);
  EnableFormItem(kKoeffRichtwert, TRUE);
}

void BodenrichtwertGfzSeite::OnUKExistNot() {
  EnableFormItem(kGfzBewertung, TRUE);
  EnableFormItem(kGfzRichtwert, TRUE);
  EnableFormItem(kKoeffBewertung, FALSE);
  EnableFormItem(kKoeffRichtwert, FALSE);
}

void BodenrichtwertGfzSeite::GfzVerlassen(UINT koeffizient, double* Felder::*feld) {
  // Saving comes first so that the derivation works with the figure just typed; a failed save ends
  // the handler.
  if (!GetFelder().satz || !UpdateData(TRUE)) return;
  const Felder f = GetFelder();
  // Typed coefficients must not be overwritten by derived ones.
  if (*f.vorhanden != 0) return;
  BerechneKoeffizienten();
  if (f.satz->IsNichtBekannt(f.*feld)) {
    SetFormItemText(koeffizient, ORMIKFormView::kNichtBekannt);
    return;
  }
  // Loads this one item only; a load of the whole page would run the click handlers again.
  CDataExchange dx(this, FALSE);
  _TDX_Prozent(&dx, koeffizient, *(f.*feld));
}

void BodenrichtwertGfzSeite::OnGFZBewertungsGrdst() { GfzVerlassen(kKoeffBewertung, &Felder::koeffBewertung); }

void BodenrichtwertGfzSeite::OnGFZRichtwertGrdst() { GfzVerlassen(kKoeffRichtwert, &Felder::koeffRichtwert); }
