// The selection combo of a form's toolbar: runs the action chosen in it.
#pragma once
#include "mfc/CFrameWnd.h"
#include "mfc/CString.h"

class TAuswahlComboBox : public CBarControl {
 public:
  void SetCurrentAction(const CString& action) { m_action = action; }
  const CString& GetCurrentAction() const { return m_action; }
  virtual void DoCurrentAction();

 private:
  CString m_action;
};
