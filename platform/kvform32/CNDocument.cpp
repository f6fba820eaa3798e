/*
 * Gives default answers to the questions printing asks of a document, and lists the open frames
 * from the document registry.
 */
#include "kvform32/CNDocument.h"

#include "kvform32/CNFrameDesc.h"
#include "mfc/DocumentRegistry.h"

IMPLEMENT_DYNAMIC(CNDocument, CDocument)

BOOL CNDocument::GetDocInfo(CNDocInfo& info) {
  info << GetTitle();
  return TRUE;
}

BOOL CNDocument::GetDocPageInfo(CNPageInfo&) { return FALSE; }

BOOL CNDocument::PrtSetupPage(int) { return FALSE; }

// Built anew at each call, so a list kept by the caller misses frames registered later.
std::vector<CNFrameDesc> NFxGetOpenFrameList() {
  std::vector<CNFrameDesc> list;
  for (const OpenFrame& f : AfxDocumentRegistry().Frames()) list.emplace_back(f.frame, f.document, f.docClassName);
  return list;
}
