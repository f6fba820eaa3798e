// The selection of real-estate records by the mark of the relief of § 13 Abs. 1 ErbStG: its mark `m_AuswahlP13_1`.
#pragma once
#include "esbbw2/src/ORMIKBBW2MarkenAuswahlDialog.h"

class ORMIKBBW2P13_1AuswahlDialog : public ORMIKBBW2MarkenAuswahlDialog {
 public:
  using ORMIKBBW2MarkenAuswahlDialog::ORMIKBBW2MarkenAuswahlDialog;
  ~ORMIKBBW2P13_1AuswahlDialog() override;

 protected:
  uint16_t& Marke(ORMIKBBW2& rec) const override;
  bool EntferneMarke(ORMIKBBW2& rec) override;
  ORMIKBBW2* WaehleUnmarkiert() override;
  void VorAbbruch() override;
};
