// The host's tax-module dialog, built from a template id, a document's frame or a layout file.
#pragma once
#include "kvdoc/CTDialog.h"

class CTSteuerDialog : public CTDialog {
  DECLARE_DYNAMIC(CTSteuerDialog)
 public:
  CTSteuerDialog() = default;
  CTSteuerDialog(UINT templateId, CWnd* parent, int /*flags*/) : CTDialog(templateId, parent) {}
  CTSteuerDialog(CNFrameDesc* frame, CNDocument* doc, CWnd* parent, int /*flags*/)
      : CTDialog(frame, doc, parent) {}
  CTSteuerDialog(const char* layout, CWnd* parent, int /*flags*/) : CTDialog(layout, parent) {}
};
