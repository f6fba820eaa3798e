// "Auswahl Anlage AUF": the Anlagen Betriebsvermögen that own an Anlage Aufteilung, to open, create or delete one;
// or, as the chooser of Neu, those that own none.
#pragma once
#include "frame/Auswahlliste.h"
#include "frame/ORMIKDialog.h"
#include "mfc/CPtrList.h"

class ORMIKSt12;
class ORMIKSt12Set;

class ORMIKSt13AuswahlDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKSt13AuswahlDialog)
 public:
  ORMIKSt13AuswahlDialog();
  ORMIKSt13AuswahlDialog(const char* layout, CWnd* parent, ORMIKSt12Set* set, bool ohneAufteilung);
  ORMIKSt13AuswahlDialog(UINT templateId, CWnd* parent, ORMIKSt12Set* set, bool ohneAufteilung);
  ORMIKSt13AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKSt12Set* set,
                         bool ohneAufteilung);
  ~ORMIKSt13AuswahlDialog() override;

  // The owner of the chosen or new Anlage Aufteilung; null after Cancel or when no line was chosen.
  ORMIKSt12* GetORMIKSt12() const { return m_objSt12; }

  BOOL OnInitDialog() override;
  void InitListbox();
  void OnOK() override;
  void OnClose();
  void OnNeu();
  void OnDelete();

  ORMIKSt12* m_objSt12;
  ORMIKSt12Set* m_setSt12;
  bool m_bOhneAufteilung;
  // The listed owners in list order.
  CPtrList m_listSt12;

 private:
  Auswahlliste<ORMIKSt12> m_auswahl;

  DECLARE_MESSAGE_MAP()
};
