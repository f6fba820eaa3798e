// Page "Bodenrichtwert" of the land-value sheet: Bodenrichtwert, areas and the kind of value correction.
#pragma once
#include "kvform32/CNPropertyPage.h"

class ORMIKGrundstueck;

class ORMIKBodenrichtwertPage1 : public CNPropertyPage {
 public:
  ORMIKBodenrichtwertPage1(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  int OnValidateDone() override { return 1; }
  // The sheet's dialog.
  CWnd* GetView() const;

  void OnKorrektur();
  void OnGroesseKorrektur();
  void OnSonstKorrektur();

 private:
  ORMIKGrundstueck* m_pGrundstueck;

  DECLARE_MESSAGE_MAP()
};
