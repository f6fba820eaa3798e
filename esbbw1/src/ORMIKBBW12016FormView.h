// The form view of the Feststellungserklärung of the form edition 2016: its own pages 1 and 2, two acquirer rows.
#pragma once
#include "esbbw1/src/ORMIKBBW1FormView.h"

class ORMIKBBW12016FormView : public ORMIKBBW1FormView {
  DECLARE_DYNCREATE(ORMIKBBW12016FormView)
 public:
  explicit ORMIKBBW12016FormView(const char* layout = nullptr);
  ~ORMIKBBW12016FormView() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;

  void ExchangeS1(CDataExchange* pDX, ORMIKBBW1Document* doc);
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW1Document* doc);

 private:
  // Whether the parent is of a kind that carries the Feststellungserklärung of this edition.
  bool TraegtFeststellung() const;
};
