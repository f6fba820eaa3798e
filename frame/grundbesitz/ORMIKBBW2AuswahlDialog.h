// "Auswahl des Grundstücks": the list of the case's properties with OK, Neu and Löschen.
#pragma once
#include "frame/Auswahlliste.h"
#include "frame/ORMIKDialog.h"
#include "mfc/CPtrList.h"

class ORMIKBBW2;
class ORMIKBBW2Set;

class ORMIKBBW2AuswahlDialog : public ORMIKDialog {
 public:
  // Modus 1 manages the records, 0 offers properties that are no Betriebsgrundstück, -1 offers all. Löschen
  // closes the open form of a deleted record whose document is of class `dokument` (the caller's family).
  ORMIKBBW2AuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW2Set* set, int modus,
                         CRuntimeClass* dokument = nullptr);
  ORMIKBBW2AuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW2Set* set, int modus,
                         CRuntimeClass* dokument = nullptr);
  ORMIKBBW2AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKBBW2Set* set, int modus,
                         CRuntimeClass* dokument = nullptr);
  ~ORMIKBBW2AuswahlDialog() override;

  ORMIKBBW2* GetORMIKBBW2() const { return m_objBBW2; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnNeu();
  void OnDelete();
  void OnClose();

 protected:
  void InitListbox();

 private:
  void init();

  ORMIKBBW2* m_objBBW2;
  ORMIKBBW2Set* m_pBBW2Set;
  int m_nModus;
  CPtrList m_listBBW2;
  CRuntimeClass* m_pDokument;
  Auswahlliste<ORMIKBBW2> m_auswahl;

  DECLARE_MESSAGE_MAP()
};
