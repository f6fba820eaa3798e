// The link dialogs of the Anlage Betriebsvermögen ("*ERB12ZGV.RRC"): the owner's links of one kind in list 20010,
// Zuordnen links a further annex at once, Trennen removes the selected link at once after a question.
#pragma once
#include "frame/ORMIKDialog.h"

class FormularDimensionMapBase;
class MapSet;
class ORMIKSt12;
struct St12Zuordnungsart;

class ORMIKSt12ZuordnungDialog : public ORMIKDialog {
  DECLARE_DYNAMIC(ORMIKSt12ZuordnungDialog)
 public:
  // `halter` is the record whose field the set is (the owner, or the holder of its shares).
  ORMIKSt12ZuordnungDialog(const St12Zuordnungsart& art, ORMIKSt12* owner, FormularDimensionMapBase* halter,
                           MapSet* set, CWnd* parent);
  ~ORMIKSt12ZuordnungDialog() override;

  BOOL OnInitDialog() override;
  void InitListbox();
  void OnConnect();
  void OnDisconnect();
  void OnOK() override;
  void OnCancel() override;
  void init() {}

  // A link was made or removed while the dialog was open; the links stand also after Cancel.
  bool IsGeaendert() const { return m_bGeaendert; }

 protected:
  ORMIKSt12* m_objSt12;

 private:
  void Verbinde(FormularDimensionMapBase& gewaehlt);
  void Trenne(FormularDimensionMapBase& element, int position);
  void Speichere(FormularDimensionMapBase& element);

  const St12Zuordnungsart& m_art;
  FormularDimensionMapBase* m_pHalter;
  MapSet* m_pSatz;
  bool m_bGeaendert = false;

  DECLARE_MESSAGE_MAP()
};
