/*
 * Prints residential buildings on the 2016 form with the page, print and store handling of the
 * 2009 document. DrucktGebaeude passes Wohnen to the shared 2016 test, which also checks the
 * version and the valuation method.
 */
#include "esbbw2b2009/src/ORMIKBBW2b2016Document.h"

#include "esbbw2b2009/src/Ausstattungsbogenform.h"
#include "kvtax/TaskDebug.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2b2016Document, ORMIKBBW2b2009Document)

ORMIKBBW2b2016Document::ORMIKBBW2b2016Document() {
  TaskDebugOut("esbbw2b2009/src/ORMIKBBW2b2016Document.cpp", 8, "ORMIKBBW2b2016Document");
}

ORMIKBBW2b2016Document::~ORMIKBBW2b2016Document() {
  TaskDebugOut("esbbw2b2009/src/ORMIKBBW2b2016Document.cpp", 12, "~ORMIKBBW2b2016Document");
}

bool ORMIKBBW2b2016Document::DrucktGebaeude(const ORMIKBBW2& bbw2, const ORMIKGebaeude& haus) {
  return DrucktGebaeude2016(bbw2, haus, static_cast<int>(Ausstattungsbogen2016::Wohnen));
}
