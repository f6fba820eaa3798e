// The host's dialog: a form-engine dialog whose items are reached by id.
#pragma once
#include "kvform32/CNDialog.h"

class CTDialog : public CNDialog {
  DECLARE_DYNAMIC(CTDialog)
 public:
  using CNDialog::CNDialog;

  // The host's dialog adds no entries of its own; a module dialog's map chains here.
  DECLARE_MESSAGE_MAP()
};
