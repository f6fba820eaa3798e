/*
 * Adapts the property document to a 2016 case by overriding the form key, the print condition and
 * the selection dialog; everything else comes from ORMIKBBW2Document.
 */
#include "esbbw2/src/ORMIKBBW22016Document.h"

#include <vector>

#include "esbbw2/src/ORMIKBBW2AuswahlGrundstueck2016Dialog.h"
#include "frame/ORMIKApp.h"
#include "kvtax/TaskDebug.h"

IMPLEMENT_DYNCREATE(ORMIKBBW22016Document, ORMIKBBW2Document)

BEGIN_MESSAGE_MAP(ORMIKBBW22016Document, ORMIKBBW2Document)
END_MESSAGE_MAP()

namespace {
const char* const kTraceQuelle = "esbbw2/src/esbbw22016d";
}  // namespace

ORMIKBBW22016Document::ORMIKBBW22016Document() { TaskDebugOut(kTraceQuelle, 62, "ORMIKBBW22016Document"); }

ORMIKBBW22016Document::~ORMIKBBW22016Document() { TaskDebugOut(kTraceQuelle, 73, "~ORMIKBBW22016Document"); }

CString ORMIKBBW22016Document::GetFormularKey() const { return "GRUND16"; }

// Without an application object the answer is false; otherwise a match result of 0 or more counts
// as fitting.
bool ORMIKBBW22016Document::DrucktInDiesemFall() const {
  std::vector<int> version;
  ORMIKDocument::GetMatchVersion2016(version);
  return m_objApp && m_objApp->IsVersionMatch(version) >= 0;
}

// The dialog runs modally on the stack, and its result goes to the caller unchanged.
INT_PTR ORMIKBBW22016Document::StammDialog(CWnd* parent, PtString layout) {
  ORMIKBBW2AuswahlGrundstueck2016Dialog dlg(this, parent, layout);
  return dlg.DoModal();
}
