// The Anlage Grundstückswert of a 2016 case, on the form "GRUND16".
#pragma once
#include "esbbw2/src/ORMIKBBW2Document.h"

class ORMIKBBW22016Document : public ORMIKBBW2Document {
  DECLARE_DYNCREATE(ORMIKBBW22016Document)
 public:
  ORMIKBBW22016Document();
  ~ORMIKBBW22016Document() override;

  // "GRUND16" whatever the valuation date: pages and print keys follow it.
  CString GetFormularKey() const override;

 protected:
  bool DrucktInDiesemFall() const override;
  INT_PTR StammDialog(CWnd* parent, PtString layout) override;

  DECLARE_MESSAGE_MAP()
};
