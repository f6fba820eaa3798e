/*
 * Offers the fourteen property types of 2016 in place of the eight of the base dialog. The list
 * index is translated to a stored code through m_mapGrundstuecksart, which init fills. Exchange,
 * enabling and closing are the base class's work; it calls back into the overrides here for the
 * group of a code and for the building type that follows from it.
 */
#include "esbbw2/src/ORMIKBBW2AuswahlGrundstueck2016Dialog.h"

#include "records/ORMIKBBW2.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2AuswahlGrundstueck2016Dialog, ORMIKBBW2AuswahlGrundstueckDialog)

BEGIN_MESSAGE_MAP(ORMIKBBW2AuswahlGrundstueck2016Dialog, ORMIKBBW2AuswahlGrundstueckDialog)
ON_CONTROL(CBN_SELENDOK, 20622, OnGrundstuecksartChanged)
ON_CONTROL(CBN_KILLFOCUS, 20622, OnGrundstuecksartChanged)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

namespace {
// The position of a text is its list index, so this array and kCodes2016 must keep the same order
// and length.
const char* const kArten2016[] = {"freistehendes Einfamilienhaus",
                                  "freistehendes Zweifamilienhaus",
                                  "Doppel-/Reihenendhaus",
                                  "Reihenmittelhaus",
                                  "Mietwohngrundstück",
                                  "Wohnungseigentum",
                                  "Wohnungseigentum (wie EFH gestaltet)",
                                  "Wohnungseigentum (wie ZFH gestaltet)",
                                  "Wohnungseigentum (wie DHH gestaltet)",
                                  "Wohnungseigentum (wie RMH gestaltet)",
                                  "Teileigentum",
                                  "Geschäftsgrundstück",
                                  "Gemischt genutztes Grundstück",
                                  "Sonstiges bebautes Grundstück"};
// Index 2, "Doppel-/Reihenendhaus", is stored as code 16, and index 5, "Wohnungseigentum", as code
// 3.
constexpr int kCodes2016[] = {1, 9, 16, 17, 2, 3, 8, 18, 19, 20, 32, 5, 4, 7};
}  // namespace

// While the base constructor runs, its call of init reaches only the base version and fills in
// eight codes. Each constructor here therefore calls init again.
ORMIKBBW2AuswahlGrundstueck2016Dialog::ORMIKBBW2AuswahlGrundstueck2016Dialog() { init(); }

ORMIKBBW2AuswahlGrundstueck2016Dialog::ORMIKBBW2AuswahlGrundstueck2016Dialog(ORMIKBBW2Document* doc, CWnd* parent,
                                                                             PtString layout)
    : ORMIKBBW2AuswahlGrundstueckDialog(doc, parent, layout) {
  init();
}

ORMIKBBW2AuswahlGrundstueck2016Dialog::ORMIKBBW2AuswahlGrundstueck2016Dialog(ORMIKBBW2* record, CWnd* parent,
                                                                             PtString layout)
    : ORMIKBBW2AuswahlGrundstueckDialog(record, parent, layout) {
  init();
}

void ORMIKBBW2AuswahlGrundstueck2016Dialog::init() {
  // The eight entries of the base constructor must go first, since the same indexes mean other
  // codes here.
  m_mapGrundstuecksart.clear();
  for (int i = 0; i < 14; ++i) m_mapGrundstuecksart[i] = kCodes2016[i];
}

// Codes of this group get Vergleichswert and Sachwert enabled and Ertragswert switched off by
// ApplyGrundstuecksart.
bool ORMIKBBW2AuswahlGrundstueck2016Dialog::IstEinfamiliengruppe(uint32_t code) const {
  switch (code) {
    case 1: case 3: case 8: case 9: case 16: case 17: case 18: case 19: case 20: case 32: return true;
    default: return false;
  }
}

void ORMIKBBW2AuswahlGrundstueck2016Dialog::DoDataExchange(CDataExchange* pDX) {
  // The direct base is left out on purpose: its version would run ExchangeCommon as well, without
  // the built-on area.
  ORMIKDialog::DoDataExchange(pDX);
  ExchangeCommon(pDX, true);
}

BOOL ORMIKBBW2AuswahlGrundstueck2016Dialog::OnInitDialog() {
  BOOL result = ORMIKBBW2AuswahlGrundstueckDialog::OnInitDialog();
  // ExchangeCommon puts the eight base texts into an empty list. The list is therefore filled
  // anew, and since that drops the selection, it is set again from the stored code.
  FillCombo(20622, kArten2016, 14);
  if (!m_pBBW2) return result;
  GetComboBox(20622).SetCurSel(GrundstuecksartIndex(m_pBBW2->m_Grundstuecksart));
  ApplyGrundstuecksart(m_pBBW2->m_Grundstuecksart);
  return result;
}

void ORMIKBBW2AuswahlGrundstueck2016Dialog::OnGrundstuecksartChanged() {
  ORMIKBBW2AuswahlGrundstueckDialog::OnGrundstuecksartChanged();
}

void ORMIKBBW2AuswahlGrundstueck2016Dialog::OnOK() { ORMIKBBW2AuswahlGrundstueckDialog::OnOK(); }

// Returns the building type a property type leads to: 9 and 18 both give 2. For codes without a
// case, such as 5 or 7, the previous type is kept.
uint32_t ORMIKBBW2AuswahlGrundstueck2016Dialog::GebaeudeartFuer(uint32_t art, uint32_t bisher) const {
  switch (art) {
    case 1: case 8: return 1;
    case 9: case 18: return 2;
    case 16: case 19: return 3;
    case 17: case 20: return 4;
    case 2: return 5;
    case 3: return 6;
    case 4: return 7;
    // Teileigentum takes the type of its construction, never a residential type by default.
    case 32: return bisher <= 7 ? 0 : bisher;
    default: return bisher;
  }
}
