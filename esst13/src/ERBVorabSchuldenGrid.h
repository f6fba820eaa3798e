// The grid of "Vorab zuzurechnende Schulden": the rows of an Anlage Aufteilung list in the columns VorabSchuldenSpalten.
#pragma once
#include "esst13/src/St13ListenGrid.h"

// The row header, "Bezeichnung" and "Wert".
extern const GridSpalte (&VorabSchuldenSpalten)[3];

class ERBVorabSchuldenGrid : public St13ListenGrid {
 public:
  ERBVorabSchuldenGrid() : St13ListenGrid(VorabSchuldenSpalten) {}
};
