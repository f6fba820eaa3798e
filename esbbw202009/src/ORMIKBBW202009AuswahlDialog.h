// "Auswahl des land- und forstw. Grundbesitzwerts" over both laws: the returns until 2008 first, then those from
// 2009, to open or delete one; Neu makes a return from 2009 (a return of the law until 2008 is never made here).
#pragma once
#include "frame/ORMIKDialog.h"

class ORMIKBBW20;
class ORMIKBBW20Data;
class ORMIKBBW20Grid;
class ORMIKBBW20Set;
class ORMIKBBW202009;
class ORMIKBBW202009Set;

class ORMIKBBW202009AuswahlDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKBBW202009AuswahlDialog)
 public:
  ORMIKBBW202009AuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW20Set* setBBW20,
                              ORMIKBBW202009Set* setBBW202009, bool bVerwalten);
  ORMIKBBW202009AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKBBW20Set* setBBW20,
                              ORMIKBBW202009Set* setBBW202009, bool bVerwalten);
  ORMIKBBW202009AuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW20Set* setBBW20,
                              ORMIKBBW202009Set* setBBW202009, bool bVerwalten);
  ~ORMIKBBW202009AuswahlDialog() override;

  // After IDOK at most one is set: the chosen return of its law, or the new one; both null without a row.
  ORMIKBBW20* GetORMIKBBW20() const { return m_objBBW20; }
  ORMIKBBW202009* GetORMIKBBW202009() const { return m_objBBW202009; }

  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnClose();
  void OnNeu();
  void OnDelete();

 protected:
  ORMIKBBW202009AuswahlDialog();

  ORMIKBBW20Grid* m_objGrid = nullptr;
  ORMIKBBW20Data* m_objData = nullptr;
  ORMIKBBW20* m_objBBW20 = nullptr;
  ORMIKBBW20Set* m_setBBW20 = nullptr;
  ORMIKBBW202009* m_objBBW202009 = nullptr;
  ORMIKBBW202009Set* m_setBBW202009 = nullptr;
  bool m_bVerwalten = true;

 private:
  // The list position of the first selected row, -1 when none.
  long Position() const;
  // OK and Löschen exactly while the list has rows.
  void KnoepfeFreigeben();

  DECLARE_MESSAGE_MAP()
};
