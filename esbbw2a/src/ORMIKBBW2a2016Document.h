// The Grundstück Einlageblatt of the 2016 edition: the form key "EINLAGEBLATT16" whatever the reference date, and
// the print lines of the properties that match that edition.
#pragma once
#include "esbbw2a/src/ORMIKBBW2aDocument.h"

class ORMIKBBW2a2016Document : public ORMIKBBW2aDocument {
  DECLARE_DYNCREATE(ORMIKBBW2a2016Document)
 public:
  ORMIKBBW2a2016Document();
  ~ORMIKBBW2a2016Document() override;

  BOOL GetDocPageInfo(CNPageInfo& info) override;
  void OnSeite(int page) override;

 protected:
  std::string Seitenschluessel(int seite) const override;
};
