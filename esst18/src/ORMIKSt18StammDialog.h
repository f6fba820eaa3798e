// "Art der Ermittlung des gemeinen Werts": the method of valuation and the master flags of an Anlage
// Anteilsbewertung.
#pragma once
#include "frame/ORMIKDialog.h"

class ORMIKSt18;
class ORMIKSt18Document;

class ORMIKSt18StammDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKSt18StammDialog)
 public:
  // A record not yet in the case (Neu in the selection): no document.
  ORMIKSt18StammDialog(ORMIKSt18* record, CWnd* parent);
  // The record of an open form.
  ORMIKSt18StammDialog(ORMIKSt18Document* document, CWnd* parent);
  ~ORMIKSt18StammDialog() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 protected:
  ORMIKSt18StammDialog();

  ORMIKSt18* m_objSt18 = nullptr;

  DECLARE_MESSAGE_MAP()
};
