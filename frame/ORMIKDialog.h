// The base of the module's own modal dialogs: the host's tax-module dialog with the module object.
#pragma once
#include "kvtax/CTSteuerDialog.h"

class ORMIKApp;

class ORMIKDialog : public CTSteuerDialog {
  DECLARE_DYNCREATE(ORMIKDialog)
 public:
  ORMIKDialog();
  ORMIKDialog(UINT templateId, CWnd* parent);
  ORMIKDialog(CNFrameDesc* frame, CNDocument* doc, CWnd* parent);
  ORMIKDialog(const char* layout, CWnd* parent);
  ~ORMIKDialog() override;

  // The message every module dialog sends itself after the host's initialisation.
  static constexpr UINT WM_ORMIKINIT = 1025;

 protected:
  ORMIKApp* GetORMIKApp() const { return m_objApp; }
  // Document message 15 to every open document of the module, so that the open forms show again what the dialog
  // changed in the case.
  void MeldeAllenDokumenten();

  ORMIKApp* m_objApp;
};
