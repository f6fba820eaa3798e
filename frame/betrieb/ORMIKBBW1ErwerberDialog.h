// "Allgemeine Angaben zur Person": one acquirer edited in place, or taken from a client of the host with the
// client's main tax office.
#pragma once
#include "frame/ORMIKDialog.h"
#include "ptdb/PtDate.h"
#include "ptdb/PtString.h"

class Mandant;
class ORMIKErwerber;

class ORMIKBBW1ErwerberDialog : public ORMIKDialog {
 public:
  ORMIKBBW1ErwerberDialog(ORMIKErwerber* erwerber, const char* layout, CWnd* parent);
  ~ORMIKBBW1ErwerberDialog() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Moves the form into the acquirer and stores it with (0, 0).
  void OnOK() override;
  // Undoes what the dialog wrote into the acquirer.
  void OnCancel() override;

  void OnMandantSelection();
  void OnClickFinanzamt();
  void OnChangeBruchteil();
  void OnChangeProzent();
  void OnChangePerson();
  LRESULT OnFieldChanged(WPARAM id, LPARAM unused);
  void OnValidateFANr();
  void OnValidateMandNr();

  Mandant* GetMandant() const { return m_pMandant; }

 protected:
  int DisplayMandant();
  int DisplayPerson();
  int FillCBPerson();
  int EnableAdressDaten();

 private:
  void Halte(Mandant* mandant);
  void WaehlePerson();
  void SetzeFinanzamt(class Finanzamt* fa);

  ORMIKErwerber* m_pErwerber;
  Mandant* m_pMandant = nullptr;
  PtString m_StpflName, m_StpflVorname, m_StpflStrasse, m_StpflPlz, m_StpflOrt;
  PtDate m_StpflGeburtsdatum;
  PtString m_EhegatteName, m_EhegatteVorname, m_EhegatteStrasse, m_EhegattePlz, m_EhegatteOrt;
  PtDate m_EhegatteGeburtsdatum;
  PtString m_FirmaName1, m_FirmaName2, m_FirmaStrasse, m_FirmaPlz, m_FirmaOrt;
  CString m_SteuerNrMaske;

  DECLARE_MESSAGE_MAP()
};
