// "Auswahl Anlage Grundstückswert": every Einlageblatt of the case, one line per further building, with Neu and
// Löschen.
#pragma once
#include "frame/Auswahlliste.h"
#include "frame/ORMIKDialog.h"
#include "mfc/CPtrList.h"

class ORMIKBBW2;
class ORMIKBBW2Set;

class ORMIKBBW2aAuswahlDialog : public ORMIKDialog {
 public:
  ORMIKBBW2aAuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW2Set* set);
  ORMIKBBW2aAuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW2Set* set);
  ORMIKBBW2aAuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKBBW2Set* set);
  ~ORMIKBBW2aAuswahlDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnNeu();
  void OnDelete();
  void OnClose();

  // After IDOK: the property and the position of its building (1 or more); null when nothing was chosen.
  ORMIKBBW2* m_objBBW2;
  ORMIKBBW2Set* m_pBBW2Set;
  int32_t m_nGebaeudeIndex;

 protected:
  void InitListbox();
  // The building position of the line: the lines of a property stand together, numbered from 1.
  int SetORMIKBBW2a(int line);

 private:
  void init();

  CPtrList m_listBBW2;
  Auswahlliste<ORMIKBBW2> m_auswahl{*this, m_listBBW2, [this] { InitListbox(); }};

  DECLARE_MESSAGE_MAP()
};
