// "Auswahl Anlage Grundbesitzwert": every Einlageblatt of every agricultural return until 2008, one line per sheet
// numbered within its return, with Neu (under a return chosen then) and Löschen.
#pragma once
#include "frame/Auswahlliste.h"
#include "frame/ORMIKDialog.h"
#include "mfc/CPtrList.h"

class ORMIKBBW20;
class ORMIKBBW20Set;

class ORMIKBBW20bAuswahlDialog : public ORMIKDialog {
 public:
  ORMIKBBW20bAuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW20Set* set);
  ORMIKBBW20bAuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKBBW20Set* set);
  ORMIKBBW20bAuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW20Set* set);
  ~ORMIKBBW20bAuswahlDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnClose();
  void OnNeu();
  void OnDelete();

  // After IDOK: the return of the chosen or new sheet and the sheet's number (1 or more); null and 0 for none.
  ORMIKBBW20* m_objBBW20;
  ORMIKBBW20Set* m_setBBW20;
  int m_EinlageblattNr;

 protected:
  void InitListbox();
  // The number of the line's sheet: the lines of m_objBBW20 that stand together up to this one, counted from 1.
  int SetORMIKBBW20b(int line);

 private:
  // The returns of the lines, in the order of the lines, each pinned while it is listed.
  CPtrList m_listBBW20;
  Auswahlliste<ORMIKBBW20> m_auswahl{*this, m_listBBW20, [this] { InitListbox(); }};

  DECLARE_MESSAGE_MAP()
};
