// The two grids of an Anlage Aufteilung as one table: "Ansätze in der Gesamthandsbilanz" and "Vorab zuzurechnende
// Schulden" differ only in their title, classes, set, the field their total goes to and the buttons that open them.
#pragma once
#include "frame/grid/GridSpalte.h"
#include "mfc/CWnd.h"
#include "records/ORMIKSt13.h"
#include "records/ORMIKVermoegensgegenstandSet.h"

class ORMIKSt13Document;
class St13ListenData;
class St13ListenGrid;

struct St13Liste {
  const char* m_Fenstertitel;
  St13ListenGrid* (*m_NeuesGrid)();
  St13ListenData* (*m_NeueDaten)(ORMIKVermoegensgegenstandSet& set);
  // Runs the member's dialog over the set; on OK the total of its rows goes into `summe`. Answers the dialog's end.
  INT_PTR (*m_Oeffnen)(ORMIKSt13Document* doc, CWnd* parent, ORMIKVermoegensgegenstandSet* set, double& summe);
  ORMIKVermoegensgegenstandSet ORMIKSt13::*m_Satz;
  double ORMIKSt13::*m_Summe;
  UINT m_Befehle[2];
  // The Vorabzurechnung der Schulden follows the debts' total after the dialog, also after Cancel.
  bool m_SchuldenFolgen;
};

extern const St13Liste SonderbilanzListe;
extern const St13Liste VorabSchuldenListe;

// The columns of both grids: the row header 3 %, "Bezeichnung" 70 %, "Wert" 27 % right-aligned.
extern const GridSpalte St13ListenSpalten[3];
