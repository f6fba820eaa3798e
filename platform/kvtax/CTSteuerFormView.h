// The host's tax-module form view: commands, data exchange, the initial and per-page updates.
#pragma once
#include "kvdoc/CTFormView.h"

class CTSteuerFormView : public CTFormView {
  DECLARE_DYNAMIC(CTSteuerFormView)
 public:
  explicit CTSteuerFormView(const char* layout = "", int flags = 0) : CTFormView(layout), m_nFlags(flags) {}

  void OnInitialUpdate() override;
  // Runs once a page has been shown, before its fields are loaded.
  virtual void OnInitialPageUpdate();
  // Shows page n and loads it (posted by the document's page change).
  void ShowPage(int page);
  virtual void SetFormularInfo(LPCTSTR formKey, int pages);
  virtual int OnGetMenuTree() { return 0; }
  virtual UINT Get_ID_CTRL_KANZLEISTEMPEL() { return 0; }
  virtual UINT Get_ID_CTRL_BERATERNR() { return 0; }

  const CString& GetFormularKey() const { return m_formKey; }
  int GetFormularPages() const { return m_nPages; }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The message that loads a page after a page change.
  static constexpr UINT WM_SHOWPAGE = WM_USER + 0x700;

 private:
  int m_nFlags;
  CString m_formKey;
  int m_nPages = 0;
};

class CTSteuerAccelFormView : public CTSteuerFormView {
  DECLARE_DYNAMIC(CTSteuerAccelFormView)
 public:
  using CTSteuerFormView::CTSteuerFormView;
  virtual void InitFormularInfo() {}
  void OnInitialUpdate() override;
};
