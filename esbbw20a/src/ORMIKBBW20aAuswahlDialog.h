// "Auswahl Anlage Sondernutzungen": the case's returns of the law until 2008 with a Sondernutzung answered Ja, to
// open the annex of one.
#pragma once
#include "frame/Auswahlliste.h"
#include "frame/ORMIKDialog.h"
#include "mfc/CPtrList.h"

class ORMIKBBW20;
class ORMIKBBW20Set;

class ORMIKBBW20aAuswahlDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKBBW20aAuswahlDialog)
 public:
  ORMIKBBW20aAuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW20Set* set);
  ORMIKBBW20aAuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKBBW20Set* set);
  ORMIKBBW20aAuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW20Set* set);
  ~ORMIKBBW20aAuswahlDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnClose();

  // The chosen return after IDOK; null when none was chosen.
  ORMIKBBW20* m_objBBW20 = nullptr;

 protected:
  ORMIKBBW20aAuswahlDialog();
  void InitListbox();

  ORMIKBBW20Set* m_setBBW20 = nullptr;
  // The listed returns in the order of the lines, each pinned while it is listed.
  CPtrList m_listBBW20;

 private:
  Auswahlliste<ORMIKBBW20> m_auswahl{*this, m_listBBW20, [this] { InitListbox(); }};

  DECLARE_MESSAGE_MAP()
};
