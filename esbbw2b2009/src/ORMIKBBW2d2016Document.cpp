/*
 * Gives the 2009 document the page names and the print filter of the Sonstige form; the page
 * commands stay with the base class. Both pages are announced for every building, although the
 * view fills only the one that suits the building's type.
 */
#include "esbbw2b2009/src/ORMIKBBW2d2016Document.h"

#include "esbbw2b2009/src/Ausstattungsbogenform.h"
#include "kvform32/CNDocInfo.h"
#include "kvtax/TaskDebug.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2d2016Document, ORMIKBBW2b2009Document)

ORMIKBBW2d2016Document::ORMIKBBW2d2016Document() {
  TaskDebugOut("esbbw2b2009/src/ORMIKBBW2d2016Document.cpp", 9, "ORMIKBBW2d2016Document");
}

ORMIKBBW2d2016Document::~ORMIKBBW2d2016Document() {
  TaskDebugOut("esbbw2b2009/src/ORMIKBBW2d2016Document.cpp", 13, "~ORMIKBBW2d2016Document");
}

BOOL ORMIKBBW2d2016Document::GetDocInfo(CNDocInfo& info) {
  info << "Grundstück BBW2d Ausstattungsbogen Sonstige";
  info.AddPage("Seite 1");
  info.AddPage("Seite 2");
  return TRUE;
}

bool ORMIKBBW2d2016Document::DrucktGebaeude(const ORMIKBBW2& bbw2, const ORMIKGebaeude& haus) {
  return DrucktGebaeude2016(bbw2, haus, static_cast<int>(Ausstattungsbogen2016::Sonstige));
}
