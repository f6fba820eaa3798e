// "Ansätze in der Gesamthandsbilanz": the rows of the Anlage Aufteilung's list in a grid; OK hands back their total.
#pragma once
#include "esst13/src/ORMIKSt13ListenDialog.h"

class ORMIKSonderbilanzDialog : public ORMIKSt13ListenDialog {
  DECLARE_DYNCREATE(ORMIKSonderbilanzDialog)
 public:
  ORMIKSonderbilanzDialog(ORMIKSt13Document* doc, CWnd* parent, ORMIKVermoegensgegenstandSet* set);

 protected:
  ORMIKSonderbilanzDialog();
};
