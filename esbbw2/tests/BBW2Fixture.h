// A case at the desk with properties to choose from, and their main buildings with rent rows.
#pragma once
#include "esbbw2/src/ORMIKBBW2Document.h"
#include "frame/ORMIKFormView.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "testkit/ModulFixture.h"

// A form view that exchanges nothing, for tests of the document and its dialogs alone.
class LeereBBW2View : public ORMIKFormView {
  DECLARE_DYNCREATE(LeereBBW2View)
};

class BBW2Fixture : public ModulFixture {
 protected:
  // A further property of the case, stored, with its asset item.
  ORMIKBBW2* AddProperty(const char* ort, const char* strasse, const char* nr);
  // Gives the property a main building with `rows` rent rows, the rows from `filledFrom` (1-based) on filled.
  ORMIKGebaeude* GiveBuilding(ORMIKBBW2* rec, int rows, int filledFrom = 0);
  void SetStichtag(const PtDate& d) { GetFall().m_Stamm.m_Stichtag = d; }
  ORMIKBBW2* First() { return GetModul().GetBBW2Set()->At(0); }
  // Makes the record current and opens its document on the desk with the view class given.
  ORMIKBBW2Document* Open(ORMIKBBW2* rec, CRuntimeClass* view = RUNTIME_CLASS(LeereBBW2View));
};
