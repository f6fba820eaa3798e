// The cached data of an acquirer grid: each row bound to the acquirer it shows (at first acquirer r-1 of the set),
// name, first name, street and town as texts in columns 1 to 4 and the share in percent in column 5; a grid with
// further columns adds them. Edits stay in the cache until OK; the takeover of the main return's acquirers stores
// them at once.
#pragma once
#include "frame/grid/GebundeneZellenDaten.h"

class CDocument;
class CGXGridCore;
class ORMIKApp;
class ORMIKErwerber;
class ORMIKErwerberSet;
class PtBase;

class ErwerberZellenDaten : public GebundeneZellenDaten {
 public:
  ErwerberZellenDaten(ORMIKErwerberSet& set, ROWCOL cols);

  // The acquirer that row `row` shows, null for a row made with Neu.
  ORMIKErwerber* Erwerber(ROWCOL row) const;
  // The text of cell (row, col) as the grid shows it, edits included.
  CString ZellenText(ROWCOL row, ROWCOL col);
  // Cell (row, col), col 1 to 5, of a data row: the texts when the row shows an acquirer, the percentage cell (with
  // its value only then).
  void ErwerberZelle(CGXStyle& style, ROWCOL row, ROWCOL col) const;
  // Checks the cell the person left in a data row: the share a number from 0 to 100 by the cell's mask, else the
  // person is told and the cell shows again what it held before. Other cells are taken.
  virtual bool PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col);
  // Writes the cells of row `row` into the acquirer: the four texts and the share.
  virtual void ZeileSchreiben(ROWCOL row, ORMIKErwerber& e);

  // The takeover: each acquirer of the main return that no row shows by Name and Vorname (as the rows show them,
  // edits included) is stored at once, appended to the set and shown in a new row of its own; the rows before stay
  // as the person left them. When any came, the owner is stored and the document marked (the takeover stands after
  // Cancel too), the grid redrawn and the last row's header selected. How many came.
  int ErwerberUebernehmen(ORMIKApp* app, CGXGridCore& grid, CDocument* doc, FormularDimensionMapBase* owner);
  // OK: the set takes the rows' acquirers in row order (a Neu row gets a new one on `base`, a removed row's is
  // deleted), each row is written into its own acquirer and stored, then the owner is stored and the document marked.
  void InSatzSchreiben(PtBase* base, CDocument* doc, FormularDimensionMapBase* owner);

  ORMIKErwerberSet* m_pSet;
};
