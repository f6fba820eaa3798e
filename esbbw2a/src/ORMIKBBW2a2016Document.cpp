/*
 * Ties the sheet's document to the 2016 edition: page changes and page keys use EINLAGEBLATT16,
 * and the print lines come from Gebaeudezeilen. Page 2 gives the key "EINLAGEBLATT16_2,2". Its
 * first number is a single character, so pages have to stay below 10.
 */
#include "esbbw2a/src/ORMIKBBW2a2016Document.h"

#include <cstdio>

#include "kvtax/TaskDebug.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2a2016Document, ORMIKBBW2aDocument)

namespace {
const char* const kTraceQuelle = "esbbw2a/src/ORMIKBBW2a2016Document.cpp";
}

ORMIKBBW2a2016Document::ORMIKBBW2a2016Document() {
  m_objBBW2 = nullptr;
  m_nGebaeudeIndex = 0;
  SetTitle("Grundstück Einlageblatt");
  TaskDebugOut(kTraceQuelle, 14, "ORMIKBBW2a2016Document");
}

ORMIKBBW2a2016Document::~ORMIKBBW2a2016Document() { TaskDebugOut(kTraceQuelle, 20, "~ORMIKBBW2a2016Document"); }

BOOL ORMIKBBW2a2016Document::GetDocPageInfo(CNPageInfo& info) { return Gebaeudezeilen(info, true); }

void ORMIKBBW2a2016Document::OnSeite(int page) { GoToPage("EINLAGEBLATT16", page); }

std::string ORMIKBBW2a2016Document::Seitenschluessel(int seite) const {
  char key[40];
  std::snprintf(key, sizeof key, "EINLAGEBLATT16_%c,%d", static_cast<char>('0' + seite), seite);
  return key;
}
