// The two-page form view of the Sondernutzungen des Betriebsteils: the areas of the return's use rows 1 to 13 with
// its two Weinbaugebiete, viehloser Betrieb, and the table and explanations of its annex, in the layout of the
// Stichtag.
#pragma once
#include <array>

#include "frame/grundbesitz/ORMIKGrundstueckFormView.h"

class ORMIKBBW20;
class ORMIKBBW20aDocument;

class ORMIKBBW20aFormView : public ORMIKGrundstueckFormView {
  DECLARE_DYNCREATE(ORMIKBBW20aFormView)
 public:
  // "*BBW20a_1.RRC" unless another layout is given.
  explicit ORMIKBBW20aFormView(const char* layout = nullptr);
  ~ORMIKBBW20aFormView() override;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;
  void InitFormularInfo() override;

  void ExchangeS1(CDataExchange* pDX, ORMIKBBW20aDocument* doc);
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW20aDocument* doc);
  // "Angaben zur Zu- und Verpachtung" on the return; after OK the page shows its rows again.
  void OnClickZuVerpachtung();
  void Init() {}

  // The items of a use row on page 1: Selbst, Verpachtet, Zupacht, Intensiv, EMZ Zupacht (0: the row has no such
  // item); all 0 for a use the page does not show (0, 13, a Weinbau row of a third Gebiet).
  using Nutzungszeile = std::array<UINT, 5>;
  static Nutzungszeile Zeile(int32_t nutzungsart, int32_t gebiet);

  ORMIKBBW20aDocument* GetBBW20aDocument() const;

 protected:
  void BerechneDatensatz() override;

 private:
  ORMIKBBW20* GetBBW20() const;

  DECLARE_MESSAGE_MAP()
};
