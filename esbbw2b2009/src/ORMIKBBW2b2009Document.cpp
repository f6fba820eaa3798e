/*
 * Holds which building of which property the form shows, and drives its page switching, printing
 * and storing. A new document takes both from the application's current selection. For printing,
 * GetDocPageInfo writes a text line per building that DrucktGebaeude accepts, and PrtSetupPage
 * later reads the numbers back out of such a line to find the building again. Derived documents
 * change the form key and DrucktGebaeude and keep the rest.
 */
#include "esbbw2b2009/src/ORMIKBBW2b2009Document.h"

#include <cstdio>

#include "esbbw2b2009/src/Ausstattungsbogenform.h"
#include "frame/GeholtesElement.h"
#include "frame/grundbesitz/Grundstuecksdokument.h"
#include "frame/ORMIKApp.h"
#include "kvform32/CNDocInfo.h"
#include "kvform32/CNPageInfo.h"
#include "kvtax/TaskDebug.h"
#include "mfc/CView.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2b2009Document, ORMIKDocument)

BEGIN_MESSAGE_MAP(ORMIKBBW2b2009Document, ORMIKDocument)
ON_COMMAND(10902, OnSeite1)
ON_COMMAND(10903, OnSeite2)
END_MESSAGE_MAP()

namespace {
const char* const kTraceQuelle = "esbbw2b2009/src/ORMIKBBW2b2009Document.cpp";
}

ORMIKBBW2b2009Document::ORMIKBBW2b2009Document() : m_objBBW2(nullptr), m_nGebaeudeIndex(0) {
  TaskDebugOut(kTraceQuelle, 27, "ORMIKBBW2b2009Document");
  SetTitle("Anlage Ausstattungsbogen");
}

ORMIKBBW2b2009Document::~ORMIKBBW2b2009Document() { TaskDebugOut(kTraceQuelle, 32, "~ORMIKBBW2b2009Document"); }

// Without an application object the document is left with no property and position 0; the return
// value is 0 in either case.
int ORMIKBBW2b2009Document::SetORMIKBBW2() {
  m_objBBW2 = m_objApp ? m_objApp->m_objAktBBW2 : nullptr;
  m_nGebaeudeIndex = m_objApp ? m_objApp->m_AktGebaeudeIndex : 0;
  return 0;
}

bool ORMIKBBW2b2009Document::ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const {
  return ZeigtGebaeude(m_objBBW2, m_nGebaeudeIndex, record, teil);
}

void ORMIKBBW2b2009Document::TeilGeloescht(const FormularDimensionMapBase* record, long teil) {
  FolgeGebaeude(*this, m_objBBW2, m_nGebaeudeIndex, record, teil);
}

BOOL ORMIKBBW2b2009Document::OnNewDocument() {
  // In this mode the application's current selection is not taken over and the base class is not
  // called, so the members keep what they held.
  if (m_Modus == 1) return TRUE;
  SetORMIKBBW2();
  return ORMIKDocument::OnNewDocument();
}

void ORMIKBBW2b2009Document::OnSeite(int page) { GoToPage(Formularschluessel(), page); }
void ORMIKBBW2b2009Document::OnSeite1() { OnSeite(1); }
void ORMIKBBW2b2009Document::OnSeite2() { OnSeite(2); }

BOOL ORMIKBBW2b2009Document::GetDocInfo(CNDocInfo& info) {
  info << "Grundstück BBW2b Ausstattungsbogen";
  info.AddPage("Seite 1");
  info.AddPage("Seite 2");
  return TRUE;
}

bool ORMIKBBW2b2009Document::Ausgabe2016() const {
  std::vector<int> version;
  // The qualified call asks the base class, so an override of the version list in a derived
  // document cannot change the answer.
  ORMIKDocument::GetMatchVersion2016(version);
  return m_objApp && m_objApp->IsVersionMatch(version) >= 0;
}

// The form number is the value of Ausstattungsbogen2016 as an int: building type 5 gives Wohnen,
// which is 1, and so matches a call with form 1.
bool ORMIKBBW2b2009Document::DrucktGebaeude2016(const ORMIKBBW2& bbw2, const ORMIKGebaeude& haus, int form) const {
  return Ausgabe2016() && bbw2.m_Bewertungsverfahren == Bewertungsverfahren::Sachwert &&
         static_cast<int>(AusstattungsbogenFuer(haus.m_Gebaeudeart)) == form;
}

bool ORMIKBBW2b2009Document::DrucktGebaeude(const ORMIKBBW2& bbw2, const ORMIKGebaeude&) {
  return !Ausgabe2016() && bbw2.m_Bewertungsverfahren == Bewertungsverfahren::Sachwert;
}

// One line per printed building, "Ort[, Straße Nr] Nr. k (n/k)"; n counts every property, k every building from 1.
BOOL ORMIKBBW2b2009Document::GetDocPageInfo(CNPageInfo& info) {
  ORMIKBBW2Set* set = m_objApp ? m_objApp->GetBBW2Set() : nullptr;
  if (!set) return TRUE;
  ORMIKBBW2* rec = nullptr;
  for (long i = 0; set->baseGet(rec, i, MapSet::SeekFromStart) == 0 && rec; ++i) {
    for (long b = 0; b < rec->m_setGebaeude.GetNum(); ++b) {
      GeholtesElement<ORMIKGebaeude> haus(rec->m_setGebaeude, b);
      // The numbers count positions, not printed lines: the second building of the third property
      // gets n = 3 and k = 2 even if buildings before it were left out. PrtSetupPage relies on
      // this when it turns them back into positions.
      if (haus && DrucktGebaeude(*rec, *haus)) info << Druckzeile(*rec, i + 1, b + 1);
    }
    set->baseUnget(rec);
  }
  return TRUE;
}

// The page of the print line: the form shows that building while the page is set up, then its own again.
BOOL ORMIKBBW2b2009Document::PrtSetupPage(int) {
  ORMIKBBW2* kept = m_objBBW2;
  int32_t keptIndex = m_nGebaeudeIndex;
  CNPageInfo info;
  // The list is built anew because m_nDruckEintrag is an index into its lines; it must come out in
  // the same order as when the entry was chosen.
  GetDocPageInfo(info);
  long nummer = 0, gebaeude = 0;
  ORMIKBBW2Set* set = m_objApp ? m_objApp->GetBBW2Set() : nullptr;
  ORMIKBBW2* rec = nullptr;
  BOOL result = FALSE;
  // The numbers count from 1 and the sets from 0, so both must be at least 1 before 1 is taken
  // off.
  if (set && DruckzeileNummern(info.GetAt(m_nDruckEintrag), nummer, gebaeude) && nummer >= 1 && gebaeude >= 1 &&
      set->baseGet(rec, nummer - 1, MapSet::SeekFromStart) == 0 && rec) {
    m_objBBW2 = rec;
    m_nGebaeudeIndex = static_cast<int32_t>(gebaeude - 1);
    int seite = m_nDruckSeite + 1;
    char key[40];
    // Page and key go together: m_nDruckSeite 0 gives "AUSSTATTUNG_1,1". The page is written as a
    // single character, so this holds for pages 1 to 9.
    std::snprintf(key, sizeof key, "%s_%c,%d", Formularschluessel(), static_cast<char>('0' + seite), seite);
    ChangePage(key, 0);
    // The record is given back after ChangePage, because the page reads it through m_objBBW2 while
    // it is set up.
    set->baseUnget(rec);
    result = TRUE;
  }
  // Runs on success and failure alike, so an open form keeps its own building after printing.
  m_objBBW2 = kept;
  m_nGebaeudeIndex = keptIndex;
  return result;
}

int ORMIKBBW2b2009Document::OnStoreObject() {
  TaskDebugOut(kTraceQuelle, 104, "ORMIKBBW2b2009Document::OnStoreObject");
  return SpeichereGrundstuecksdokument(*this, m_objBBW2);
}

// A modified form is stored on closing without a question; when that fails it stays open.
BOOL ORMIKBBW2b2009Document::SaveModified() { return SchliesseGrundstuecksdokument(*this, m_objBBW2); }
