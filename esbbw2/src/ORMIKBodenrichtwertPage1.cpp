/*
 * Moves the parcel's Bodenrichtwert, areas and kind of correction between record and form, and
 * keeps two entry items in step with the chosen correction. OnInitDialog opens or closes them from
 * the stored m_Wertkorrektur, the click handlers from the button just pressed. The handlers change
 * only the form; the record changes in DoDataExchange. Without a parcel nothing is exchanged.
 */
#include "esbbw2/src/ORMIKBodenrichtwertPage1.h"

#include "frame/GanzzahlBetrag.h"
#include "kvdoc/TDX.h"
#include "mfc/Messages.h"
#include "records/ORMIKGrundstueck.h"

namespace {
constexpr UINT kSelbstermittelt = 18472;
constexpr UINT kKorrekturGroesse = 18456;
constexpr UINT kOhne = 18482, kGfz = 18484, kGroesse = 18486, kSonstige = 18488;
}  // namespace

BEGIN_MESSAGE_MAP(ORMIKBodenrichtwertPage1, Bodenrichtwertseite)
ON_BN_CLICKED(kOhne, OnKorrektur)
ON_BN_CLICKED(kGfz, OnKorrektur)
ON_BN_CLICKED(kGroesse, OnGroesseKorrektur)
ON_BN_CLICKED(kSonstige, OnSonstKorrektur)
END_MESSAGE_MAP()

ORMIKBodenrichtwertPage1::ORMIKBodenrichtwertPage1(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck)
    : Bodenrichtwertseite(layout, parent, "Bodenrichtwert"), m_pGrundstueck(grundstueck) {}

BOOL ORMIKBodenrichtwertPage1::OnInitDialog() {
  BOOL result = CNPropertyPage::OnInitDialog();
  if (m_pGrundstueck) {
    // Correction 4 opens only the self-determined amount, 2 only the size percentage; 0 and 1
    // leave both closed.
    EnableFormItem(kSelbstermittelt, m_pGrundstueck->m_Wertkorrektur == 4 ? TRUE : FALSE);
    EnableFormItem(kKorrekturGroesse, m_pGrundstueck->m_Wertkorrektur == 2 ? TRUE : FALSE);
  }
  return result;
}

void ORMIKBodenrichtwertPage1::DoDataExchange(CDataExchange* pDX) {
  ORMIKGrundstueck* g = m_pGrundstueck;
  if (!g) return;
  TDX_BetragNichtNegativ(pDX, 18470, g->m_Bodenrichtwert);
  TDX_GanzzahlBetrag(pDX, 18180, g->m_Grundstuecksflaeche, 0);
  TDX_GanzzahlBetrag(pDX, 18182, g->m_Flaeche2, 0);
  TDX_BetragNichtNegativ(pDX, kSelbstermittelt, g->m_SelbstermittelterBodenwert);
  // Four buttons share one field, each standing for its own value. The values are 0, 1, 2 and 4,
  // not consecutive.
  _TDX_Mark(pDX, kOhne, g->m_Wertkorrektur, 0u);
  _TDX_Mark(pDX, kGfz, g->m_Wertkorrektur, 1u);
  _TDX_Mark(pDX, kGroesse, g->m_Wertkorrektur, 2u);
  _TDX_Mark(pDX, kSonstige, g->m_Wertkorrektur, 4u);
  _TDX_Prozent(pDX, kKorrekturGroesse, g->m_KorrekturGroesse);
}

void ORMIKBodenrichtwertPage1::OnKorrektur() {
  for (UINT id : {kSelbstermittelt, kKorrekturGroesse}) {
    EnableFormItem(id, FALSE);
    // The text is emptied as well as closed, so no amount of an earlier choice stays visible
    // beside the new one.
    SetXItemText(id, "");
  }
}

void ORMIKBodenrichtwertPage1::OnGroesseKorrektur() {
  EnableFormItem(kSelbstermittelt, FALSE);
  SetXItemText(kSelbstermittelt, "");
  // This item keeps its text, so a second click on the same button does not lose a percentage
  // already typed.
  EnableFormItem(kKorrekturGroesse, TRUE);
}

void ORMIKBodenrichtwertPage1::OnSonstKorrektur() {
  EnableFormItem(kSelbstermittelt, TRUE);
  EnableFormItem(kKorrekturGroesse, FALSE);
  SetXItemText(kKorrekturGroesse, "");
}
