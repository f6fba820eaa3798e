// "Auswahl des land- und forstw. Grundbesitzwerts": the case's returns of the law until 2008, to open one, create one
// or delete one.
#pragma once
#include "frame/Auswahlliste.h"
#include "frame/ORMIKDialog.h"
#include "mfc/CPtrList.h"

class ORMIKBBW20;
class ORMIKBBW20Set;

class ORMIKBBW20AuswahlDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKBBW20AuswahlDialog)
 public:
  ORMIKBBW20AuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW20Set* set, bool bVerwalten);
  ORMIKBBW20AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKBBW20Set* set,
                          bool bVerwalten);
  ORMIKBBW20AuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW20Set* set, bool bVerwalten);
  ~ORMIKBBW20AuswahlDialog() override;

  // The chosen or newly created record after IDOK; null when none.
  ORMIKBBW20* GetORMIKBBW20() const { return m_objBBW20; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnClose();
  void OnNeu();
  void OnDelete();

 protected:
  ORMIKBBW20AuswahlDialog();
  void InitListbox();

  ORMIKBBW20* m_objBBW20 = nullptr;
  ORMIKBBW20Set* m_setBBW20 = nullptr;
  bool m_bVerwalten = true;
  // The listed records in the order of the lines, each pinned while it is listed.
  CPtrList m_listBBW20;

 private:
  Auswahlliste<ORMIKBBW20> m_auswahl{*this, m_listBBW20, [this] { InitListbox(); }};

  DECLARE_MESSAGE_MAP()
};
