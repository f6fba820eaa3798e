// The Einlageblatt of the 2016 edition: the form from 2009 with the items the 2016 form adds on both pages, the
// 2016 weights of the modernisation points, the 2016 building types and the 2016 construction-cost dialog.
#pragma once
#include "esbbw2a/src/ORMIKBBW2aFormView.h"

class ORMIKBBW2a2016FormView : public ORMIKBBW2aFormView {
  DECLARE_DYNCREATE(ORMIKBBW2a2016FormView)
 public:
  explicit ORMIKBBW2a2016FormView(const char* layout = nullptr);
  ~ORMIKBBW2a2016FormView() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  int GetModernisierungpunkte(int flag) override;
  void OnRegelherstellungskosten();

 protected:
  void ExchangeS1(CDataExchange* pDX, ORMIKBBW2aDocument* doc);
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW2aDocument* doc);
  const char* Gebaeudeartname(uint32_t art) const override;
  const char* Untertypname(const ORMIKGebaeude& haus, uint32_t grundstuecksart) const override;
  bool Klassen2016() const override { return true; }

  DECLARE_MESSAGE_MAP()
};
