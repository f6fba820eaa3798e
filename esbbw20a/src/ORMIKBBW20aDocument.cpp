#include "esbbw20a/src/ORMIKBBW20aDocument.h"

#include "frame/Dokumentname.h"
#include "frame/Druckeintrag.h"
#include "frame/FinanzamtAktenzeichen.h"
#include "frame/ORMIKApp.h"
#include "frame/Vermoegensposten.h"
#include "frame/grundbesitz/Grundstuecksdokument.h"
#include "kvtax/TaskDebug.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"

IMPLEMENT_DYNCREATE(ORMIKBBW20aDocument, ORMIKDocument)

BEGIN_MESSAGE_MAP(ORMIKBBW20aDocument, ORMIKDocument)
ON_COMMAND(10902, OnSeite1)
ON_COMMAND(10903, OnSeite2)
END_MESSAGE_MAP()

namespace {
const char* const kTraceQuelle = "esbbw20a/src/esbbw20ad";
}  // namespace

ORMIKBBW20aDocument::ORMIKBBW20aDocument() : m_objBBW20(nullptr), m_objBBW20a(nullptr) {
  SetTitle("Sondernutzungen des Betriebsteils");
}

ORMIKBBW20aDocument::~ORMIKBBW20aDocument() = default;

bool ORMIKBBW20aDocument::HatSondernutzung(const ORMIKBBW20& r) {
  return ((r.m_SondernutzungHopfen | r.m_SondernutzungSpargel | r.m_SondernutzungWeinbau |
           r.m_SondernutzungGaertnerei) &
          1u) != 0;
}

CString ORMIKBBW20aDocument::GetFormularKey() const {
  return ORMIKBBW20::IstRechtAb2007(m_Stamm.m_Stichtag) ? "BBW20an" : "BBW20a";
}

int ORMIKBBW20aDocument::SetORMIKBBW20(int) {
  m_objBBW20 = m_objApp ? m_objApp->m_objAktBBW20 : nullptr;
  m_objBBW20a = m_objApp ? m_objApp->m_objAktBBW20a : nullptr;
  return 0;
}

void ORMIKBBW20aDocument::UpdateFinanzamtAktenzeichen() {
  ::UpdateFinanzamtAktenzeichen(*this, m_objBBW20 ? m_objBBW20->m_objBBW1 : nullptr, false);
}

BOOL ORMIKBBW20aDocument::OnNewDocument() {
  if (m_Modus == 1) return TRUE;
  SetORMIKBBW20(0);
  UpdateFinanzamtAktenzeichen();
  return ORMIKDocument::OnNewDocument();
}

void ORMIKBBW20aDocument::OnSeite(int page) { GoToPage(GetFormularKey(), page); }
void ORMIKBBW20aDocument::OnSeite1() { OnSeite(1); }
void ORMIKBBW20aDocument::OnSeite2() { OnSeite(2); }

BOOL ORMIKBBW20aDocument::GetDocInfo(CNDocInfo& info) {
  info << "LaFo BBW20a Sondernutzungen";
  for (const char* seite : {"Seite 1", "Seite 2"}) info.AddPage(seite);
  return TRUE;
}

// Every return of the set counts for the number in the text, also one that takes no part.
BOOL ORMIKBBW20aDocument::GetDocPageInfo(CNPageInfo& info) {
  ORMIKBBW20Set* set = m_objApp ? m_objApp->GetBBW20Set() : nullptr;
  if (!set) return TRUE;
  long nummer = 0;
  ORMIKBBW20* rec = nullptr;
  for (int rc = set->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = set->baseGet(rec, 1, MapSet::SeekRelative)) {
    ++nummer;
    if (rec->m_objBBW20a && HatSondernutzung(*rec)) {
      CString text;
      text.Format("%s (%ld)", Lagetext(*rec).GetString(), nummer);
      info << text;
    }
    set->baseUnget(rec);
  }
  return TRUE;
}

BOOL ORMIKBBW20aDocument::PrtSetupPage(int) {
  long nummer = 0;
  if (!m_objApp || !DruckzeileNummer(m_strDruckZeile, nummer)) return FALSE;
  ORMIKBBW20* vorher = m_objBBW20;
  ORMIKBBW20a* vorherAnlage = m_objBBW20a;
  // The page shows the entry's annex while it is set up; afterwards the document's own records again.
  CString key = GetFormularKey();
  key.MakeUpper();
  BOOL ok = DruckseiteEinrichten(*this, m_objApp->GetBBW20Set(), m_objBBW20, key, nummer - 1, [this] {
    m_objBBW20a = m_objBBW20->m_objBBW20a;
    UpdateFinanzamtAktenzeichen();
  });
  m_objBBW20 = vorher;
  m_objBBW20a = vorherAnlage;
  return ok;
}

int ORMIKBBW20aDocument::OnStoreObject() {
  TaskDebugOut(kTraceQuelle, 120, "ORMIKBBW20aDocument::OnStoreObject");
  if (!m_objBBW20 || !m_objApp) return 0;
  // The annex is stored with its return, as a whole; a store that failed keeps the document modified and leaves the
  // asset item alone, and the person is told.
  if (m_objApp->StoreBBW20(m_objBBW20) != 0 || !BerechneVermoegensposten(m_objBBW20->m_setVermoegensgegenstand)) {
    AfxMessageBox(kNichtGespeichert, MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  SetModifiedFlag(FALSE);
  return 1;
}

// Closing stores a modified form without a question; a store that failed keeps it open and modified.
BOOL ORMIKBBW20aDocument::SaveModified() { return SchliesseMitSpeichern(*this, m_objBBW20); }

bool ORMIKBBW20aDocument::ZeigtDatensatz(const FormularDimensionMapBase* record, long) const {
  return record && (record == m_objBBW20 || record == m_objBBW20a);
}
