// The data of the grid "Ansätze in der Gesamthandsbilanz": row r shows the row record it is bound to.
#pragma once
#include "esst13/src/St13ListenData.h"

class ERBSonderbilanzData : public St13ListenData {
 public:
  explicit ERBSonderbilanzData(ORMIKVermoegensgegenstandSet& set);

  // Element `index` of the set; 0 when found, and the caller gives it back with baseUnget.
  int GetERBSonderbilanz(ORMIKVermoegensgegenstand*& out, int index) { return GetElement(out, index); }
};
