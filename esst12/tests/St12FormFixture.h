// The sample Schreinerei's form at the desk, as the person types into it.
#pragma once
#include "esst12/tests/St12Fixture.h"

class St12FormFixture : public St12Fixture {
 protected:
  // Opens the Schreinerei's form; with `autoUpdate` the profile holds that setting first.
  ORMIKSt12FormView& Open(int autoUpdate = 0) {
    if (autoUpdate) AWriteLocalProfileSetting("ERB", "AutoUpdate", "1", "vavizido.ini", 0);
    return St12Fixture::Open(&Schreinerei());
  }
};
