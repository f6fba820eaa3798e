/*
 * Exchanges items with members of the page itself, not with the parcel, which serves only as the
 * condition for exchanging at all.
 */
#include "esbbw2/src/ORMIKBodenrichtwertPage3.h"

#include "kvdoc/TDX.h"

ORMIKBodenrichtwertPage3::ORMIKBodenrichtwertPage3(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck)
    : Bodenrichtwertseite(layout, parent, "Korrekturen"), m_pGrundstueck(grundstueck) {}

void ORMIKBodenrichtwertPage3::DoDataExchange(CDataExchange* pDX) {
  if (!m_pGrundstueck) return;
  const UINT zahlen[5] = {18438, 18440, 18442, 18444, 18446};
  for (int i = 0; i < 5; ++i) _TDX_Long(pDX, zahlen[i], m_Zahlen[i]);
  // The item numbers go up in twos: 18458 for index 0, 18468 for index 5.
  for (int i = 0; i < 6; ++i) _TDX_Prozent(pDX, static_cast<UINT>(18458 + 2 * i), m_Prozente[i]);
  _TDX_Text(pDX, 10160, m_Text);
  // What follows is only shown; a save never reads the count or the six amounts back.
  if (pDX->m_bSaveAndValidate) return;
  _TDX_Long(pDX, 18448, m_Anzahl);
  const UINT betraege[6] = {18490, 18492, 18494, 18496, 18498, 18450};
  for (int i = 0; i < 6; ++i) _TDX_Betrag(pDX, betraege[i], m_Betraege[i]);
}
