// The four-page form view of the Land- und forstw. Grundbesitzwert of the law until 2008: location and Wohnteil,
// Betriebswohnungen, Betriebsteil and its further answers, in the layout of the Stichtag's page set; its answers, the
// exclusive mark groups and the Sondernutzungen annex.
#pragma once
#include <cstdint>

#include "frame/grundbesitz/ORMIKLaFoGrundstueckFormView.h"

class ORMIKBBW20;
class ORMIKBBW20Document;

class ORMIKBBW20FormView : public ORMIKLaFoGrundstueckFormView {
  DECLARE_DYNCREATE(ORMIKBBW20FormView)
 public:
  // "*BBW20_1.RRC" unless another layout is given.
  explicit ORMIKBBW20FormView(const char* layout = nullptr);
  ~ORMIKBBW20FormView() override;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;
  void InitFormularInfo() override;

  void ExchangeS1(CDataExchange* pDX, ORMIKBBW20Document* doc);
  void ExchangeS1Finanzamt(CDataExchange*, ORMIKBBW20Document*) {}
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW20Document* doc);
  void ExchangeS3(CDataExchange* pDX, ORMIKBBW20Document* doc);
  void ExchangeS4(CDataExchange* pDX, ORMIKBBW20Document* doc);
  void ExchangeBebauteFlaeche(CDataExchange* pDX, ORMIKBBW20Document* doc);

  // A click on a mark of one of the 21 answer pairs; false for any other item.
  bool OnClickJaNein(UINT id);
  // Creates the Sondernutzungen annex at the first Ja of its four answers, deletes it when all four are Nein.
  void OnBBW20aChange();
  void OnInBebauungWohnteil();
  void OnInBebauungBetriebsteil();
  void OnZurFeststellung();
  // "Angaben zur Zu- und Verpachtung" on the record; after OK the form shows the rows' shares again.
  void OnClickZuVerpachtung();

  // A finished change of an item. Always 0.
  LRESULT OnFieldChanged(WPARAM id, LPARAM unused);
  void UpdateSummenS1() override;
  void UpdateSummenS2() override;

  // "Land- und forstw. Grundbesitzwert - " + location + " - " + the kind of property, as the window shows a record
  // that carries data.
  static CString Fenstertitel(const ORMIKBBW20& record);
  ORMIKBBW20Document* GetBBW20Document() const;

 protected:
  ORMIKBBW20* GetBBW20() const override;
  // The return's own Grundstück: its Wohnteil, with the return's Erbbaurecht.
  ORMIKBBW20b* GetGrundstueck() const override;
  ORMIKErbbaurecht* GetErbbaurecht() const override;
  int Zeilen2007() const override { return BBW20Mietzeilen::kZeilen2007; }
  BBW20Mietzeilen::Zeile2007 Mietzeile2007(int row) const override { return BBW20Mietzeilen::Wohnung2007(row); }

 private:
  DECLARE_MESSAGE_MAP()
};
