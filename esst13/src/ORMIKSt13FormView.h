// The two-page form view of the Anlage Aufteilung. Which page carries the inputs follows, at every exchange, from
// whether the Stichtag equals the owner's balance date: page 1 when they are equal, page 2 when they differ.
#pragma once
#include "frame/ORMIKFormView.h"

class MapBase;
class ORMIKSt12;
class ORMIKSt13;
class ORMIKSt13Document;
class ORMIKVermoegensgegenstandSet;
struct St13Liste;

class ORMIKSt13FormView : public ORMIKFormView {
  DECLARE_DYNCREATE(ORMIKSt13FormView)
 public:
  explicit ORMIKSt13FormView(const char* layout = nullptr);
  ~ORMIKSt13FormView() override;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;
  void InitFormularInfo() override;

  void ExchangeS1(CDataExchange* pDX, ORMIKSt13Document* doc);
  void ExchangeS2(CDataExchange* pDX, ORMIKSt13Document* doc);
  // The project year's tax number (with the view's mask) and tax office in items 10092 and 10091.
  void ExchangeS1Finanzamt(CDataExchange* pDX, ORMIKSt13Document* doc);
  void OnClickFinanzamt();
  // "Ansätze in der Gesamthandsbilanz" over the Anlage's rows (buttons 11130, 11140): the total becomes its
  // Vorabzurechnungen aus Sonderbilanzen; the form recalculates.
  void OnSonderbilanz();
  // The dialog over any set: on OK its total goes into `total`. Answers how the dialog ended.
  INT_PTR OnSonderbilanz(double& total, ORMIKVermoegensgegenstandSet* set);
  // "Vorab zuzurechnende Schulden" (buttons 11135, 11145): the total becomes the debts to the partnership, and the
  // Vorabzurechnung der Schulden follows them after OK and Cancel; the form recalculates.
  void OnVorabSchulden();
  INT_PTR OnVorabSchulden(double& total, ORMIKVermoegensgegenstandSet* set);
  // Recalculates the Anlage from the form, then the owner's page 4, and shows the results.
  void UpdateSummen();
  // Repaints the frame's toolbar (control 10031).
  void UpdateToolbar();
  void Init() {}

  // The document when it is an Anlage Aufteilung, else null.
  ORMIKSt13Document* GetSt13Document() const;

 private:
  void OnVerlassen(UINT id);
  // One of the two lists over the Anlage's set; after OK the Anlage is stored with its rows and totals.
  void BearbeiteListe(const St13Liste& art);
  // A value of the record shown only: disabled, "nicht bekannt" when the calculation could not determine it.
  void Zeige(CDataExchange* pDX, UINT id, const MapBase& record, const double& field);

  // Reading page 1 calculated the owner's page 4 since UpdateSummen began.
  bool m_bEigentuemerBerechnet = false;

  DECLARE_MESSAGE_MAP()
};
