// The host's form view: item access by id and the form engine's action keys.
#pragma once
#include "kvform32/CNActionKeyDesc.h"
#include "kvform32/CNFormView.h"

class CTFormView : public CNFormView {
  DECLARE_DYNAMIC(CTFormView)
 public:
  explicit CTFormView(const char* layout = "") : CNFormView(layout) {}
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, CWnd* parent, UINT id);
  // An action key that no one handled; 0 means not handled.
  virtual int DoAction(LPCTSTR text1, LPCTSTR text2, CNActionKeyDesc* key);
  // Every change a person makes marks the document modified: typing, a click on a mark or radio, a
  // choice in a list or combo; then the command goes its way.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  using CNFormBase::SetXItemText;
  // The firm-stamp item: the lines of the firm's stamp of that number for the client, one a line.
  void SetXItemText(UINT id, long stempelNr, long mandantNr, int flag);

 private:
  bool IsPersonsChange(UINT id, UINT code) const;
};
