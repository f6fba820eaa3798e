// A page of the land-value sheet "Angaben zum Grund und Boden", of a real-estate parcel or of a part of an
// agricultural Grundstück: a page on its layout that is always let go.
#pragma once
#include "kvform32/CNPropertyPage.h"

class Bodenrichtwertseite : public CNPropertyPage {
 public:
  Bodenrichtwertseite(const char* layout, CWnd* parent, const char* caption);

  int OnValidateDone() override { return 1; }
  // The sheet's dialog.
  CWnd* GetView() const;
};
