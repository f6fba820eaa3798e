// "Auswahl Ausstattungsbogen" of the Ausstattungsbogen Sonstige: the buildings of its building types.
#pragma once
#include "esbbw2b2009/src/ORMIKBBW2b2009AuswahlDialog.h"

class ORMIKBBW2d2016AuswahlDialog : public ORMIKBBW2b2009AuswahlDialog {
 public:
  using ORMIKBBW2b2009AuswahlDialog::ORMIKBBW2b2009AuswahlDialog;
  ~ORMIKBBW2d2016AuswahlDialog() override;

 protected:
  bool ListetGebaeude(const ORMIKGebaeude& haus) const override;
};
