// "Auswahl der Feststellung": one list over the parent returns of seven kinds, to choose whose
// Feststellungserklärung opens.
#pragma once
#include "frame/ORMIKDialog.h"
#include "mfc/CArrays.h"

class ORMIKBBW2;
class ORMIKBBW2Set;
class ORMIKBBW20;
class ORMIKBBW20Set;
class ORMIKSt12;
class ORMIKSt12Set;
class ORMIKSt18;
class ORMIKSt18Set;
class ORMIKBV2009;
class ORMIKBV2009Set;
class ORMIKBBW202009;
class ORMIKBBW202009Set;
class ORMIKBBW70;
class ORMIKBBW70Set;

class ORMIKBBW1AuswahlDialog : public ORMIKDialog {
 public:
  // The sets in the order real estate, agriculture before 2009, St12, St18, BV2009, agriculture from 2009,
  // Vermögen und Schulden; a null set lists nothing. `alle` false leaves out records linked into other returns.
  ORMIKBBW1AuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW2Set* bbw2, ORMIKBBW20Set* bbw20, ORMIKSt12Set* st12,
                         ORMIKSt18Set* st18, ORMIKBV2009Set* bv2009, ORMIKBBW202009Set* bbw202009,
                         ORMIKBBW70Set* bbw70, bool alle);
  ORMIKBBW1AuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW2Set* bbw2, ORMIKBBW20Set* bbw20, ORMIKSt12Set* st12,
                         ORMIKSt18Set* st18, ORMIKBV2009Set* bv2009, ORMIKBBW202009Set* bbw202009,
                         ORMIKBBW70Set* bbw70, bool alle);
  ORMIKBBW1AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent, ORMIKBBW2Set* bbw2,
                         ORMIKBBW20Set* bbw20, ORMIKSt12Set* st12, ORMIKSt18Set* st18, ORMIKBV2009Set* bv2009,
                         ORMIKBBW202009Set* bbw202009, ORMIKBBW70Set* bbw70, bool alle);
  // Releases the chosen record.
  ~ORMIKBBW1AuswahlDialog() override;

  ORMIKBBW2* GetORMIKBBW2() const { return m_objBBW2; }
  ORMIKBBW20* GetORMIKBBW20() const { return m_objBBW20; }
  ORMIKSt12* GetORMIKSt12() const { return m_objSt12; }
  ORMIKSt18* GetORMIKSt18() const { return m_objSt18; }
  ORMIKBV2009* GetORMIKBV2009() const { return m_objBV2009; }
  ORMIKBBW202009* GetORMIKBBW202009() const { return m_objBBW202009; }
  ORMIKBBW70* GetORMIKBBW70() const { return m_objBBW70; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnClose();

 protected:
  void InitListbox();

 private:
  void init();
  // Releases the chosen record, as a new choice replaces it.
  void Freigeben();

  ORMIKBBW2* m_objBBW2;
  ORMIKBBW2Set* m_pBBW2Set;
  ORMIKBBW20* m_objBBW20;
  ORMIKBBW20Set* m_pBBW20Set;
  ORMIKSt12* m_objSt12;
  ORMIKSt12Set* m_pSt12Set;
  ORMIKSt18* m_objSt18;
  ORMIKSt18Set* m_pSt18Set;
  ORMIKBV2009* m_objBV2009;
  ORMIKBV2009Set* m_pBV2009Set;
  ORMIKBBW202009* m_objBBW202009;
  ORMIKBBW202009Set* m_pBBW202009Set;
  ORMIKBBW70* m_objBBW70;
  ORMIKBBW70Set* m_pBBW70Set;
  bool m_bAlle;
  CUIntArray m_arrIndex;
  int m_nStartBBW2;
  int m_nStartBBW20;
  int m_nStartSt12;
  int m_nStartSt18;
  int m_nStartBV2009;
  int m_nStartBBW202009;
  int m_nStartBBW70;

  DECLARE_MESSAGE_MAP()
};
