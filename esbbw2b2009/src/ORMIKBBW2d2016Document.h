// The Anlage Ausstattungsbogen Sonstige of the 2016 law: garages, Reithallen and former agricultural halls.
#pragma once
#include "esbbw2b2009/src/ORMIKBBW2b2009Document.h"

class ORMIKBBW2d2016Document : public ORMIKBBW2b2009Document {
  DECLARE_DYNCREATE(ORMIKBBW2d2016Document)
 public:
  ORMIKBBW2d2016Document();
  ~ORMIKBBW2d2016Document() override;

  BOOL GetDocInfo(CNDocInfo& info) override;

 protected:
  const char* Formularschluessel() const override { return "AUSSTATTUNG_2D_16"; }
  bool DrucktGebaeude(const ORMIKBBW2& bbw2, const ORMIKGebaeude& haus) override;
};
