// The host's document: activation of its frame, new and close.
#pragma once
#include "kvform32/CNDocument.h"

class CTDocument : public CNDocument {
  DECLARE_DYNAMIC(CTDocument)
 public:
  // Brings the document's frame to the front; false when the document is not open.
  virtual bool bActivate();
  BOOL OnNewDocument() override;
  void OnCloseDocument() override;
};
