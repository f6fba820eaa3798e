#include "esbbw20b/src/ORMIKBBW20bDocument.h"

#include <cstdio>

#include "esbbw20b/src/ORMIKBBW20bFormView.h"
#include "frame/Dokumentname.h"
#include "frame/Druckeintrag.h"
#include "frame/FinanzamtAktenzeichen.h"
#include "frame/GeholtesElement.h"
#include "frame/ORMIKApp.h"
#include "frame/grundbesitz/Grundstuecksdokument.h"
#include "frame/grundbesitz/LandUndForstBis2008.h"
#include "frame/grundbesitz/LandUndForstBis2008Dokument.h"
#include "kvform32/CNDocInfo.h"
#include "kvform32/CNPageInfo.h"
#include "kvtax/TaskDebug.h"
#include "mfc/CView.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"
#include "records/ORMIKRaum.h"

IMPLEMENT_DYNCREATE(ORMIKBBW20bDocument, ORMIKDocument)

BEGIN_MESSAGE_MAP(ORMIKBBW20bDocument, ORMIKDocument)
ON_COMMAND(10902, OnSeite1)
ON_COMMAND(10903, OnSeite2)
END_MESSAGE_MAP()

namespace {
const char* const kTraceQuelle = "esbbw20b/src/ORMIKBBW20bDocument.cpp";

// From 2007 a sheet has four rent rows on each page; the earlier layout had three of the Wohnteil and two of the
// Betriebswohnungen, so the new fourth Wohnteil row goes in before the first Betriebswohnung.
constexpr long kMietzeilen2007 = 8;
constexpr long kErsteBetriebswohnungAlt = 3;
constexpr long kNeueWohnteilzeilen = 1;

// The sheets of the views: each fetches the one the document names now.
void HoleEinlageblaetter(ORMIKDocument& doc) {
  for (CView* v : doc.GetViews())
    if (auto* view = dynamic_cast<ORMIKBBW20bFormView*>(v)) view->HoleEinlageblatt();
}
}  // namespace

ORMIKBBW20bDocument::ORMIKBBW20bDocument() : m_objBBW20(nullptr), m_EinlageblattNr(0) {
  TaskDebugOut(kTraceQuelle, 40, "ORMIKBBW20bDocument");
  SetTitle("Grundstück Einlageblatt");
}

ORMIKBBW20bDocument::~ORMIKBBW20bDocument() { TaskDebugOut(kTraceQuelle, 45, "~ORMIKBBW20bDocument"); }

int ORMIKBBW20bDocument::SetORMIKBBW20(int) {
  m_objBBW20 = m_objApp ? m_objApp->m_objAktBBW20 : nullptr;
  m_EinlageblattNr = m_objApp ? m_objApp->m_AktBBW20bIndex : 0;
  return 0;
}

void ORMIKBBW20bDocument::UpdateFinanzamtAktenzeichen() {
  ::UpdateFinanzamtAktenzeichen(*this, m_objBBW20 ? m_objBBW20->m_objBBW1 : nullptr, false);
}

CString ORMIKBBW20bDocument::GetFormularKey() const {
  return ORMIKBBW20::IstRechtAb2007(m_Stamm.m_Stichtag) ? "BBW20bn" : "BBW20b";
}

bool ORMIKBBW20bDocument::ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const {
  return record && record == m_objBBW20 && (teil < 0 || teil == m_EinlageblattNr - 1);
}

// The rows of the 2007 layout are completed as the sheet opens, also without a Stichtag (which counts as the newest
// law), so that form, valuation and printout read the same rows; what opening adds is stored at once.
BOOL ORMIKBBW20bDocument::OnNewDocument() {
  if (m_Modus == 1) return TRUE;
  const PtDate& stichtag = m_Stamm.m_Stichtag;
  // A case of the law from 2009 opens no sheet.
  if (m_objApp && LandUndForstBis2008::Verweigert(*m_objApp)) return FALSE;
  SetORMIKBBW20(0);
  UpdateFinanzamtAktenzeichen();
  bool gespeichert = true;
  if (m_objBBW20) {
    GeholtesElement<ORMIKBBW20b> blatt(m_objBBW20->m_setEinlageblaetter, m_EinlageblattNr - 1);
    if (blatt) {
      if (ORMIKBBW20::IstRechtAb2007(stichtag) && blatt->m_setRaum.GetNum() < kMietzeilen2007)
        gespeichert = ErgaenzeMietzeilen(blatt->m_setRaum, kMietzeilen2007, GetProjectBase(), kErsteBetriebswohnungAlt,
                                         kNeueWohnteilzeilen);
      gespeichert = blatt->Store(1, 0) == 0 && gespeichert;
    }
  }
  BOOL result = ORMIKDocument::OnNewDocument();
  NachOeffnen(*this, gespeichert);
  return result;
}

void ORMIKBBW20bDocument::OnSeite(int page) { GoToPage(GetFormularKey(), page); }
void ORMIKBBW20bDocument::OnSeite1() { OnSeite(1); }
void ORMIKBBW20bDocument::OnSeite2() { OnSeite(2); }

int ORMIKBBW20bDocument::OnStoreObject() {
  TaskDebugOut(kTraceQuelle, 95, "ORMIKBBW20bDocument::OnStoreObject");
  return SpeichereLandUndForstBis2008(*this, m_objBBW20);
}

// Closing stores a modified sheet without a question; a store that failed keeps it open and modified.
BOOL ORMIKBBW20bDocument::SaveModified() { return SchliesseMitSpeichern(*this, m_objBBW20); }

BOOL ORMIKBBW20bDocument::GetDocInfo(CNDocInfo& info) {
  info << "LaFo BBW20b Einlageblatt";
  info.AddPage("Seite 1");
  info.AddPage("Seite 2");
  return TRUE;
}

// One line per sheet of every return, "Ort[, Straße Nr] Nr. k (i/k)": i counts the returns from 1, k the sheets of
// each.
BOOL ORMIKBBW20bDocument::GetDocPageInfo(CNPageInfo& info) {
  ORMIKBBW20Set* set = m_objApp ? m_objApp->GetBBW20Set() : nullptr;
  if (!set) return TRUE;
  ORMIKBBW20* rec = nullptr;
  for (long i = 0; set->baseGet(rec, i, MapSet::SeekFromStart) == 0 && rec; ++i) {
    for (long k = 1; k <= rec->m_setEinlageblaetter.GetNum(); ++k) info << Druckzeile(Lagetext(*rec), i + 1, k);
    set->baseUnget(rec);
  }
  return TRUE;
}

CString ORMIKBBW20bDocument::Seitenschluessel(int seite) const {
  char key[40];
  std::snprintf(key, sizeof key, ORMIKBBW20::IstRechtAb2007(m_Stamm.m_Stichtag) ? "BBW20BN_%c,%d" : "BBW20B_%c,%d",
                static_cast<char>('0' + seite), seite);
  return key;
}

// The page of the print line "… (i/k)": while it is set up, the document and its views show sheet k of return i;
// afterwards both show what they showed before.
BOOL ORMIKBBW20bDocument::PrtSetupPage(int) {
  ORMIKBBW20* kept = m_objBBW20;
  const int keptNr = m_EinlageblattNr;
  ORMIKBBW20Set* set = m_objApp ? m_objApp->GetBBW20Set() : nullptr;
  long nummer = 0, blatt = 0;
  ORMIKBBW20* rec = nullptr;
  if (!set || !DruckzeileNummern(m_strDruckZeile, nummer, blatt) || nummer < 1 || blatt < 1 ||
      set->baseGet(rec, nummer - 1, MapSet::SeekFromStart) != 0 || !rec)
    return FALSE;
  m_objBBW20 = rec;
  m_EinlageblattNr = static_cast<int>(blatt);
  UpdateFinanzamtAktenzeichen();
  for (CView* view : GetViews()) view->OnInitialUpdate();
  ChangePage(Seitenschluessel(m_nDruckSeite + 1), 0);
  set->baseUnget(rec);
  m_objBBW20 = kept;
  m_EinlageblattNr = keptNr;
  HoleEinlageblaetter(*this);
  return TRUE;
}
