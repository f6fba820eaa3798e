/*
 * Holds one property record as a form document and prepares, stores and prints it. OnNewDocument
 * takes the host's current record, brings the rent rows of its first building to the layout of the
 * valuation date and stores the changes before it calls the base class. Page commands and printing
 * both build on GetFormularKey, which turns the valuation date into the name of the form. The
 * shared state is m_objBBW2: it is null until a record is taken, is not deleted here, and is
 * exchanged for a moment while PrtSetupPage sets up a page.
 */
#include "esbbw2/src/ORMIKBBW2Document.h"

#include <cstdio>

#include "esbbw2/src/ORMIKBBW2AuswahlGrundstueckDialog.h"
#include "frame/Dokumentname.h"
#include "frame/Druckeintrag.h"
#include "frame/grundbesitz/Grundstuecksdokument.h"
#include "frame/grundbesitz/Grundstueckstitel.h"
#include "frame/ORMIKApp.h"
#include "kvtax/TaskDebug.h"
#include "mfc/CView.h"
#include "mfc/UserAgent.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "records/Rechtsstand.h"
#include "records/Rechtsstand.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2Document, ORMIKDocument)

BEGIN_MESSAGE_MAP(ORMIKBBW2Document, ORMIKDocument)
ON_COMMAND(10902, OnSeite1)
ON_COMMAND(10903, OnSeite2)
ON_COMMAND(10904, OnSeite3)
ON_COMMAND(10905, OnSeite4)
ON_COMMAND(10441, OnStamm)
END_MESSAGE_MAP()

namespace {

const char* const kTraceQuelle = "esbbw2/src/esbbw2d";

// The print page format of a form key: "GRUND09_%c,%d", or "BBW2%c_%c,%d" for the old law.
std::string SeitenFormat(const CString& formKey) { return formKey.str() + "_%c,%d"; }

// Key "GRUND09" and page 2 give "GRUND09_2,2". The first number is written as a single character,
// so pages must stay within 1 to 9. The form key becomes part of the format string and must
// therefore contain no percent sign.
CString SeitenKey(const CString& formKey, int page) {
  char key[81];
  std::snprintf(key, sizeof key, SeitenFormat(formKey).c_str(), static_cast<char>('0' + page), page);
  return CString(key);
}


}  // namespace

ORMIKBBW2Document::ORMIKBBW2Document() : m_objBBW2(nullptr) {
  SetTitle("Grundstück");
  TaskDebugOut(kTraceQuelle, 62, "ORMIKBBW2Document");
}

ORMIKBBW2Document::~ORMIKBBW2Document() { TaskDebugOut(kTraceQuelle, 73, "~ORMIKBBW2Document"); }

// The tests run from the newest law to the oldest, so each later one can assume an earlier date. A
// date from DatumAb2002 up to the day before DatumAb2007 passes the first two and gives "BBW2E";
// an older one gives "BBW2D".
CString ORMIKBBW2Document::GetFormularKey() const {
  const PtDate& stichtag = m_Stamm.m_Stichtag;
  if (IstRechtAb(stichtag, DatumAb2009)) {
    std::vector<int> version;
    ORMIKDocument::GetMatchVersion(version);
    return (m_objApp && m_objApp->IsVersionMatch(version) >= 0) ? "GRUND12" : "GRUND09";
  }
  if (stichtag >= DatumAb2007) return "GRUND";
  CString key;
  key.Format("BBW2%c", stichtag >= DatumAb2002 ? 'E' : 'D');
  return key;
}

// Takes whatever record is current in the host at the time of the call; the argument is ignored
// and the result is always 0.
int ORMIKBBW2Document::SetORMIKBBW2(int) {
  m_objBBW2 = m_objApp ? m_objApp->m_objAktBBW2 : nullptr;
  return 0;
}

void ORMIKBBW2Document::UpdateFinanzamtAktenzeichen() { ::UpdateFinanzamtAktenzeichen(*this, m_objBBW2); }

BOOL ORMIKBBW2Document::OnNewDocument() {
  // In mode 1 neither the record nor its rows are touched.
  if (m_Modus == 1) return TRUE;
  m_objBBW2 = m_objApp ? m_objApp->m_objAktBBW2 : nullptr;
  UpdateFinanzamtAktenzeichen();
  if (!m_objBBW2) return ORMIKDocument::OnNewDocument();

  const PtDate& stichtag = m_Stamm.m_Stichtag;
  bool gespeichert = true;
  ORMIKGebaeude* haus = nullptr;
  // baseGet reports success with 0. Every element fetched in this class goes back with baseUnget,
  // here only after the building was stored.
  if (m_objBBW2->m_setGebaeude.baseGet(haus, 0, MapSet::SeekFromStart) == 0 && haus) {
    bool ab2009 = IstRechtAb(stichtag, DatumAb2009);
    bool ab2007 = !ab2009 && stichtag >= DatumAb2007;
    // The number of rent rows the page needs: 10 from 2009 on, 16 under the 2007 law. Only a
    // building with fewer is topped up.
    long zeilen = ab2009 ? 10 : 16;
    long anzahl = haus->m_setRaum.GetNum();
    if ((ab2007 || ab2009) && anzahl < zeilen) {
      // Only a building still in the pre-2007 layout is converted, so a second opening keeps its counts.
      if (haus->HatFormAlt2007()) {
        haus->ConvertOldFormsTo2007();
        haus->m_GarageAngabe = m_objBBW2->m_ZahlangabeAlt1;
        haus->m_CarportAngabe = m_objBBW2->m_ZahlangabeAlt2;
      }
      gespeichert = ErgaenzeMietzeilen(*haus, zeilen, GetProjectBase());
    }
    // From 2007 on the table has the 2007 layout, also where no conversion was needed.
    if (ab2007 || ab2009) haus->m_Form2007 = 1;
    if (ab2009) {
      ORMIKRaum* raum = nullptr;
      // Runs from the end so that RemoveAt does not shift positions still to be visited: with 16
      // rows and a limit of 10 it checks 15 down to 10. A row is returned to the set before its
      // position is removed.
      for (long pos = haus->m_setRaum.GetNum() - 1; pos >= zeilen; --pos) {
        if (haus->m_setRaum.baseGet(raum, pos, MapSet::SeekFromStart) != 0) continue;
        bool leer = !raum->HatEintrag();  // a row with an entry stays
        if (leer) raum->Delete();
        haus->m_setRaum.baseUnget(raum);
        if (leer) haus->m_setRaum.RemoveAt(pos);
      }
    }
    // Store stands left of && so that it runs even when adding the rows has failed; the earlier
    // failure still counts in the result.
    gespeichert = haus->Store(1, 0) == 0 && gespeichert;
    m_objBBW2->m_setGebaeude.baseUnget(haus);
  }

  LaufzeitAlsEnde(m_objBBW2->m_objErbbaurecht, stichtag);

  // The text of the master data only fills a gap; a text the record already has is kept.
  if (m_objBBW2->m_Vorgabetext.IsEmpty()) m_objBBW2->m_Vorgabetext = m_Stamm.m_Vorgabetext;
  if (!m_objBBW2->m_Vorgabetext.IsEmpty()) gespeichert = m_objBBW2->Store(1, 0) == 0 && gespeichert;
  BOOL result = ORMIKDocument::OnNewDocument();
  // What opening added and could not store is told; the document stays modified, so its next store writes it.
  if (!gespeichert) {
    MeldeGrundstueckNichtGespeichert();
    // Set after the base call because MFC's CDocument::OnNewDocument clears the modified flag.
    SetModifiedFlag(TRUE);
  }
  return result;
}

void ORMIKBBW2Document::OnSeite(int page) { GoToPage(GetFormularKey(), page); }
void ORMIKBBW2Document::OnSeite1() { OnSeite(1); }
void ORMIKBBW2Document::OnSeite2() { OnSeite(2); }
void ORMIKBBW2Document::OnSeite3() { OnSeite(3); }
void ORMIKBBW2Document::OnSeite4() { OnSeite(4); }

namespace {
// An unbuilt property has no valuation method in its title, only its kind.
CString StammTitel(const ORMIKBBW2& rec) {
  CString title = CString("Anlage Grundstückswert - ") + BebauungTitel(rec.m_Bebauung);
  if (rec.m_Bebauung == Bebauung::Unbebaut) return title;
  return title + VerfahrenTitel(rec.m_Bewertungsverfahren);
}
}  // namespace

void ORMIKBBW2Document::OnStamm() {
  PtString layout = IstRechtAb(m_Stamm.m_Stichtag, DatumAb2009) ? "*GVSTAMM12.RRC" : "*BBWA.RRC";
  CWnd* main = AfxGetMainWnd();
  // The dialog runs first even without a record; a cancel or a missing record then ends the
  // command before anything is renamed or stored.
  if (StammDialog(main, layout) != IDOK || !m_objBBW2) return;
  BenenneDokument(*this, StammTitel(*m_objBBW2));
  m_objBBW2->Store(1, 0);
  if (m_objApp) m_objApp->UpdateOpenViews();
}

INT_PTR ORMIKBBW2Document::StammDialog(CWnd* parent, PtString layout) {
  ORMIKBBW2AuswahlGrundstueckDialog dlg(this, parent, layout);
  return dlg.DoModal();
}

// A negative match means the case is not a 2016 one. Without a host the answer is false, so
// nothing is listed.
bool ORMIKBBW2Document::DrucktInDiesemFall() const {
  std::vector<int> version;
  ORMIKDocument::GetMatchVersion2016(version);
  return m_objApp && m_objApp->IsVersionMatch(version) < 0;
}

BOOL ORMIKBBW2Document::GetDocInfo(CNDocInfo& info) {
  info << "Grundstück BBW2";
  for (const char* seite : {"Seite 1", "Seite 2", "Seite 3", "Seite 4"}) info.AddPage(seite);
  return TRUE;
}

BOOL ORMIKBBW2Document::GetDocPageInfo(CNPageInfo& info) {
  ORMIKBBW2Set* set = m_objApp ? m_objApp->GetBBW2Set() : nullptr;
  if (!set) return TRUE;
  ORMIKBBW2* rec = nullptr;
  // The loop has no count: it ends at the first position that yields no record. Each record is
  // returned before the next is fetched.
  for (long i = 0; set->baseGet(rec, i, MapSet::SeekFromStart) == 0 && rec; ++i) {
    if (DrucktInDiesemFall()) info << Lagetext(*rec);
    set->baseUnget(rec);
  }
  return TRUE;
}

// Prints from m_nDruckEintrag and m_nDruckSeite, not from the argument. The page counter starts at
// 0, so 0 under "GRUND09" asks for "GRUND09_1,1". The document's own record is put back on both
// ways out, since an open form may be showing it.
BOOL ORMIKBBW2Document::PrtSetupPage(int) {
  ORMIKBBW2* kept = m_objBBW2;
  ORMIKBBW2Set* set = m_objApp ? m_objApp->GetBBW2Set() : nullptr;
  int entry = m_nDruckEintrag;
  int page = m_nDruckSeite;
  ORMIKBBW2* rec = nullptr;
  if (!set || set->baseGet(rec, entry, MapSet::SeekFromStart) != 0 || !rec) {
    m_objBBW2 = kept;
    return FALSE;
  }
  // The printed record must be in place before the next two calls, as the tax office data and the
  // page are taken for the document's current record.
  m_objBBW2 = rec;
  UpdateFinanzamtAktenzeichen();
  ChangePage(SeitenKey(GetFormularKey(), page + 1), 0);
  set->baseUnget(rec);
  m_objBBW2 = kept;
  return TRUE;
}

// Returns 1 only after a successful store; 0 also stands for a missing record or host. The
// modified flag is cleared on success alone.
int ORMIKBBW2Document::OnStoreObject() {
  TaskDebugOut(kTraceQuelle, 242, "ORMIKBBW2Document::OnStoreObject");
  if (!m_objBBW2 || !m_objApp) return 0;
  // A store that failed leaves the document modified; the person has been told.
  if (!SpeichereGrundstueck(*m_objApp, *m_objBBW2)) return 0;
  SetModifiedFlag(FALSE);
  return 1;
}

// Compares addresses. The null test keeps a document without a record from claiming to show a null
// one.
bool ORMIKBBW2Document::ZeigtDatensatz(const FormularDimensionMapBase* record, long) const {
  return record && record == m_objBBW2;
}

// A store that failed keeps the document open and modified; the person has been told by OnStoreObject.
BOOL ORMIKBBW2Document::SaveModified() { return SchliesseMitSpeichern(*this, m_objBBW2); }
