// The data of the grid "Vorab zuzurechnende Schulden": row r shows the row record it is bound to.
#pragma once
#include "esst13/src/St13ListenData.h"

class ERBVorabSchuldenData : public St13ListenData {
 public:
  explicit ERBVorabSchuldenData(ORMIKVermoegensgegenstandSet& set);

  // Element `index` of the set; 0 when found, and the caller gives it back with baseUnget.
  int GetERBVorabSchulden(ORMIKVermoegensgegenstand*& out, int index) { return GetElement(out, index); }
};
