/*
 * Fixes the form key to the 2016 edition for page changes and selects the cases that print with
 * it; everything else comes from ORMIKBBW1Document.
 */
#include "esbbw1/src/ORMIKBBW12016Document.h"

#include "frame/ORMIKApp.h"
#include "kvtax/TaskDebug.h"

IMPLEMENT_DYNCREATE(ORMIKBBW12016Document, ORMIKBBW1Document)

namespace {
const char* const kTraceQuelle = "esbbw1/src/ORMIKBBW12016Document.cpp";
}

ORMIKBBW12016Document::ORMIKBBW12016Document() { TaskDebugOut(kTraceQuelle, __LINE__, "ORMIKBBW12016Document"); }

ORMIKBBW12016Document::~ORMIKBBW12016Document() { TaskDebugOut(kTraceQuelle, __LINE__, "~ORMIKBBW12016Document"); }

void ORMIKBBW12016Document::OnSeite(int page) { GoToPage("FESTSTELLUNGSERKLAERUNG16", page); }

CString ORMIKBBW12016Document::GetFormularKey() const { return "FESTSTELLUNGSERKLAERUNG16"; }

bool ORMIKBBW12016Document::DrucktFassung() const {
  std::vector<int> version;
  ORMIKDocument::GetMatchVersion2016(version);
  // The exact opposite of the base test (< 0), so a case prints through one of the two documents.
  // Without an application neither prints.
  return m_objApp && m_objApp->IsVersionMatch(version) >= 0;
}
