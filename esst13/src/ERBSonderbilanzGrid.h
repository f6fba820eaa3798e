// The grid of "Ansätze in der Gesamthandsbilanz": the rows of an Anlage Aufteilung list in the columns SonderbilanzSpalten.
#pragma once
#include "esst13/src/St13ListenGrid.h"

// The row header, "Bezeichnung" and "Wert".
extern const GridSpalte (&SonderbilanzSpalten)[3];

class ERBSonderbilanzGrid : public St13ListenGrid {
 public:
  ERBSonderbilanzGrid() : St13ListenGrid(SonderbilanzSpalten) {}
};
