/*
 * Keeps one Anteilsbewertung record open as a four-page form and stores it. The record comes from
 * the application's m_objAktSt18, so that has to be set before OnNewDocument runs. OnStoreObject
 * calculates, stores the record and then works out the asset items; it clears the modified flag
 * only when all of that succeeded. The master-data dialog is stored on its own path in OnStamm.
 * The form key, taken from the Stichtag, is used for page changes and for printing.
 */
#include "esst18/src/ORMIKSt18Document.h"

#include "esst18/src/ORMIKSt18StammDialog.h"
#include "frame/Dokumentname.h"
#include "frame/Druckeintrag.h"
#include "frame/betrieb/ErwerberUebernahme.h"
#include "frame/FinanzamtAktenzeichen.h"
#include "frame/ORMIKApp.h"
#include "frame/Vermoegensposten.h"
#include "kvtax/TaskDebug.h"
#include "mfc/CView.h"
#include "mfc/UserAgent.h"
#include "records/Anteilscodes.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKSt18Set.h"
#include "records/Rechtsstand.h"

IMPLEMENT_DYNCREATE(ORMIKSt18Document, ORMIKDocument)

BEGIN_MESSAGE_MAP(ORMIKSt18Document, ORMIKDocument)
ON_COMMAND(10902, OnSeite1)
ON_COMMAND(10903, OnSeite2)
ON_COMMAND(10904, OnSeite3)
ON_COMMAND(10905, OnSeite4)
ON_COMMAND(10441, OnStamm)
END_MESSAGE_MAP()

namespace {
const char* const kTraceQuelle = "esst18/src/esst18d";

void MeldeNichtGespeichert() { AfxMessageBox(ORMIKSt18Document::kNichtGespeichert, MB_OK | MB_ICONEXCLAMATION); }
}  // namespace

ORMIKSt18Document::ORMIKSt18Document() : m_objSt18(nullptr) {
  TaskDebugOut(kTraceQuelle, 50, "ORMIKSt18Document");
  SetTitle("Anlage Anteilsbewertung");
}

ORMIKSt18Document::~ORMIKSt18Document() { TaskDebugOut(kTraceQuelle, 58, "~ORMIKSt18Document"); }

const char* ORMIKSt18Document::Methodentext(int32_t art) {
  switch (art) {
    case ArtDerErmittlung::Verkaeufe:
      return "Wertermittlung aus Verkäufen";
    case ArtDerErmittlung::Neugruendung:
      return "Wertermittlung bei Neugründungen";
    case ArtDerErmittlung::Schaetzung:
      return "Schätzung des gemeinen Werts";
    default:
      return "";
  }
}

CString ORMIKSt18Document::GetFormularKey() const {
  return IstRechtAb(m_Stamm.m_Stichtag, DatumAb2007) ? "erb18n" : "erb18";
}

// Takes over the record the application has as current; without an application the document has
// none. The argument is not used.
int ORMIKSt18Document::SetORMIKSt18(int) {
  m_objSt18 = m_objApp ? m_objApp->m_objAktSt18 : nullptr;
  return 0;
}

void ORMIKSt18Document::UpdateFinanzamtAktenzeichen() {
  ::UpdateFinanzamtAktenzeichen(*this, m_objSt18 ? m_objSt18->m_objBBW1 : nullptr, true);
}

BOOL ORMIKSt18Document::OnNewDocument() {
  // In this mode no record is bound and the base class is not run.
  if (m_Modus == 1) return TRUE;
  // The record must be bound first, as the next call reads its m_objBBW1.
  SetORMIKSt18(0);
  UpdateFinanzamtAktenzeichen();
  BOOL result = ORMIKDocument::OnNewDocument();
  // Taken over after the base has set the document up, so that the document stays modified.
  if (m_objSt18 && m_objSt18->m_setErwerber.GetNum() == 0)
    ErwerberUebernehmen(this, m_objApp, m_objSt18->m_setErwerber, m_objSt18);
  return result;
}

void ORMIKSt18Document::OnSeite(int page) { GoToPage(GetFormularKey(), page); }
void ORMIKSt18Document::OnSeite1() { OnSeite(1); }
void ORMIKSt18Document::OnSeite2() { OnSeite(2); }
void ORMIKSt18Document::OnSeite3() { OnSeite(3); }
void ORMIKSt18Document::OnSeite4() { OnSeite(4); }

INT_PTR ORMIKSt18Document::StammDialog(CWnd* parent) {
  ORMIKSt18StammDialog dlg(this, parent);
  return dlg.DoModal();
}

void ORMIKSt18Document::OnStamm() {
  // The dialog is opened in either case; without a record there is nothing to name or store
  // afterwards.
  if (StammDialog(AfxGetMainWnd()) != IDOK || !m_objSt18) return;
  BenenneDokument(*this, CString("Anlage Anteilsbewertung - ") + Methodentext(m_objSt18->m_ArtDerErmittlung));
  // The dialog wrote into the record: a store that failed leaves the document modified, so closing stores again.
  if (m_objSt18->Store(1, 0) != 0) {
    MeldeNichtGespeichert();
    SetModifiedFlag(TRUE);
  }
}

BOOL ORMIKSt18Document::GetDocInfo(CNDocInfo& info) {
  info << "Anteilsbewertung St18";
  for (const char* seite : {"Seite 1", "Seite 2", "Seite 3", "Seite 4"}) info.AddPage(seite);
  return TRUE;
}

BOOL ORMIKSt18Document::GetDocPageInfo(CNPageInfo& info) {
  DruckeintraegeNachBezeichnung(info, m_objApp ? m_objApp->GetSt18Set() : nullptr);
  return TRUE;
}

BOOL ORMIKSt18Document::PrtSetupPage(int) {
  return DruckseiteEinrichten(*this, m_objApp ? m_objApp->GetSt18Set() : nullptr, m_objSt18, GetFormularKey(),
                              [this] { UpdateFinanzamtAktenzeichen(); });
}

int ORMIKSt18Document::OnStoreObject() {
  TaskDebugOut(kTraceQuelle, 180, "ORMIKSt18Document::OnStoreObject");
  if (!m_objSt18) return 0;
  // Calculated first, so that the stored results belong to the entries stored with them.
  m_objSt18->Berechnen();
  // A store that failed keeps the document modified and skips the asset item; the person is told.
  if (m_objSt18->Store(3, 0) != 0 || (m_objApp && m_objApp->StoreSt18(m_objSt18) != 0)) {
    MeldeNichtGespeichert();
    return 0;
  }
  // By now the record itself is stored; a failure here returns 0 with the modified flag not
  // cleared, so the next store repeats all the steps.
  if (!BerechneVermoegensposten(m_objSt18->m_setVermoegensgegenstand)) {
    MeldeNichtGespeichert();
    return 0;
  }
  SetModifiedFlag(FALSE);
  return 1;
}

// Closing stores a modified form without a question; a store that failed keeps it open and modified.
BOOL ORMIKSt18Document::SaveModified() { return SchliesseMitSpeichern(*this, m_objSt18); }

bool ORMIKSt18Document::ZeigtDatensatz(const FormularDimensionMapBase* record, long) const {
  // The null test matters: without it a null record would match a document that has none.
  return record && record == m_objSt18;
}
