// The sales grid's data: row r shows the sale it is bound to (at first sale r-1 of the set), the last row the mean
// "Durchschnitt"; edits stay in the cache until OK.
#pragma once
#include "frame/grid/GridSpalte.h"
#include "frame/grid/VerkaufsZeilen.h"

class ORMIKVerkaufSet;

// The row header, "Zeitpunkt", "Nennwert", "Kaufpreis" and "Gemeiner Wert"; the widths add up to 100.
extern const GridSpalte VerkaufSpalten[5];

class ORMIKVerkaufData : public VerkaufsZellenDaten {
 public:
  explicit ORMIKVerkaufData(ORMIKVerkaufSet& set);

  // 0 and the sale at the position of the set (to be given back with baseUnget), else not 0.
  int GetORMIKVerkauf(ORMIKVerkauf*& out, int index);

  ORMIKVerkaufSet* m_pSet;
};
