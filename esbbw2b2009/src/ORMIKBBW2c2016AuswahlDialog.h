// "Auswahl Ausstattungsbogen" of the Ausstattungsbogen Nichtwohnen: the buildings of its building types.
#pragma once
#include "esbbw2b2009/src/ORMIKBBW2b2009AuswahlDialog.h"

class ORMIKBBW2c2016AuswahlDialog : public ORMIKBBW2b2009AuswahlDialog {
 public:
  using ORMIKBBW2b2009AuswahlDialog::ORMIKBBW2b2009AuswahlDialog;
  ~ORMIKBBW2c2016AuswahlDialog() override;

 protected:
  bool ListetGebaeude(const ORMIKGebaeude& haus) const override;
};
