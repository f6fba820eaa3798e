// Page "Bodenrichtwert" of a part's land-value sheet: Bodenrichtwert, areas and the kind of correction.
#pragma once
#include "frame/grundbesitz/Bodenrichtwertseite.h"

class ORMIKBBW20b;

class ORMIKBodenrichtwert20Page1 : public Bodenrichtwertseite {
 public:
  ORMIKBodenrichtwert20Page1(const char* layout, int teil, CWnd* parent, ORMIKBBW20b* objekt);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  ORMIKBBW20b* m_objBBW20b;
  int m_Teil;
};
