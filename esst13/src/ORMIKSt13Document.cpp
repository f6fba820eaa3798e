/*
 * Holds one Anlage Betriebsvermögen and its Anlage Aufteilung as a document: it takes them from
 * the application's current owner, picks the form by the Stichtag, stores both and prints.
 * OnNewDocument sets the pair before anything reads it. Printing walks the whole set of owners and
 * puts each wanted one into m_objSt12 for a moment, so code that runs while a page is set up sees
 * that owner and not the opened one.
 */
#include "esst13/src/ORMIKSt13Document.h"

#include <cstdio>

#include "frame/Vermoegensposten.h"
#include "frame/FinanzamtAktenzeichen.h"
#include "frame/ORMIKApp.h"
#include "kvform32/CNDocInfo.h"
#include "kvform32/CNPageInfo.h"
#include "kvtax/TaskDebug.h"
#include "mfc/CView.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"
#include "records/ORMIKSt13.h"
#include "records/Rechtsstand.h"
#include "frame/AnsichtenAustauschen.h"

IMPLEMENT_DYNCREATE(ORMIKSt13Document, ORMIKDocument)

BEGIN_MESSAGE_MAP(ORMIKSt13Document, ORMIKDocument)
ON_COMMAND(10902, OnSeite1)
ON_COMMAND(10903, OnSeite2)
END_MESSAGE_MAP()

namespace {
const char* const kTraceQuelle = "esst13/src/ORMIKSt13Document.cpp";
constexpr const char* kNichtGespeichert = "Die Anlage Aufteilung konnte nicht gespeichert werden.";
}  // namespace

ORMIKSt13Document::ORMIKSt13Document() : m_objSt12(nullptr), m_objSt13(nullptr) {
  TaskDebugOut(kTraceQuelle, __LINE__, "ORMIKSt13Document");
  SetTitle("Anlage Aufteilung");
}

ORMIKSt13Document::~ORMIKSt13Document() { TaskDebugOut(kTraceQuelle, __LINE__, "~ORMIKSt13Document"); }

// Follows the link of the present owner, whereas m_objSt13 keeps the record taken in SetORMIKSt13.
// While PrtSetupPage has another owner in place, the two can differ.
ORMIKSt13* ORMIKSt13Document::GetAnlage() const { return m_objSt12 ? m_objSt12->m_objSt13 : nullptr; }

bool ORMIKSt13Document::IstAb2007() const { return IstRechtAb(m_Stamm.m_Stichtag, DatumAb2007); }

// Without an owner there is nothing to compare, and the answer is false.
bool ORMIKSt13Document::DatesDiffer() const {
  return m_objSt12 && !(m_Stamm.m_Stichtag == m_objSt12->m_Abschlusszeitpunkt);
}

CString ORMIKSt13Document::GetFormularKey() const { return IstAb2007() ? "erb13n" : "erb13"; }

int ORMIKSt13Document::SetORMIKSt13(int) {
  m_objSt12 = m_objApp ? m_objApp->m_objAktSt12 : nullptr;
  m_objSt13 = m_objSt12 ? m_objSt12->m_objSt13 : nullptr;
  return 0;
}

void ORMIKSt13Document::UpdateFinanzamtAktenzeichen() {
  ::UpdateFinanzamtAktenzeichen(*this, m_objSt12 ? m_objSt12->m_objBBW1 : nullptr, true);
}

// The null test matters: before a record is set both members are null, and a null argument would
// otherwise match.
bool ORMIKSt13Document::ZeigtDatensatz(const FormularDimensionMapBase* record, long) const {
  return record && (record == m_objSt13 || record == m_objSt12);
}

BOOL ORMIKSt13Document::OnNewDocument() {
  // In this mode the document takes no owner from the application and skips the base class's
  // OnNewDocument.
  if (m_Modus == 1) return TRUE;
  // Must come before UpdateFinanzamtAktenzeichen, which reads m_objBBW1 from the owner set here.
  SetORMIKSt13(0);
  UpdateFinanzamtAktenzeichen();
  return ORMIKDocument::OnNewDocument();
}

void ORMIKSt13Document::OnSeite(int page) { GoToPage(GetFormularKey(), page); }
void ORMIKSt13Document::OnSeite1() { OnSeite(1); }
void ORMIKSt13Document::OnSeite2() { OnSeite(2); }

// The provider hears of the store first; then the owner and its Anlage. A store that fails is told and keeps the
// document modified.
int ORMIKSt13Document::OnStoreObject() {
  TaskDebugOut(kTraceQuelle, __LINE__, "ORMIKSt13Document::OnStoreObject");
  if (!m_objSt12 || !m_objSt13) return 0;
  if (m_objApp) m_objApp->StoreSt13(m_objSt12);
  // If the owner's store fails, the Anlage is not tried.
  if (m_objSt12->Store(1, 0) != 0 || m_objSt13->Store(1, 0) != 0) {
    AfxMessageBox(kNichtGespeichert, MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  // The owner's asset item carries the share's value: it follows what was just stored.
  BerechneVermoegensposten(m_objSt12->m_setVermoegensgegenstand);
  SetModifiedFlag(FALSE);
  return 1;
}

// No question: a modified form is stored; a failed store keeps it open and modified.
BOOL ORMIKSt13Document::SaveModified() {
  if (!IsModified()) return TRUE;
  AnsichtenAustauschen(this, TRUE);
  // OnStoreObject returns 0 without a pair, which would keep the form open; with nothing to store,
  // closing is allowed here.
  if (!m_objSt12 || !m_objSt13) return TRUE;
  return OnStoreObject() == 1 ? TRUE : FALSE;
}

BOOL ORMIKSt13Document::GetDocInfo(CNDocInfo& info) {
  info << "Anlage AUF St13";
  info.AddPage("Seite 1");
  info.AddPage("Seite 2");
  return TRUE;
}

// Adds one line for each owner with an Anlage, in set order. PrtSetupPage counts by the same test
// and order, so change both together or an entry prints the wrong record. Each record fetched with
// baseGet is given back before the next is fetched.
BOOL ORMIKSt13Document::GetDocPageInfo(CNPageInfo& info) {
  ORMIKSt12Set* set = m_objApp ? m_objApp->GetSt12Set() : nullptr;
  if (!set) return TRUE;
  ORMIKSt12* rec = nullptr;
  for (int rc = set->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = set->baseGet(rec, 1, MapSet::SeekRelative)) {
    if (rec->m_objSt13) info << CString(rec->m_Bezeichnung.str());
    set->baseUnget(rec);
  }
  return TRUE;
}

// Print entry r is the r-th Anlage Betriebsvermögen that owns an Anlage Aufteilung; the document shows it for the
// time of one page.
BOOL ORMIKSt13Document::PrtSetupPage(int) {
  ORMIKSt12* kept = m_objSt12;
  ORMIKSt12Set* set = m_objApp ? m_objApp->GetSt12Set() : nullptr;
  BOOL result = FALSE;
  long gezaehlt = -1;
  ORMIKSt12* rec = nullptr;
  // Without a set, or with a negative entry, rc starts at -1: the loop is skipped and the result
  // stays FALSE.
  for (int rc = set && m_nDruckEintrag >= 0 ? set->baseGet(rec, 0, MapSet::SeekFromStart) : -1; rc == 0 && rec;
       rc = set->baseGet(rec, 1, MapSet::SeekRelative)) {
    // Counts from -1, and only owners with an Anlage. For A without one and B and C with one, B
    // gets 0 and C gets 1, so entry 1 prints C.
    if (rec->m_objSt13 && ++gezaehlt == m_nDruckEintrag) {
      m_objSt12 = rec;
      UpdateFinanzamtAktenzeichen();
      int page = m_nDruckSeite + 1;
      char key[81];
      // Page index 0 with the newer form gives "erb13n_1,1". The character is built from a single
      // digit, so this holds for pages 1 to 9.
      std::snprintf(key, sizeof key, "%s_%c,%d", GetFormularKey().GetString(), static_cast<char>('0' + page), page);
      ChangePage(key, 0);
      set->baseUnget(rec);
      result = TRUE;
      break;
    }
    set->baseUnget(rec);
  }
  // Reached on every path, found or not, so the document shows its own owner again.
  m_objSt12 = kept;
  return result;
}
