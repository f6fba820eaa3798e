// "Auswahl Ausstattungsbogen" of the 2016 form: only the residential buildings (building types 1 to 7).
#pragma once
#include "esbbw2b2009/src/ORMIKBBW2b2009AuswahlDialog.h"

class ORMIKBBW2b2016AuswahlDialog : public ORMIKBBW2b2009AuswahlDialog {
 public:
  using ORMIKBBW2b2009AuswahlDialog::ORMIKBBW2b2009AuswahlDialog;
  ~ORMIKBBW2b2016AuswahlDialog() override;

 protected:
  bool ListetGebaeude(const ORMIKGebaeude& haus) const override;
};
