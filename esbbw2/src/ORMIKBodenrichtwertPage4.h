// Page "Berechnung" of the land-value sheet: the corrected Bodenrichtwert and the land value, as the data library
// computes them; the page never saves.
#pragma once
#include "kvform32/CNPropertyPage.h"
#include "records/bewertung/Wert.h"

class ORMIKGrundstueck;

class ORMIKBodenrichtwertPage4 : public CNPropertyPage {
 public:
  ORMIKBodenrichtwertPage4(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck);

  BOOL OnSetActive() override;
  void DoDataExchange(CDataExchange* pDX) override;
  int OnValidateDone() override { return 1; }
  CWnd* GetView() const;

 private:
  void Zeige(UINT id, const Wert& wert);

  ORMIKGrundstueck* m_pGrundstueck;
};
