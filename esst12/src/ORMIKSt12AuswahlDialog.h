// "Auswahl Anlage Betriebsvermögen": the case's Anlagen Betriebsvermögen to open, create or delete (manage mode),
// or to link, without those already linked (link mode).
#pragma once
#include "frame/Auswahlliste.h"
#include "frame/ORMIKDialog.h"
#include "mfc/CPtrList.h"

class ORMIKSt12;
class ORMIKSt12Set;

class ORMIKSt12AuswahlDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKSt12AuswahlDialog)
 public:
  ORMIKSt12AuswahlDialog();
  ORMIKSt12AuswahlDialog(UINT templateId, CWnd* parent, ORMIKSt12Set* set, bool verwalten,
                         ORMIKSt12* ausnahme = nullptr);
  ORMIKSt12AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKSt12Set* set, bool verwalten,
                         ORMIKSt12* ausnahme = nullptr);
  ORMIKSt12AuswahlDialog(const char* layout, CWnd* parent, ORMIKSt12Set* set, bool verwalten,
                         ORMIKSt12* ausnahme = nullptr);
  ~ORMIKSt12AuswahlDialog() override;

  // The chosen or new record; null after Cancel or when no line was chosen.
  ORMIKSt12* GetORMIKSt12() const { return m_objSt12; }

  BOOL OnInitDialog() override;
  void InitListbox();
  void OnOK() override;
  void OnNeu();
  void OnDelete();
  void OnClose();
  void init();

  ORMIKSt12* m_objSt12;
  ORMIKSt12* m_objAusnahme;
  ORMIKSt12Set* m_setSt12;
  bool m_bVerwalten;
  // The listed records in list order, each pinned while listed.
  CPtrList m_listSt12;

 private:
  Auswahlliste<ORMIKSt12> m_auswahl;

  DECLARE_MESSAGE_MAP()
};
