// "Basiswertregelung": the amount of the Basiswertregelung of a return and its flag.
#pragma once
#include "frame/ORMIKDialog.h"

// Declares an MFC dialog that keeps a plain pointer to the ORMIKBasiswert handed to its
// constructor and overrides initialisation, data exchange and OK; DECLARE_DYNCREATE also requires
// the constructor without arguments.
class ORMIKBasiswert;
class ORMIKDocument;

class ORMIKBasiswertregelungDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKBasiswertregelungDialog)
 public:
  ORMIKBasiswertregelungDialog();
  ORMIKBasiswertregelungDialog(ORMIKDocument* doc, CWnd* parent, ORMIKBasiswert* basiswert);
  ~ORMIKBasiswertregelungDialog() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 protected:
  int UpdateDocViews(int save);

 private:
  ORMIKBasiswert* m_pBasiswert;

  DECLARE_MESSAGE_MAP()
};
