// The base of every form view: shared commands, the edition layer, results, Ja/Nein pairs, header.
#pragma once
#include "kvtax/CTSteuerFormView.h"
#include "ptdb/PtDate.h"

class ORMIKApp;
class ORMIKDocument;
class MapBase;

class ORMIKFormView : public CTSteuerAccelFormView {
  DECLARE_DYNCREATE(ORMIKFormView)
 public:
  explicit ORMIKFormView(const char* layout = "");
  ~ORMIKFormView() override;

  BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, CWnd* parent, UINT id) override;
  void OnInitialPageUpdate() override;
  UINT Get_ID_CTRL_BERATERNR() override { return 10021; }
  int DoAction(LPCTSTR text1, LPCTSTR text2, CNActionKeyDesc* key) override;

  void OnActivateJumptoCombo();
  void OnVkNext();
  void OnVkPrior();
  void OnVkHome();
  void OnVkEnd();
  void OnStore();
  void OnSelect();

  void SetResultItem(int id, const double& value);
  void SetResultItem(int id, const PtDate& date);
  bool ToggleJaNein(unsigned long clicked, unsigned long partner);
  static unsigned short CheckState(bool state, unsigned short mask);
  void UpdateYesNo(unsigned amountItem, unsigned flagItem, unsigned checkItem);
  int TDX_CheckWithNumber(CDataExchange* pDX, unsigned id, unsigned short& flag);
  int ShowFormularHeader(ORMIKDocument* doc);
  // The client project year's tax number (10092, with the view's mask) and tax office (10091), in the direction of
  // the exchange; nothing without a project year.
  void ExchangeProjektVj(CDataExchange* pDX, ORMIKDocument* doc);

  ORMIKDocument* GetORMIKDocument() const;

  // A computed field that the calculation marked not known shows "nicht bekannt" in its item; true when it did.
  bool ZeigeNichtBekannt(UINT id, const MapBase& record, const void* field);
  // The text of a value the calculation could not determine.
  static constexpr const char* kNichtBekannt = "nicht bekannt";

 protected:
  ORMIKApp* GetORMIKApp() const { return m_objApp; }
  // A document message as the forms with a master-data page 1 take it: event 3 reloads page 1 when it is current
  // (`aktSeite`, -1 without a document), the host's data exchange (3, 13) goes no further, the rest to the base.
  void FolgeDokumentmeldung(CView* sender, LPARAM hint, CObject* pHint, int aktSeite);
  // The same for the annexes that show the client's project year: the host's data exchange (3, 13) exchanges its tax
  // number and tax office (ExchangeProjektVj) in the direction it asks for, when it asks to.
  void FolgeDokumentmeldungMitProjektVj(CView* sender, LPARAM hint, CObject* pHint, ORMIKDocument* doc);

  ORMIKApp* m_objApp;
  CString m_MaskeSteuernummer;

 private:
  void ScrollIfRange(UINT code);

  DECLARE_MESSAGE_MAP()
};
