// The selection of real-estate records by the mark of the reliefs of § 13c ErbStG: its mark `m_AuswahlP13c`, with the value and the acquirers' data that belong to it.
#pragma once
#include "esbbw2/src/ORMIKBBW2MarkenAuswahlDialog.h"

class ORMIKBBW2P13cAuswahlDialog : public ORMIKBBW2MarkenAuswahlDialog {
 public:
  using ORMIKBBW2MarkenAuswahlDialog::ORMIKBBW2MarkenAuswahlDialog;
  ~ORMIKBBW2P13cAuswahlDialog() override;

 protected:
  uint16_t& Marke(ORMIKBBW2& rec) const override;
  bool EntferneMarke(ORMIKBBW2& rec) override;
  ORMIKBBW2* WaehleUnmarkiert() override;
};
