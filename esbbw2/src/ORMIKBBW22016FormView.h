// The form view of the Anlage Grundstückswert of a 2016 case: the 2016 layout, building types and weights.
#pragma once
#include "esbbw2/src/ORMIKBBW2FormView.h"

class ORMIKBBW22016FormView : public ORMIKBBW2FormView {
  DECLARE_DYNCREATE(ORMIKBBW22016FormView)
 public:
  explicit ORMIKBBW22016FormView(const char* layout = nullptr);
  ~ORMIKBBW22016FormView() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  int GetModernisierungpunkte(int bit) override;

 protected:
  // The Sachwert page of 2016: the Ertragswert block, then the gross area, the quantity, the three Ja/Nein pairs,
  // seven rent rows and the five kinds of garages.
  void ExchangeS32009(CDataExchange* pDX, ORMIKBBW2Document* doc) override;
  INT_PTR GebaeudeklasseDialog(ORMIKBBW2& bbw2, PtString& layout) override;
  INT_PTR RegelherstellungskostenDialog(ORMIKBBW2& bbw2, ORMIKGebaeude& haus) override;

  DECLARE_MESSAGE_MAP()
};
