// "Ausstattung der Anteile": whether the shares are equipped differently (Ja/Nein) and two percentages, which only
// Ja lets the person type.
#pragma once
#include "frame/ORMIKDialog.h"

class ORMIKSt18Document;

class ORMIKAusstattungAnteileDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKAusstattungAnteileDialog)
 public:
  ORMIKAusstattungAnteileDialog(ORMIKSt18Document* document, CWnd* parent);
  ~ORMIKAusstattungAnteileDialog() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  // Ja (21620): the percentages can be typed. Nein (21625): they cannot, and are emptied.
  void OnYes();
  void OnNo();
  // Each view of the St18 document exchanges its page (TRUE: into the record). 0.
  int UpdateDocViews(int bSaveAndValidate);

 protected:
  ORMIKAusstattungAnteileDialog();

 private:
  void Prozente(bool enable);

  DECLARE_MESSAGE_MAP()
};
