// The two pages of the Grundstück Einlageblatt of the agricultural return until 2008: the answers, dates and rent
// rows of the Wohnteil and the Betriebswohnungen, the construction block, Erbbaurecht, Zivilschutz and Verkehrswert
// of one sheet, in the layout of the Stichtag; every change recalculates the return.
#pragma once
#include "frame/grundbesitz/ORMIKLaFoGrundstueckFormView.h"

class ORMIKBBW20bDocument;

class ORMIKBBW20bFormView : public ORMIKLaFoGrundstueckFormView {
  DECLARE_DYNCREATE(ORMIKBBW20bFormView)
 public:
  // "*BBW20b_1.RRC" unless another layout is given.
  explicit ORMIKBBW20bFormView(const char* layout = nullptr);
  ~ORMIKBBW20bFormView() override;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* pHint) override;
  void InitFormularInfo() override;

  void ExchangeS1(CDataExchange* pDX, ORMIKBBW20bDocument* doc);
  void ExchangeS2(CDataExchange* pDX, ORMIKBBW20bDocument* doc);

  // A finished change of an item. Always 0.
  LRESULT OnFieldChanged(WPARAM id, LPARAM unused);
  void UpdateSummenS1() override;
  void UpdateSummenS2() override;
  void OnInBebauungWohnteil();
  void OnInBebauungBetriebswohnungen();

  // The sheet of the document's number is pinned, the one shown before released; none without it.
  void HoleEinlageblatt();
  // "Grundstück Einlageblatt - " + location + " - " + the return's kind of land + " Nr. " + the sheet's number.
  static CString Fenstertitel(const ORMIKBBW20& owner, int nummer);
  ORMIKBBW20bDocument* GetBBW20bDocument() const;

  ORMIKBBW20b* m_objEinlageblatt;

 protected:
  ORMIKBBW20* GetBBW20() const override;
  ORMIKBBW20b* GetGrundstueck() const override { return m_objEinlageblatt; }
  // The sheet's own Erbbaurecht, taken part in only while the sheet has its return.
  ORMIKErbbaurecht* GetErbbaurecht() const override;
  int Zeilen2007() const override { return BBW20Mietzeilen::kZeilenEinlageblatt2007; }
  BBW20Mietzeilen::Zeile2007 Mietzeile2007(int row) const override { return BBW20Mietzeilen::Einlageblatt2007(row); }

 private:
  // The answer marks of the Wohnzwecke: Ja empties and disables the part's use text, Nein enables it.
  void OnClickWohnzwecke(UINT id);
  // The yes/no marks of a part, both ways, each pair enabled by its answer.
  void ExchangeAntworten(CDataExchange* pDX, ORMIKBBW20b& s, int teil);
  void ExchangeVermietet(CDataExchange* pDX, ORMIKBBW20b& s);

  DECLARE_MESSAGE_MAP()
};
