// A modal dialog: DoModal initialises it and hands it to the user agent until a button ends it.
#pragma once
#include "mfc/CWnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog();
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  void EndDialog(int result);

  bool IsModalRunning() const { return m_bRunning; }
  bool HasEnded() const { return m_bEnded; }
  int GetModalResult() const { return m_nResult; }
  UINT GetTemplateId() const { return m_nTemplateId; }
  // The default button (set with DM_SETDEFID); IDOK until a dialog names another.
  UINT GetDefID() const { return m_nDefID; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // Brings the dialog's items into being before OnInitDialog (the form engine's dialogs build their layout here).
  virtual void CreateItems() {}

  DECLARE_MESSAGE_MAP()

 private:
  UINT m_nTemplateId = 0;
  UINT m_nDefID = IDOK;
  bool m_bRunning = false;
  bool m_bEnded = false;
  int m_nResult = -1;
};
