// "Vorab zuzurechnende Schulden": the rows of the Anlage Aufteilung's list in a grid; OK hands back their total.
#pragma once
#include "esst13/src/ORMIKSt13ListenDialog.h"

class ORMIKVorabSchuldenDialog : public ORMIKSt13ListenDialog {
  DECLARE_DYNCREATE(ORMIKVorabSchuldenDialog)
 public:
  ORMIKVorabSchuldenDialog(ORMIKSt13Document* doc, CWnd* parent, ORMIKVermoegensgegenstandSet* set);

 protected:
  ORMIKVorabSchuldenDialog();
};
