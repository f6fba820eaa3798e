/*
 * Ties one record of the case to its four-page form. OnNewDocument takes the current record from
 * the module object, the views exchange their page with it, and SaveModified stores it without
 * asking when the form closes. The law that applies on the Stichtag decides the form key, which
 * page changes and printing both use. The record belongs to the case: the document just points to
 * it and does not delete it.
 */
#include "esst12/src/ORMIKSt12Document.h"

#include <cstdio>

#include "frame/Vermoegensposten.h"
#include "frame/Druckeintrag.h"
#include "frame/betrieb/ErwerberUebernahme.h"
#include "frame/FinanzamtAktenzeichen.h"
#include "frame/GeholtesElement.h"
#include "frame/ORMIKApp.h"
#include "kvtax/TaskDebug.h"
#include "mfc/CView.h"
#include "mfc/UserAgent.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"
#include "records/Rechtsstand.h"
#include "frame/AnsichtenAustauschen.h"

IMPLEMENT_DYNCREATE(ORMIKSt12Document, ORMIKDocument)

BEGIN_MESSAGE_MAP(ORMIKSt12Document, ORMIKDocument)
ON_COMMAND(10902, OnSeite1)
ON_COMMAND(10903, OnSeite2)
ON_COMMAND(10904, OnSeite3)
ON_COMMAND(10905, OnSeite4)
END_MESSAGE_MAP()

namespace {
const char* const kTraceQuelle = "esst12/src/ORMIKSt12Document.cpp";
}  // namespace

ORMIKSt12Document::ORMIKSt12Document() : m_objSt12(nullptr) {
  TaskDebugOut(kTraceQuelle, __LINE__, "ORMIKSt12Document");
  // A provisional title; the view replaces it with one that carries the record's Bezeichnung at
  // its first update.
  SetTitle("Betriebsvermögen");
}

ORMIKSt12Document::~ORMIKSt12Document() { TaskDebugOut(kTraceQuelle, __LINE__, "~ORMIKSt12Document"); }

bool ORMIKSt12Document::IstAb2007() const { return IstRechtAb(m_Stamm.m_Stichtag, DatumAb2007); }

CString ORMIKSt12Document::GetFormularKey() const { return IstAb2007() ? "erb12n" : "erb12"; }

int ORMIKSt12Document::SetORMIKSt12(int) {
  // The pointer is copied, so a later choice in the menu does not change the record of a form
  // already open.
  m_objSt12 = m_objApp ? m_objApp->m_objAktSt12 : nullptr;
  return 0;
}

void ORMIKSt12Document::UpdateFinanzamtAktenzeichen() {
  ::UpdateFinanzamtAktenzeichen(*this, m_objSt12 ? m_objSt12->m_objBBW1 : nullptr, true);
}

BOOL ORMIKSt12Document::OnNewDocument() {
  // In this mode no record is taken and m_objSt12 stays null, a state the other methods check for.
  if (m_Modus == 1) return TRUE;
  SetORMIKSt12(0);
  UpdateFinanzamtAktenzeichen();
  // The base clears the modified flag: the takeover comes after it, so that a stored takeover marks the form.
  BOOL result = ORMIKDocument::OnNewDocument();
  // The takeover runs for an empty set only; acquirers already entered are left as they are.
  if (m_objSt12 && m_objSt12->m_setErwerber.GetNum() == 0)
    ErwerberUebernehmen(this, m_objApp, m_objSt12->m_setErwerber, m_objSt12);
  return result;
}

void ORMIKSt12Document::OnSeite1() { OnSeite(1); }
void ORMIKSt12Document::OnSeite2() { OnSeite(2); }
void ORMIKSt12Document::OnSeite3() { OnSeite(3); }
void ORMIKSt12Document::OnSeite4() { OnSeite(4); }
void ORMIKSt12Document::OnSeite(int page) { GoToPage(GetFormularKey(), page); }

int ORMIKSt12Document::OnStoreObject() {
  TaskDebugOut(kTraceQuelle, __LINE__, "ORMIKSt12Document::OnStoreObject");
  // The result is 1 for stored and 0 for not stored, and SaveModified relies on exactly that.
  if (!m_objSt12 || !m_objApp) return 0;
  // A store that failed keeps the document modified and its asset item untouched; the person is told.
  if (m_objApp->StoreSt12(m_objSt12) != 0) {
    AfxMessageBox("Die Anlage Betriebsvermögen konnte nicht gespeichert werden.", MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  // Comes after the successful store, and the modified flag is cleared last, so a failure above
  // leaves both as they were.
  BerechneVermoegensposten(m_objSt12->m_setVermoegensgegenstand);
  SetModifiedFlag(FALSE);
  return 1;
}

// No question: a modified form is stored; a failed store keeps it open and modified.
BOOL ORMIKSt12Document::SaveModified() {
  if (!IsModified()) return TRUE;
  // The open page may hold entries that have not reached the record; without this exchange they
  // would be missing from the store.
  AnsichtenAustauschen(this, TRUE);
  // Without a record there is nothing to lose and the form may close. OnStoreObject would answer 0
  // here and keep it open for good.
  if (!m_objSt12) return TRUE;
  return OnStoreObject() == 1 ? TRUE : FALSE;
}

bool ORMIKSt12Document::ZeigtDatensatz(const FormularDimensionMapBase* record, long) const {
  // The null test matters because m_objSt12 can be null too, and two nulls must not count as a
  // match.
  return record && record == m_objSt12;
}

BOOL ORMIKSt12Document::GetDocInfo(CNDocInfo& info) {
  info << "Betriebsvermögen ERB St12";
  for (const char* seite : {"Seite 1", "Seite 2", "Seite 3", "Seite 4"}) info.AddPage(seite);
  return TRUE;
}

BOOL ORMIKSt12Document::GetDocPageInfo(CNPageInfo& info) {
  DruckeintraegeNachBezeichnung(info, m_objApp ? m_objApp->GetSt12Set() : nullptr);
  return TRUE;
}

BOOL ORMIKSt12Document::PrtSetupPage(int) {
  // The header texts depend on the record, so the callback lets the print helper renew them for
  // the record it prints.
  return DruckseiteEinrichten(*this, m_objApp ? m_objApp->GetSt12Set() : nullptr, m_objSt12, GetFormularKey(),
                              [this] { UpdateFinanzamtAktenzeichen(); });
}
