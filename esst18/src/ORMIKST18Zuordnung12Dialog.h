// "Verbindung einer Anlage Betriebsvermögen": the one Anlage Betriebsvermögen from which an Anlage Anteilsbewertung
// takes its Wert des Betriebsvermögens; Zuordnen links one through its selection, Trennen removes the link.
#pragma once
#include "frame/ORMIKDialog.h"

class FormularDimensionMapBase;
class ORMIKSt18;

class ORMIKST18Zuordnung12Dialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKST18Zuordnung12Dialog)
 public:
  ORMIKST18Zuordnung12Dialog(ORMIKSt18* record, CWnd* parent);
  ~ORMIKST18Zuordnung12Dialog() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnConnect();
  void OnDisconnect();
  void OnOK() override;
  void OnCancel() override;

  // A link was made or removed while the dialog was open; it stands also after Cancel.
  bool IsGeaendert() const { return m_bGeaendert; }

 protected:
  ORMIKST18Zuordnung12Dialog();

  ORMIKSt18* m_objSt18;

 private:
  void Speichere(FormularDimensionMapBase* st12);

  bool m_bGeaendert = false;

  DECLARE_MESSAGE_MAP()
};
