#include "esbbw2/src/ORMIKBodenrichtwertPage2.h"

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "kvdoc/TDX.h"
#include "mfc/Messages.h"
#include "records/ORMIKGrundstueck.h"

namespace {
constexpr UINT kJa = 18430, kNein = 18432;
constexpr UINT kGfzBewertung = 18434, kGfzRichtwert = 18436;
constexpr UINT kKoeffBewertung = 18452, kKoeffRichtwert = 18454;
}  // namespace

BEGIN_MESSAGE_MAP(ORMIKBodenrichtwertPage2, CNPropertyPage)
ON_BN_CLICKED(kJa, OnUKExist)
ON_BN_CLICKED(kNein, OnUKExistNot)
ON_EN_KILLFOCUS(kGfzBewertung, OnGFZBewertungsGrdst)
ON_EN_KILLFOCUS(kGfzRichtwert, OnGFZRichtwertGrdst)
END_MESSAGE_MAP()

ORMIKBodenrichtwertPage2::ORMIKBodenrichtwertPage2(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck,
                                                   ORMIKBBW2Document* document)
    : CNPropertyPage(layout, parent), m_pGrundstueck(grundstueck), m_pDocument(document) {
  SetCaption("Geschoßflächenzahl");
}

CWnd* ORMIKBodenrichtwertPage2::GetView() const { return GetParent() ? GetParent()->GetParent() : nullptr; }

void ORMIKBodenrichtwertPage2::DoDataExchange(CDataExchange* pDX) {
  ORMIKGrundstueck* g = m_pGrundstueck;
  if (!g) return;
  _TDX_Mark(pDX, kJa, g->m_Umrechnungskoeffizienten, uint16_t{1});
  _TDX_Mark(pDX, kNein, g->m_Umrechnungskoeffizienten, uint16_t{0});
  _TDX_Betrag(pDX, kGfzBewertung, g->m_GfzBewertungsgrundstueck);
  _TDX_Betrag(pDX, kGfzRichtwert, g->m_GfzRichtwertgrundstueck);
  _TDX_Prozent(pDX, kKoeffBewertung, g->m_UmrechnungskoeffizientBewertung);
  _TDX_Prozent(pDX, kKoeffRichtwert, g->m_UmrechnungskoeffizientRichtwert);
  if (pDX->m_bSaveAndValidate) return;
  if (g->m_Umrechnungskoeffizienten != 0) OnUKExist();
  else OnUKExistNot();
}

void ORMIKBodenrichtwertPage2::OnUKExist() {
  for (UINT id : {kGfzBewertung, kGfzRichtwert}) {
    EnableFormItem(id, FALSE);
    SetXItemText(id, "");
  }
  EnableFormItem(kKoeffBewertung, TRUE);
  EnableFormItem(kKoeffRichtwert, TRUE);
}

void ORMIKBodenrichtwertPage2::OnUKExistNot() {
  EnableFormItem(kGfzBewertung, TRUE);
  EnableFormItem(kGfzRichtwert, TRUE);
  EnableFormItem(kKoeffBewertung, FALSE);
  EnableFormItem(kKoeffRichtwert, FALSE);
}

void ORMIKBodenrichtwertPage2::GfzVerlassen(UINT koeffizient, double& feld) {
  if (!m_pGrundstueck || !UpdateData(TRUE)) return;
  if (m_pGrundstueck->m_Umrechnungskoeffizienten != 0) return;
  m_pGrundstueck->Berechnen(m_pDocument ? m_pDocument->m_Stamm.m_Stichtag : PtDate());
  if (m_pGrundstueck->IsNichtBekannt(&feld)) {
    SetFormItemText(koeffizient, "nicht bekannt");
    return;
  }
  CDataExchange dx(this, FALSE);
  _TDX_Prozent(&dx, koeffizient, feld);
}

void ORMIKBodenrichtwertPage2::OnGFZBewertungsGrdst() {
  if (m_pGrundstueck) GfzVerlassen(kKoeffBewertung, m_pGrundstueck->m_UmrechnungskoeffizientBewertung);
}

void ORMIKBodenrichtwertPage2::OnGFZRichtwertGrdst() {
  if (m_pGrundstueck) GfzVerlassen(kKoeffRichtwert, m_pGrundstueck->m_UmrechnungskoeffizientRichtwert);
}
