// Page "Bodenrichtwert" of the land-value sheet: Bodenrichtwert, areas and the kind of value correction.
#pragma once
#include "frame/grundbesitz/Bodenrichtwertseite.h"

class ORMIKGrundstueck;

class ORMIKBodenrichtwertPage1 : public Bodenrichtwertseite {
 public:
  ORMIKBodenrichtwertPage1(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  void OnKorrektur();
  void OnGroesseKorrektur();
  void OnSonstKorrektur();

 private:
  ORMIKGrundstueck* m_pGrundstueck;

  DECLARE_MESSAGE_MAP()
};
