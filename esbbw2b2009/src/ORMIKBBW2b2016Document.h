// The Anlage Ausstattungsbogen of the 2016 form: the residential buildings of a Sachwert property in a 2016 case.
#pragma once
#include "esbbw2b2009/src/ORMIKBBW2b2009Document.h"

class ORMIKBBW2b2016Document : public ORMIKBBW2b2009Document {
  DECLARE_DYNCREATE(ORMIKBBW2b2016Document)
 public:
  ORMIKBBW2b2016Document();
  ~ORMIKBBW2b2016Document() override;

 protected:
  const char* Formularschluessel() const override { return "AUSSTATTUNG_2B_16"; }
  bool DrucktGebaeude(const ORMIKBBW2& bbw2, const ORMIKGebaeude& haus) override;
};
