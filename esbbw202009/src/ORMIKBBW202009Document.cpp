#include "esbbw202009/src/ORMIKBBW202009Document.h"

#include "esbbw202009/src/ORMIKBBW202009StammDialog.h"

#include "frame/AnsichtenAustauschen.h"
#include "frame/Druckeintrag.h"
#include "frame/FinanzamtAktenzeichen.h"
#include "frame/ORMIKApp.h"
#include "frame/Vermoegensposten.h"
#include "kvform32/CNDocInfo.h"
#include "kvtax/TaskDebug.h"
#include "mfc/UserAgent.h"
#include "plivon/PlivonIntegration.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW202009Set.h"

IMPLEMENT_DYNCREATE(ORMIKBBW202009Document, ORMIKDocument)

BEGIN_MESSAGE_MAP(ORMIKBBW202009Document, ORMIKDocument)
ON_COMMAND(10902, OnSeite1)
ON_COMMAND(10903, OnSeite2)
ON_COMMAND(10904, OnSeite3)
ON_COMMAND(10905, OnSeite4)
ON_COMMAND(10906, OnSeite5)
ON_COMMAND(10907, OnSeite6)
ON_COMMAND(10908, OnSeite7)
ON_COMMAND(10909, OnSeite8)
ON_COMMAND(10441, OnStamm)
END_MESSAGE_MAP()

namespace {
const char* const kTraceQuelle = "esbbw202009/src/esbbw202009d";

void MeldeNichtGespeichert() {
  AfxMessageBox(ORMIKBBW202009Document::kNichtGespeichert, MB_OK | MB_ICONEXCLAMATION);
}
}  // namespace

ORMIKBBW202009Document::ORMIKBBW202009Document() : m_objBBW202009(nullptr) {
  TaskDebugOut(kTraceQuelle, 61, "ORMIKBBW202009Document");
  SetTitle(kTitel);
}

ORMIKBBW202009Document::~ORMIKBBW202009Document() { TaskDebugOut(kTraceQuelle, 72, "~ORMIKBBW202009Document"); }

int ORMIKBBW202009Document::SetORMIKBBW202009(int) {
  m_objBBW202009 = m_objApp ? m_objApp->m_objAktBBW202009 : nullptr;
  return 0;
}

// The Feststellungserklärung's texts from 2007 (or without a Stichtag), the case's before.
void ORMIKBBW202009Document::UpdateFinanzamtAktenzeichen() {
  ::UpdateFinanzamtAktenzeichen(*this, m_objBBW202009 ? &m_objBBW202009->m_objBBW1 : nullptr, false);
}

BOOL ORMIKBBW202009Document::OnNewDocument() {
  if (m_Modus == 1) return TRUE;
  SetORMIKBBW202009(0);
  UpdateFinanzamtAktenzeichen();
  return ORMIKDocument::OnNewDocument();
}

void ORMIKBBW202009Document::OnSeite(int page) { GoToPage(kFormularKey, page); }
void ORMIKBBW202009Document::OnSeite1() { OnSeite(1); }
void ORMIKBBW202009Document::OnSeite2() { OnSeite(2); }
void ORMIKBBW202009Document::OnSeite3() { OnSeite(3); }
void ORMIKBBW202009Document::OnSeite4() { OnSeite(4); }
void ORMIKBBW202009Document::OnSeite5() { OnSeite(5); }
void ORMIKBBW202009Document::OnSeite6() { OnSeite(6); }
void ORMIKBBW202009Document::OnSeite7() { OnSeite(7); }
void ORMIKBBW202009Document::OnSeite8() { OnSeite(8); }

// The title names nothing after the dash; the store is the form's own, so a failing one keeps the form modified and
// says so.
void ORMIKBBW202009Document::OnStamm() {
  ORMIKBBW202009StammDialog dlg(this, AfxGetMainWnd());
  if (dlg.DoModal() != IDOK || !m_objBBW202009) return;
  const CString alt = GetTitle();
  const CString neu(kStammTitel);
  SetTitle(neu);
  if (KVUTIL::IsEmbedded() && neu != alt)
    Tavrel::CLI::PlivonIntegration::DocumentNameChanged(GetCurrentPlivonDocumentInfo().m_DocumentId, alt, neu);
  OnStoreObject();
}

BOOL ORMIKBBW202009Document::GetDocInfo(CNDocInfo& info) {
  info << "LaFo BBW20";
  for (const char* seite : {"Seite 1", "Seite 2", "Seite 3", "Seite 4", "Seite 5", "Seite 6", "Seite 7", "Seite 8"})
    info.AddPage(seite);
  return TRUE;
}

// One entry per record of the case: the town, then street and number when there is a street. A null set is empty.
BOOL ORMIKBBW202009Document::GetDocPageInfo(CNPageInfo& info) {
  ORMIKBBW202009Set* set = m_objApp ? m_objApp->GetBBW202009Set() : nullptr;
  if (!set) return TRUE;
  ORMIKBBW202009* rec = nullptr;
  for (int rc = set->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = set->baseGet(rec, 1, MapSet::SeekRelative)) {
    std::string text = rec->m_Ort.str();
    if (!rec->m_Strasse.IsEmpty()) text += ", " + rec->m_Strasse.str() + " " + rec->m_Hausnummer.str();
    info << text.c_str();
    set->baseUnget(rec);
  }
  return TRUE;
}

BOOL ORMIKBBW202009Document::PrtSetupPage(int) {
  return DruckseiteEinrichten(*this, m_objApp ? m_objApp->GetBBW202009Set() : nullptr, m_objBBW202009, kFormularKey,
                              [this] { UpdateFinanzamtAktenzeichen(); });
}

int ORMIKBBW202009Document::OnStoreObject() {
  TaskDebugOut(kTraceQuelle, 205, "ORMIKBBW202009Document::OnStoreObject");
  if (!m_objBBW202009) return 0;
  m_objBBW202009->Berechnen(m_Stamm.m_Stichtag);
  // A store that failed keeps the document modified and leaves the asset item as it was; the person is told.
  if (!m_objApp || m_objApp->StoreBBW202009(m_objBBW202009) != 0 ||
      !BerechneVermoegensposten(m_objBBW202009->m_setVermoegensgegenstand)) {
    MeldeNichtGespeichert();
    return 0;
  }
  SetModifiedFlag(FALSE);
  return 1;
}

// Closing stores a modified form without a question; a store that failed keeps it open and modified.
BOOL ORMIKBBW202009Document::SaveModified() {
  if (!IsModified() || !m_objBBW202009) return TRUE;
  AnsichtenAustauschen(this, TRUE);
  return OnStoreObject() == 1 ? TRUE : FALSE;
}

bool ORMIKBBW202009Document::ZeigtDatensatz(const FormularDimensionMapBase* record, long) const {
  return record && record == m_objBBW202009;
}
