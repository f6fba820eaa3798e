// Page "Berechnung" of a part's land-value sheet: the adjusted Bodenrichtwert, the area that counts and the land
// value.
#pragma once
#include "frame/grundbesitz/BodenrichtwertBerechnungsseite.h"

class ORMIKBBW20b;

class ORMIKBodenrichtwert20Page3 : public BodenrichtwertBerechnungsseite {
 public:
  ORMIKBodenrichtwert20Page3(const char* layout, int teil, CWnd* parent, ORMIKBBW20b* objekt);

 protected:
  bool Berechne(Berechnung& b) const override;

 private:
  ORMIKBBW20b* m_objBBW20b;
  int m_Teil;

  DECLARE_MESSAGE_MAP()
};
