/*
 * Gives the 2009 document the four pages of the non-residential form: it routes the commands of
 * pages 3 and 4 to the shared page switch, names the pages for the document info and admits only
 * the buildings of its own form type to printing.
 */
#include "esbbw2b2009/src/ORMIKBBW2c2016Document.h"

#include "esbbw2b2009/src/Ausstattungsbogenform.h"
#include "kvform32/CNDocInfo.h"
#include "kvtax/TaskDebug.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2c2016Document, ORMIKBBW2b2009Document)

BEGIN_MESSAGE_MAP(ORMIKBBW2c2016Document, ORMIKBBW2b2009Document)
ON_COMMAND(10904, OnSeite3)
ON_COMMAND(10905, OnSeite4)
END_MESSAGE_MAP()

ORMIKBBW2c2016Document::ORMIKBBW2c2016Document() {
  TaskDebugOut("esbbw2b2009/src/ORMIKBBW2c2016Document.cpp", 14, "ORMIKBBW2c2016Document");
}

ORMIKBBW2c2016Document::~ORMIKBBW2c2016Document() {
  TaskDebugOut("esbbw2b2009/src/ORMIKBBW2c2016Document.cpp", 18, "~ORMIKBBW2c2016Document");
}

void ORMIKBBW2c2016Document::OnSeite3() { OnSeite(3); }
void ORMIKBBW2c2016Document::OnSeite4() { OnSeite(4); }

BOOL ORMIKBBW2c2016Document::GetDocInfo(CNDocInfo& info) {
  info << "Grundstück BBW2c Ausstattungsbogen Nichtwohnen";
  for (const char* seite : {"Seite 1", "Seite 2", "Seite 3", "Seite 4"}) info.AddPage(seite);
  return TRUE;
}

// The building's type decides, and so does the case: without the 2016 edition no building gets a
// print line.
bool ORMIKBBW2c2016Document::DrucktGebaeude(const ORMIKBBW2& bbw2, const ORMIKGebaeude& haus) {
  return DrucktGebaeude2016(bbw2, haus, static_cast<int>(Ausstattungsbogen2016::Nichtwohnen));
}
