// "Abschlag bei Organträgergesellschaften": the two amounts of the Abschlag, the basis and the Abschlag the record's
// calculation gives, shown as soon as an amount is left.
#pragma once
#include "frame/ORMIKDialog.h"

class ORMIKSt18Document;

class ORMIKAbschlagOrgantraegerDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKAbschlagOrgantraegerDialog)
 public:
  ORMIKAbschlagOrgantraegerDialog(ORMIKSt18Document* document, CWnd* parent);
  ~ORMIKAbschlagOrgantraegerDialog() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  // Leaving 21753 or 21754: the amounts into the record, the record recalculated and shown again.
  void UpdateAbschlag();
  // Each view of the St18 document exchanges its page (TRUE: into the record). 0.
  int UpdateDocViews(int bSaveAndValidate);

 protected:
  ORMIKAbschlagOrgantraegerDialog();

  DECLARE_MESSAGE_MAP()
};
