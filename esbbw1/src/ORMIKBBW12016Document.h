// The form document of the Feststellungserklärung of the form edition 2016.
#pragma once
#include "esbbw1/src/ORMIKBBW1Document.h"

class ORMIKBBW12016Document : public ORMIKBBW1Document {
  DECLARE_DYNCREATE(ORMIKBBW12016Document)
 public:
  ORMIKBBW12016Document();
  ~ORMIKBBW12016Document() override;

  void OnSeite(int page) override;
  // "FESTSTELLUNGSERKLAERUNG16", whatever the valuation date.
  CString GetFormularKey() const override;

 protected:
  // Prints the Feststellungserklärungen of a case of the 2016 edition, which the earlier document leaves out.
  bool DrucktFassung() const override;
};
