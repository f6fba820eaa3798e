// The link dialogs of the Anlage Betriebsvermögen ("*ERB12ZGV.RRC") and of other owners of links: the owner's links
// of one kind in list 20010, Zuordnen links a further record at once, Trennen removes the selected link at once after
// a question.
#pragma once
#include "frame/ORMIKDialog.h"

class FormularDimensionMapBase;
class MapSet;
struct St12Zuordnungsart;

class ORMIKSt12ZuordnungDialog : public ORMIKDialog {
  DECLARE_DYNAMIC(ORMIKSt12ZuordnungDialog)
 public:
  // `halter` is the record whose field the set is (the owner, or the holder of its shares).
  ORMIKSt12ZuordnungDialog(const St12Zuordnungsart& art, FormularDimensionMapBase* owner,
                           FormularDimensionMapBase* halter, MapSet* set, CWnd* parent,
                           const char* layout = "*ERB12ZGV.RRC");
  ~ORMIKSt12ZuordnungDialog() override;

  BOOL OnInitDialog() override;
  virtual void InitListbox();
  void OnConnect();
  void OnDisconnect();
  void OnOK() override;
  void OnCancel() override;
  void init() {}

  // A link was made or removed while the dialog was open; the links stand also after Cancel.
  bool IsGeaendert() const { return m_bGeaendert; }

 protected:
  // The chosen record is about to be linked.
  virtual void VorVerbinden(FormularDimensionMapBase&) {}
  void Speichere(FormularDimensionMapBase& element);

  FormularDimensionMapBase* m_pEigner;
  MapSet* m_pSatz;
  bool m_bGeaendert = false;

 private:
  void Verbinde(FormularDimensionMapBase& gewaehlt);
  void Trenne(FormularDimensionMapBase& element, int position);

  const St12Zuordnungsart& m_art;
  FormularDimensionMapBase* m_pHalter;

  DECLARE_MESSAGE_MAP()
};
