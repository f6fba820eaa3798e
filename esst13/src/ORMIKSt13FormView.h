// The two-page form view of the Anlage Aufteilung. Which page carries the inputs follows, at every exchange, from
// whether the Stichtag equals the owner's balance date: page 1 when they are equal, page 2 when they differ.
#pragma once
#include "frame/ORMIKFormView.h"

class MapBase;
class ORMIKSt12;
class ORMIKSt13;
class ORMIKSt13Document;
class ORMIKVermoegensgegenstandSet;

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
  // Recalculates the Anlage from the form, then the owner's page 4, and shows the results.
  void UpdateSummen();
  // Repaints the frame's toolbar (control 10031).
  void UpdateToolbar();
  void Init() {}

  // The document when it is an Anlage Aufteilung, else null.
  ORMIKSt13Document* GetSt13Document() const;

 private:
  void OnVerlassen(UINT id);
  // A value of the record shown only: disabled, "nicht bekannt" when the calculation could not determine it.
  void Zeige(CDataExchange* pDX, UINT id, const MapBase& record, const double& field);

  DECLARE_MESSAGE_MAP()
};
