// The host's tax-module form view: commands, data exchange, the initial and per-page updates.
#pragma once
#include <vector>
#include "kvdoc/CTFormView.h"
#include "kvtax/TMenuItem.h"

class StFormularDatum;

class CTSteuerFormView : public CTFormView {
  DECLARE_DYNAMIC(CTSteuerFormView)
 public:
  explicit CTSteuerFormView(const char* layout = "", int /*flags*/ = 0) : CTFormView(layout) {}

  void OnInitialUpdate() override;
  // Runs once a page has been shown, before its fields are loaded.
  virtual void OnInitialPageUpdate();
  // Shows page n and loads it (posted by the document's page change).
  void ShowPage(int page);
  // The page commands of the form and the number the host keeps with them.
  virtual void SetFormularInfo(const std::vector<UINT>& pageCommands, int number);
  // The view's menu into the tree; the host asks for it once, when the view opens.
  virtual int OnGetMenuTree(TMenuTree& /*tree*/, int /*flag*/) { return 0; }
  const TMenuTree& GetMenuTree() const { return m_menu; }
  virtual UINT Get_ID_CTRL_KANZLEISTEMPEL() { return 0; }
  virtual UINT Get_ID_CTRL_BERATERNR() { return 0; }

  const std::vector<UINT>& GetFormularPageCommands() const { return m_pageCommands; }
  // The form date of the project (the date on the firm's page): the date item both ways; the mark item shows
  // whether a date is given.
  void ExchangeFormularDatum(CDataExchange* pDX, StFormularDatum* datum, UINT dateItem, UINT markItem);
  int GetFormularPages() const { return m_nPages; }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The message that loads a page after a page change.
  static constexpr UINT WM_SHOWPAGE = WM_USER + 0x700;

 private:
  std::vector<UINT> m_pageCommands;
  int m_nPages = 0;

 protected:
  TMenuTree m_menu;
};

class CTSteuerAccelFormView : public CTSteuerFormView {
  DECLARE_DYNAMIC(CTSteuerAccelFormView)
 public:
  using CTSteuerFormView::CTSteuerFormView;
  virtual void InitFormularInfo() {}
  void OnInitialUpdate() override;
};
