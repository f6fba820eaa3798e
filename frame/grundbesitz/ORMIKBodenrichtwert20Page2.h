// Page "Geschoßflächenzahl" of a part's land-value sheet: the conversion coefficients, the Geschossflächenzahlen
// and the size factor.
#pragma once
#include "frame/grundbesitz/BodenrichtwertGfzSeite.h"

class ORMIKBBW20b;

class ORMIKBodenrichtwert20Page2 : public BodenrichtwertGfzSeite {
 public:
  ORMIKBodenrichtwert20Page2(const char* layout, int teil, CWnd* parent, ORMIKBBW20b* objekt);

  // Nein: the coefficients are derived at once from both Geschossflächenzahlen.
  void OnUKExistNot();

 protected:
  Felder GetFelder() const override;
  void BerechneKoeffizienten() override;

 private:
  ORMIKBBW20b* m_objBBW20b;
  int m_Teil;

  DECLARE_MESSAGE_MAP()
};
