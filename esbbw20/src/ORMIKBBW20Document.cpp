#include "esbbw20/src/ORMIKBBW20Document.h"

#include "esbbw20/src/ORMIKBBW20AuswahlLaFoDialog.h"
#include "frame/Dokumentname.h"
#include "frame/Druckeintrag.h"
#include "frame/FinanzamtAktenzeichen.h"
#include "frame/ORMIKApp.h"
#include "frame/Vermoegensposten.h"
#include "frame/grundbesitz/Grundstuecksdokument.h"
#include "frame/grundbesitz/LandUndForstBis2008.h"
#include "kvtax/TaskDebug.h"
#include "mfc/UserAgent.h"
#include "records/LandUndForstBis2008Listen.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"

IMPLEMENT_DYNCREATE(ORMIKBBW20Document, ORMIKDocument)

BEGIN_MESSAGE_MAP(ORMIKBBW20Document, ORMIKDocument)
ON_COMMAND(10902, OnSeite1)
ON_COMMAND(10903, OnSeite2)
ON_COMMAND(10904, OnSeite3)
ON_COMMAND(10905, OnSeite4)
ON_COMMAND(10441, OnStamm)
END_MESSAGE_MAP()

namespace {
const char* const kTraceQuelle = "esbbw20/src/esbbw20d";
constexpr const char* kTitel = "Land- und forstw. Grundbesitzwert";

// The rent rows of the 2007 layout: rows 0 to 4 are the Wohnteil, 5 to 8 the Betriebswohnungen. The earlier layout
// has 0 to 2 and 3, 4: the two new Wohnteil rows go in before the first Betriebswohnung.
constexpr long kMietzeilen2007 = 9;
constexpr long kErsteBetriebswohnungAlt = 3;
constexpr long kNeueWohnteilzeilen = 2;

void MeldeNichtGespeichert() { AfxMessageBox(ORMIKBBW20Document::kNichtGespeichert, MB_OK | MB_ICONEXCLAMATION); }
}  // namespace

ORMIKBBW20Document::ORMIKBBW20Document() : m_objBBW20(nullptr) {
  TaskDebugOut(kTraceQuelle, 61, "ORMIKBBW20Document");
  SetTitle(kTitel);
}

ORMIKBBW20Document::~ORMIKBBW20Document() { TaskDebugOut(kTraceQuelle, 72, "~ORMIKBBW20Document"); }

const char* ORMIKBBW20Document::Bebauungstext(uint32_t bebauung) { return LandUndForstBebauung(bebauung); }

std::string ORMIKBBW20Document::Abgelehnt(const PtDate& stichtag) { return LandUndForstBis2008::Abgelehnt(stichtag); }

CString ORMIKBBW20Document::GetFormularKey() const {
  return ORMIKBBW20::IstRechtAb2007(m_Stamm.m_Stichtag) ? "LAND" : "BBW20";
}

int ORMIKBBW20Document::SetORMIKBBW20(int) {
  m_objBBW20 = m_objApp ? m_objApp->m_objAktBBW20 : nullptr;
  return 0;
}

void ORMIKBBW20Document::UpdateFinanzamtAktenzeichen() {
  ::UpdateFinanzamtAktenzeichen(*this, m_objBBW20 ? m_objBBW20->m_objBBW1 : nullptr, false);
}

bool ORMIKBBW20Document::ErgaenzeMietzeilen() {
  ORMIKRaumSet& raeume = m_objBBW20->m_objWohnteil.m_setRaum;
  if (raeume.GetNum() >= kMietzeilen2007) return true;
  return ::ErgaenzeMietzeilen(raeume, kMietzeilen2007, GetProjectBase(), kErsteBetriebswohnungAlt,
                              kNeueWohnteilzeilen);
}

BOOL ORMIKBBW20Document::OnNewDocument() {
  if (m_Modus == 1) return TRUE;
  const PtDate& stichtag = m_Stamm.m_Stichtag;
  // A Stichtag of the law from 2009 ends the opening before the record is touched.
  if (!stichtag.IsEmpty() && !ORMIKBBW20::Rechtsdatum(stichtag)) {
    AfxMessageBox(Abgelehnt(stichtag).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  SetORMIKBBW20(0);
  UpdateFinanzamtAktenzeichen();
  bool gespeichert = true;
  if (m_objBBW20) {
    if (ORMIKBBW20::IstRechtAb2007(stichtag)) gespeichert = ErgaenzeMietzeilen();
    // The set of rows is part of the record: it is stored with it at once.
    gespeichert = m_objBBW20->m_objWohnteil.Store(1, 0) == 0 && gespeichert;
    // Stored with the document's next store.
    LaufzeitAlsEnde(m_objBBW20->m_objErbbaurecht, stichtag);
  }
  BOOL result = ORMIKDocument::OnNewDocument();
  NachOeffnen(*this, gespeichert);
  return result;
}

void ORMIKBBW20Document::OnSeite(int page) { GoToPage(GetFormularKey(), page); }
void ORMIKBBW20Document::OnSeite1() { OnSeite(1); }
void ORMIKBBW20Document::OnSeite2() { OnSeite(2); }
void ORMIKBBW20Document::OnSeite3() { OnSeite(3); }
void ORMIKBBW20Document::OnSeite4() { OnSeite(4); }

INT_PTR ORMIKBBW20Document::StammDialog(CWnd* parent) {
  ORMIKBBW20AuswahlLaFoDialog dlg(this, parent);
  return dlg.DoModal();
}

void ORMIKBBW20Document::OnStamm() {
  if (StammDialog(AfxGetMainWnd()) != IDOK || !m_objBBW20) return;
  BenenneDokument(*this, CString("Anlage Grundbesitzwert - ") + Bebauungstext(m_objBBW20->m_Bebauung));
  // The dialog left the document modified: a store that failed is told, and closing stores again.
  if (m_objBBW20->Store(1, 0) != 0) {
    MeldeNichtGespeichert();
    SetModifiedFlag(TRUE);
  }
}

BOOL ORMIKBBW20Document::GetDocInfo(CNDocInfo& info) {
  info << "LaFo BBW20";
  for (const char* seite : {"Seite 1", "Seite 2", "Seite 3", "Seite 4"}) info.AddPage(seite);
  return TRUE;
}

BOOL ORMIKBBW20Document::GetDocPageInfo(CNPageInfo& info) {
  DruckeintraegeNachLage(info, m_objApp ? m_objApp->GetBBW20Set() : nullptr);
  return TRUE;
}

BOOL ORMIKBBW20Document::PrtSetupPage(int) {
  return DruckseiteEinrichten(*this, m_objApp ? m_objApp->GetBBW20Set() : nullptr, m_objBBW20, GetFormularKey(),
                              [this] { UpdateFinanzamtAktenzeichen(); });
}

int ORMIKBBW20Document::OnStoreObject() {
  TaskDebugOut(kTraceQuelle, 200, "ORMIKBBW20Document::OnStoreObject");
  return SpeichereLandUndForstBis2008(*this, m_objBBW20);
}

// Closing stores a modified form without a question; a store that failed keeps it open and modified.
BOOL ORMIKBBW20Document::SaveModified() { return SchliesseMitSpeichern(*this, m_objBBW20); }

bool ORMIKBBW20Document::ZeigtDatensatz(const FormularDimensionMapBase* record, long) const {
  return record && record == m_objBBW20;
}
