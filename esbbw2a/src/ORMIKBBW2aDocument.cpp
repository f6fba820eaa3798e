#include "esbbw2a/src/ORMIKBBW2aDocument.h"

#include <cstdio>
#include <cstdlib>

#include "frame/GeholtesElement.h"
#include "frame/grundbesitz/Grundstuecksdokument.h"
#include "frame/ORMIKApp.h"
#include "frame/grundbesitz/ORMIKBBW2aAuswahlGebaeudeklasseDialog.h"
#include "kvdoc/CTDocMsg.h"
#include "kvform32/CNDocInfo.h"
#include "kvform32/CNPageInfo.h"
#include "kvtax/TaskDebug.h"
#include "mfc/CView.h"
#include "mfc/CWinThread.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"
#include "records/Rechtsstand.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2aDocument, ORMIKDocument)

BEGIN_MESSAGE_MAP(ORMIKBBW2aDocument, ORMIKDocument)
ON_COMMAND(10902, OnSeite1)
ON_COMMAND(10903, OnSeite2)
ON_COMMAND(11177, OnStamm)
ON_COMMAND(11178, OnStamm)
END_MESSAGE_MAP()

namespace {

const char* const kTraceQuelle = "esbbw2a/src/ORMIKBBW2aDocument.cpp";
// Every Einlageblatt from 2007 has at least this many rent rows.
constexpr long kZeilenAb2007 = 14;

}  // namespace

ORMIKBBW2aDocument::ORMIKBBW2aDocument() : m_objBBW2(nullptr), m_nGebaeudeIndex(0) {
  SetTitle("Grundstück Einlageblatt");
  TaskDebugOut(kTraceQuelle, 48, "ORMIKBBW2aDocument");
}

ORMIKBBW2aDocument::~ORMIKBBW2aDocument() { TaskDebugOut(kTraceQuelle, 53, "~ORMIKBBW2aDocument"); }

int ORMIKBBW2aDocument::SetORMIKBBW2() {
  m_objBBW2 = m_objApp ? m_objApp->m_objAktBBW2 : nullptr;
  m_nGebaeudeIndex = m_objApp ? m_objApp->m_AktGebaeudeIndex : 0;
  return 0;
}

void ORMIKBBW2aDocument::UpdateFinanzamtAktenzeichen() { ::UpdateFinanzamtAktenzeichen(*this, m_objBBW2); }

CString ORMIKBBW2aDocument::GetFormularKey() const {
  const PtDate& stichtag = m_Stamm.m_Stichtag;
  if (IstRechtAb(stichtag, DatumAb2009)) {
    std::vector<int> version;
    ORMIKDocument::GetMatchVersion(version);
    return m_objApp && m_objApp->IsVersionMatch(version) >= 0 ? "EINLAGEBLATT12" : "EINLAGEBLATT";
  }
  if (stichtag >= DatumAb2007) return "BBW2aN";
  return stichtag >= DatumAb2002 ? "BBW2aE" : "BBW2aD";
}

bool ORMIKBBW2aDocument::ZeigtDatensatz(const FormularDimensionMapBase* record, long teil) const {
  return ZeigtGebaeude(m_objBBW2, m_nGebaeudeIndex, record, teil);
}

void ORMIKBBW2aDocument::TeilGeloescht(const FormularDimensionMapBase* record, long teil) {
  FolgeGebaeude(*this, m_objBBW2, m_nGebaeudeIndex, record, teil);
}

// From 2007 the sheet has at least 14 rent rows; the rows it adds are stored at once. A store that fails is told,
// and the document stays modified so that the next store writes the rows.
BOOL ORMIKBBW2aDocument::OnNewDocument() {
  if (m_Modus == 1) return TRUE;
  SetORMIKBBW2();
  UpdateFinanzamtAktenzeichen();
  bool gespeichert = true;
  if (m_objBBW2) {
    GeholtesElement<ORMIKGebaeude> haus(m_objBBW2->m_setGebaeude, m_nGebaeudeIndex);
    if (haus) {
      if (m_Stamm.m_Stichtag >= DatumAb2007 && haus->m_setRaum.GetNum() < kZeilenAb2007) {
        if (haus->HatFormAlt2007()) haus->ConvertOldFormsTo2007();
        gespeichert = ErgaenzeMietzeilen(*haus, kZeilenAb2007, GetProjectBase());
      }
      gespeichert = haus->Store(1, 0) == 0 && gespeichert;
    }
  }
  BOOL result = ORMIKDocument::OnNewDocument();
  if (!gespeichert) {
    MeldeGrundstueckNichtGespeichert();
    SetModifiedFlag(TRUE);
  }
  return result;
}

void ORMIKBBW2aDocument::OnSeite(int page) { GoToPage(GetFormularKey(), page); }
void ORMIKBBW2aDocument::OnSeite1() { OnSeite(1); }
void ORMIKBBW2aDocument::OnSeite2() { OnSeite(2); }

// The building class of the sheet's building; nothing without a property and that building.
void ORMIKBBW2aDocument::OnStamm() {
  if (!m_objBBW2) return;
  {
    GeholtesElement<ORMIKGebaeude> haus(m_objBBW2->m_setGebaeude, m_nGebaeudeIndex);
    if (!haus) return;
  }
  for (CView* view : GetViews()) view->UpdateData(TRUE);
  PtString layout = "*BBWGEBKL.RRC";
  ORMIKBBW2aAuswahlGebaeudeklasseDialog dlg(m_objBBW2, m_nGebaeudeIndex, AfxGetThread()->GetMainWnd(), layout);
  if (dlg.DoModal() != IDOK) return;
  m_objBBW2->Berechnen(m_Stamm.m_Stichtag);
  UserModified(1);
  CTDocMsg msg(15, nullptr, 1);
  UpdateAllViews(nullptr, 1, &msg);
}

int ORMIKBBW2aDocument::OnStoreObject() {
  TaskDebugOut(kTraceQuelle, 128, "ORMIKBBW2aDocument::OnStoreObject");
  return SpeichereGrundstuecksdokument(*this, m_objBBW2);
}

// A sheet with changes is stored on closing without a question; when that fails it stays open.
BOOL ORMIKBBW2aDocument::SaveModified() { return SchliesseGrundstuecksdokument(*this, m_objBBW2); }

BOOL ORMIKBBW2aDocument::GetDocInfo(CNDocInfo& info) {
  info << "Grundstück BBW2a Einlageblatt";
  info.AddPage("Seite 1");
  info.AddPage("Seite 2");
  return TRUE;
}

// One line per further building of every property, "Ort[, Straße Nr] Nr. b (property/b)"; the properties of a
// case of the 2016 version print with the 2016 sheet.
BOOL ORMIKBBW2aDocument::GetDocPageInfo(CNPageInfo& info) { return Gebaeudezeilen(info, false); }

BOOL ORMIKBBW2aDocument::Gebaeudezeilen(CNPageInfo& info, bool ausgabe2016) {
  ORMIKBBW2Set* set = m_objApp ? m_objApp->GetBBW2Set() : nullptr;
  if (!set) return TRUE;
  std::vector<int> version;
  ORMIKDocument::GetMatchVersion2016(version);
  ORMIKBBW2* rec = nullptr;
  for (long i = 0; set->baseGet(rec, i, MapSet::SeekFromStart) == 0 && rec; ++i) {
    if ((m_objApp->IsVersionMatch(version) >= 0) == ausgabe2016) {
      for (long b = 1; b < rec->m_setGebaeude.GetNum(); ++b) info << Druckzeile(*rec, i + 1, b);
    }
    set->baseUnget(rec);
  }
  return TRUE;
}

std::string ORMIKBBW2aDocument::Seitenschluessel(int seite) const {
  char key[40];
  if (IstRechtAb(m_Stamm.m_Stichtag, DatumAb2009)) {
    std::snprintf(key, sizeof key, "%s_%c,%d", GetFormularKey().GetString(), static_cast<char>('0' + seite), seite);
  } else {
    char recht = m_Stamm.m_Stichtag >= DatumAb2007 ? 'N' : m_Stamm.m_Stichtag >= DatumAb2002 ? 'E' : 'D';
    std::snprintf(key, sizeof key, "BBW2a%c_%c,%d", recht, static_cast<char>('0' + seite), seite);
  }
  return key;
}

// The page of the print line "… (property/building)": the sheet shows that building while the page is set up.
BOOL ORMIKBBW2aDocument::PrtSetupPage(int) {
  ORMIKBBW2* kept = m_objBBW2;
  int32_t keptIndex = m_nGebaeudeIndex;
  CNPageInfo info;
  GetDocPageInfo(info);
  long nummer = 0, gebaeude = 0;
  ORMIKBBW2Set* set = m_objApp ? m_objApp->GetBBW2Set() : nullptr;
  ORMIKBBW2* rec = nullptr;
  BOOL result = FALSE;
  CString line = info.GetAt(m_nDruckEintrag);
  if (set && DruckzeileNummern(line, nummer, gebaeude) && nummer >= 1 &&
      set->baseGet(rec, nummer - 1, MapSet::SeekFromStart) == 0 && rec) {
    m_objBBW2 = rec;
    m_nGebaeudeIndex = static_cast<int32_t>(gebaeude);
    UpdateFinanzamtAktenzeichen();
    ChangePage(Seitenschluessel(m_nDruckSeite + 1).substr(0, 19).c_str(), 0);  // at most 19 characters
    set->baseUnget(rec);
    result = TRUE;
  }
  m_objBBW2 = kept;
  m_nGebaeudeIndex = keptIndex;
  return result;
}
