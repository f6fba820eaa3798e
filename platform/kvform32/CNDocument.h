// The form engine's document: the save question, title, print pages and print page set-up.
#pragma once
#include "kvform32/CNDocInfo.h"
#include "kvform32/CNPageInfo.h"
#include "mfc/CDocument.h"

class CNDocument : public CDocument {
  DECLARE_DYNAMIC(CNDocument)
 public:
  BOOL SaveModified() override { return CDocument::SaveModified(); }
  virtual BOOL GetDocInfo(CNDocInfo& info);
  virtual BOOL GetDocPageInfo(CNPageInfo& info);
  // Prepares print page `page` (0-based index into the page info) for printing.
  virtual BOOL PrtSetupPage(int page);
};
