// "Auswahl Ausstattungsbogen": one line per building of every property valued by the Sachwertverfahren; OK hands
// over the property and the building's position.
#pragma once
#include "esbbw2b2009/src/GebaeudeAuswahl.h"
#include "frame/Auswahlliste.h"
#include "frame/ORMIKDialog.h"
#include "mfc/CPtrList.h"

class ORMIKBBW2;
class ORMIKBBW2Set;
class ORMIKGebaeude;

class ORMIKBBW2b2009AuswahlDialog : public ORMIKDialog {
 public:
  ORMIKBBW2b2009AuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW2Set* set);
  ORMIKBBW2b2009AuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW2Set* set);
  ORMIKBBW2b2009AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKBBW2Set* set);
  ~ORMIKBBW2b2009AuswahlDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnClose();

  // After IDOK with a selected line: the property and the building's position; otherwise null and -1.
  ORMIKBBW2* m_objBBW2;
  ORMIKBBW2Set* m_pBBW2Set;
  int32_t m_nGebaeudeIndex;

 protected:
  virtual void InitListbox();
  // The building is listed (2009: every building of a listed property).
  virtual bool ListetGebaeude(const ORMIKGebaeude&) const { return true; }

  // One GebaeudeAuswahl per line, owned.
  CPtrList m_listAuswahl;

 private:
  void init();

  Auswahlliste<GebaeudeAuswahl> m_auswahl{*this, m_listAuswahl, [this] { InitListbox(); }};

  DECLARE_MESSAGE_MAP()
};
