// The Anlage Ausstattungsbogen Nichtwohnen of the 2016 law: four pages for the buildings that are not dwellings.
#pragma once
#include "esbbw2b2009/src/ORMIKBBW2b2009Document.h"

class ORMIKBBW2c2016Document : public ORMIKBBW2b2009Document {
  DECLARE_DYNCREATE(ORMIKBBW2c2016Document)
 public:
  ORMIKBBW2c2016Document();
  ~ORMIKBBW2c2016Document() override;

  BOOL GetDocInfo(CNDocInfo& info) override;
  virtual void OnSeite3();
  virtual void OnSeite4();

 protected:
  const char* Formularschluessel() const override { return "AUSSTATTUNG_2C_16"; }
  bool DrucktGebaeude(const ORMIKBBW2& bbw2, const ORMIKGebaeude& haus) override;

  DECLARE_MESSAGE_MAP()
};
