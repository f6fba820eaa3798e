// Page "Geschoßflächenzahl" of the land-value sheet: the conversion coefficients, or the Geschossflächenzahlen
// they are derived from.
#pragma once
#include "kvform32/CNPropertyPage.h"

class ORMIKBBW2Document;
class ORMIKGrundstueck;

class ORMIKBodenrichtwertPage2 : public CNPropertyPage {
 public:
  ORMIKBodenrichtwertPage2(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck,
                           ORMIKBBW2Document* document);

  void DoDataExchange(CDataExchange* pDX) override;
  int OnValidateDone() override { return 1; }
  CWnd* GetView() const;

  void OnUKExist();
  void OnUKExistNot();
  void OnGFZBewertungsGrdst();
  void OnGFZRichtwertGrdst();

 private:
  // Leaving a Geschossflächenzahl: the page saves, the parcel is recalculated while the coefficients are derived,
  // and the coefficient's item shows the result.
  void GfzVerlassen(UINT koeffizient, double& feld);

  ORMIKGrundstueck* m_pGrundstueck;
  ORMIKBBW2Document* m_pDocument;

  DECLARE_MESSAGE_MAP()
};
