/*
 * Holds one parent return and its Feststellungserklärung for the form, and saves and prints them.
 * SetORMIKBBW1 copies the application's current selection into the members when a document is
 * opened, pins the parent and builds the title; OnNewDocument then fills empty fields from the
 * master data. Storing goes through the parent, whose store carries the Feststellungserklärung
 * along. Printing walks all sets of the case and swaps the members for the length of one page
 * setup.
 */
#include "esbbw1/src/ORMIKBBW1Document.h"

#include <cstdio>

#include "esbbw1/src/Feststellungseltern.h"
#include "frame/Vermoegensposten.h"
#include "frame/betrieb/ErwerberUebernahme.h"
#include "frame/GeholtesElement.h"
#include "kvmaster/FinanzamtQuery.h"
#include "kvtax/TaskDebug.h"
#include "mfc/CView.h"
#include "mfc/UserAgent.h"
#include "frame/Dokumentname.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/Rechtsstand.h"
#include "frame/AnsichtenAustauschen.h"
#include "frame/FeststellungAufAbruf.h"

IMPLEMENT_DYNCREATE(ORMIKBBW1Document, ORMIKDocument)

BEGIN_MESSAGE_MAP(ORMIKBBW1Document, ORMIKDocument)
ON_COMMAND(10902, OnSeite1)
ON_COMMAND(10903, OnSeite2)
END_MESSAGE_MAP()

using namespace Feststellungseltern;

namespace {

const char* const kTraceQuelle = "esbbw1/src/ORMIKBBW1Document.cpp";

// The document's member for a kind of parent.
template <class T>
T*& Glied(ORMIKBBW1Document& d) {
  // Returns a reference to the pointer, so the generic walks can assign the member as well as read
  // it. A kind not named here ends up at m_objBBW70.
  if constexpr (std::is_same_v<T, ORMIKBBW2>) return d.m_objBBW2;
  else if constexpr (std::is_same_v<T, ORMIKBBW20>) return d.m_objBBW20;
  else if constexpr (std::is_same_v<T, ORMIKSt12>) return d.m_objSt12;
  else if constexpr (std::is_same_v<T, ORMIKSt18>) return d.m_objSt18;
  else if constexpr (std::is_same_v<T, ORMIKBV2009>) return d.m_objBV2009;
  else if constexpr (std::is_same_v<T, ORMIKBBW202009>) return d.m_objBBW202009;
  else return d.m_objBBW70;
}

// The eight members, kept while a print page is set up and put back afterwards.
struct Glieder {
  // Copies the bare pointers and takes no pins; it is meant to live only within one call.
  explicit Glieder(ORMIKBBW1Document& d)
      : fest(d.m_objBBW1), bbw2(d.m_objBBW2), bbw20(d.m_objBBW20), st12(d.m_objSt12), st18(d.m_objSt18),
        bv2009(d.m_objBV2009), bbw202009(d.m_objBBW202009), bbw70(d.m_objBBW70) {}
  void Zurueck(ORMIKBBW1Document& d) const {
    d.m_objBBW1 = fest;
    d.m_objBBW2 = bbw2;
    d.m_objBBW20 = bbw20;
    d.m_objSt12 = st12;
    d.m_objSt18 = st18;
    d.m_objBV2009 = bv2009;
    d.m_objBBW202009 = bbw202009;
    d.m_objBBW70 = bbw70;
  }
  ORMIKBBW1* fest;
  ORMIKBBW2* bbw2;
  ORMIKBBW20* bbw20;
  ORMIKSt12* st12;
  ORMIKSt18* st18;
  ORMIKBV2009* bv2009;
  ORMIKBBW202009* bbw202009;
  ORMIKBBW70* bbw70;
};

// Clears the members without touching the pin in m_pGemerkt, which still belongs to the parent on
// display.
void Leeren(ORMIKBBW1Document& d) {
  FuerJedeArt([&]<class T>() { Glied<T>(d) = nullptr; });
  d.m_objBBW1 = nullptr;
}

}  // namespace

ORMIKBBW1Document::ORMIKBBW1Document()
    : m_objBBW1(nullptr),
      m_objBBW2(nullptr),
      m_objBBW20(nullptr),
      m_objSt12(nullptr),
      m_objSt18(nullptr),
      m_objBV2009(nullptr),
      m_objBBW202009(nullptr),
      m_objBBW70(nullptr) {
  TaskDebugOut(kTraceQuelle, __LINE__, "ORMIKBBW1Document");
}

ORMIKBBW1Document::~ORMIKBBW1Document() {
  Merken(nullptr);
  TaskDebugOut(kTraceQuelle, __LINE__, "~ORMIKBBW1Document");
}

void ORMIKBBW1Document::OnCloseDocument() {
  // The pin is released before the base call, since closing an MFC document normally deletes it.
  Merken(nullptr);
  ORMIKDocument::OnCloseDocument();
}

// The document pins the parent it shows, so that it stays valid while the form is open.
void ORMIKBBW1Document::Merken(FormularDimensionMapBase* parent) {
  // The same parent again changes nothing, so repeated calls do not pile up pins and each Remember
  // is matched by one Forget.
  if (parent == m_pGemerkt) return;
  if (m_pGemerkt) m_pGemerkt->Forget();
  m_pGemerkt = parent;
  if (m_pGemerkt) m_pGemerkt->Remember();
}

// Returns the first member set in the order of FuerJedeArt, or null if there is none.
FormularDimensionMapBase* ORMIKBBW1Document::GetParent() const {
  FormularDimensionMapBase* parent = nullptr;
  auto* self = const_cast<ORMIKBBW1Document*>(this);
  FuerJedeArt([&]<class T>() {
    if (!parent && Glied<T>(*self)) parent = Glied<T>(*self);
  });
  return parent;
}

// True for the parent as well as for the Feststellungserklärung itself, so a change to either can
// be traced to this document.
bool ORMIKBBW1Document::ZeigtDatensatz(const FormularDimensionMapBase* record, long) const {
  return record && (record == GetParent() || record == m_objBBW1);
}

CString ORMIKBBW1Document::GetFormularKey() const {
  const PtDate& stichtag = m_Stamm.m_Stichtag;
  if (IstRechtAb(stichtag, DatumAb2009)) {
    std::vector<int> version;
    ORMIKDocument::GetMatchVersion(version);
    // From 2009 on the edition decides between the two keys; without an application it is
    // "FEST09".
    return (m_objApp && m_objApp->IsVersionMatch(version) >= 0) ? "FESTSTELLUNGSERKLAERUNG12" : "FEST09";
  }
  // Dates from DatumAb2007 up to DatumAb2009 give "FEST", earlier ones "BBW1".
  return stichtag >= DatumAb2007 ? "FEST" : "BBW1";
}

int ORMIKBBW1Document::SetORMIKBBW1() {
  bool alt = !IstRechtAb(m_Stamm.m_Stichtag, DatumAb2007);
  CString title(alt ? "Feststellung des Grundbesitzwerts - " : "Feststellung des Bedarfswerts - ");
  if (m_objApp) {
    FuerJedeArt([&]<class T>() {
      T* parent = Art<T>::Aktuell(*m_objApp);
      // Assigned even when null, which clears a parent left from an earlier selection.
      Glied<T>(*this) = parent;
      if (!parent) return;
      // May be null for a kind that keeps its record by pointer; FeststellungAufAbruf makes one
      // later.
      m_objBBW1 = Feststellung(*parent);
      title += Art<T>::Titel(*parent);
    });
  }
  Merken(GetParent());
  BenenneDokument(*this, title);
  return 0;
}

BOOL ORMIKBBW1Document::OnNewDocument() {
  if (m_Modus == 1) return TRUE;
  // The parent must be in place first, because the steps below work on the record it supplies.
  SetORMIKBBW1();
  BOOL result = ORMIKDocument::OnNewDocument();
  Vorbelegen();
  // Acquirers are taken over only into a record that has none and whose m_Seite2Angabe is empty,
  // so existing entries are not overwritten.
  if (m_objBBW1 && m_objBBW1->m_setErwerber.GetNum() == 0 && m_objBBW1->m_Seite2Angabe.IsEmpty()) Uebernahme();
  return result;
}

// Creates the missing Feststellungserklärung of the parent. True means that it was made by this
// very call; if one was already there the answer is false.
bool ORMIKBBW1Document::FeststellungAufAbruf() {
  if (m_objBBW1) return false;
  FuerJedeArt([&]<class T>() {
    T* parent = Glied<T>(*this);
    // Kinds that embed their record always have one, so the creating code is compiled only for
    // pointer members.
    if constexpr (std::is_pointer_v<decltype(parent->m_objBBW1)>)
      if (parent && !m_objBBW1) m_objBBW1 = FeststellungAnlegen(*parent, GetProjectBase(), m_Stamm);
  });
  return m_objBBW1 != nullptr;
}

void ORMIKBBW1Document::Vorbelegen() {
  ORMIKBBW1* fest = m_objBBW1;
  if (!fest) return;
  // Defaults go only into empty fields.
  if (fest->m_Finanzamt.IsEmpty() && fest->m_Aktenzeichen.IsEmpty()) {
    // The two are filled as a pair: if either already has an entry, neither is touched.
    fest->m_Finanzamt = m_Stamm.m_Finanzamt;
    fest->m_Aktenzeichen = m_Stamm.m_Aktenzeichen;
  }
  // One filled field of the four is enough to keep the whole block of the previous owner as it is.
  if (fest->m_VoreigentuemerName.IsEmpty() && fest->m_VoreigentuemerVorname.IsEmpty() &&
      fest->m_WohnsitzFinanzamt.IsEmpty() && fest->m_Steuernummer.IsEmpty())
    CopyVoreigentuemerFromORMIKStamm();
}

// Dereferences m_objBBW1 unchecked, so the caller has to make sure that it is set, as
// OnNewDocument does.
void ORMIKBBW1Document::Uebernahme() { ErwerberUebernehmen(this, m_objApp, m_objBBW1->m_setErwerber, m_objBBW1); }

// Overwrites without asking; Vorbelegen checks for empty fields before calling it.
void ORMIKBBW1Document::CopyVoreigentuemerFromORMIKStamm() {
  ORMIKBBW1* fest = m_objBBW1;
  if (!fest) return;
  fest->m_VoreigentuemerName = m_Stamm.m_Name;
  fest->m_VoreigentuemerVorname = m_Stamm.m_Vorname;
  fest->m_VoreigentuemerGeburtsdatum = m_Stamm.m_Geburtsdatum;
  fest->m_VoreigentuemerStrasse = m_Stamm.m_Strasse;
  fest->m_VoreigentuemerPlz = m_Stamm.m_Plz;
  fest->m_VoreigentuemerOrt = m_Stamm.m_Ort;
  Finanzamt* fa = nullptr;
  // If the tax office is not found, name and address stay copied, while the tax office, tax number
  // and tax ID keep their old values.
  if (!m_objApp || KvmasterStDbTools::GetFinanzamt(m_objApp->GetStammBase(), m_Stamm.m_WohnsitzFinanzamtNr, fa) != 0)
    return;
  fest->m_WohnsitzFinanzamtNr = m_Stamm.m_WohnsitzFinanzamtNr;
  fest->m_WohnsitzFinanzamt = fa->getNamen(0);
  fest->m_Steuernummer = m_Stamm.m_Steuernummer;
  fest->m_SteuerID = m_Stamm.m_SteuerID;
  // Releases the tax office record that the lookup returned, after its name has been copied.
  fa->Forget();
}

// Stores each parent that is set and returns 1 if at least one was written. 0 covers a missing
// application, no parent and a failed store, which is why SaveModified checks for a parent
// beforehand.
int ORMIKBBW1Document::OnStoreObject() {
  TaskDebugOut(kTraceQuelle, __LINE__, "ORMIKBBW1Document::OnStoreObject");
  if (!m_objApp) return 0;
  int stored = 0;
  bool failed = false;
  FuerJedeArt([&]<class T>() {
    T* parent = Glied<T>(*this);
    if (!parent) return;
    if (Art<T>::Store(*m_objApp, parent) != 0) {
      failed = true;
      return;
    }
    // Only a parent that has an asset item gets it recalculated.
    BerechneVermoegensposten(parent->m_setVermoegensgegenstand);
    // Reached only after a successful store; a failed one returns above and leaves the flag alone.
    SetModifiedFlag(FALSE);
    ++stored;
  });
  if (failed && stored == 0) {
    // Nothing was written: the document stays modified and the person learns it.
    AfxMessageBox("Die Feststellungserklärung konnte nicht gespeichert werden.", MB_OK | MB_ICONEXCLAMATION);
  }
  return stored > 0 ? 1 : 0;
}

BOOL ORMIKBBW1Document::SaveModified() {
  if (!IsModified()) return TRUE;
  // Comes before the store, so that what is still only in the views' fields is written too.
  AnsichtenAustauschen(this, TRUE);
  // Without a parent there is nothing to store; a failed store keeps the document open and modified.
  if (!GetParent()) return TRUE;
  return OnStoreObject() != 0 ? TRUE : FALSE;
}

void ORMIKBBW1Document::OnSeite1() { OnSeite(1); }
void ORMIKBBW1Document::OnSeite2() { OnSeite(2); }
void ORMIKBBW1Document::OnSeite(int page) { GoToPage(GetFormularKey(), page); }

BOOL ORMIKBBW1Document::GetDocInfo(CNDocInfo& info) {
  bool alt = !IstRechtAb(m_Stamm.m_Stichtag, DatumAb2007);
  info << (alt ? "Feststellung des Grundbesitzwerts BBW 1" : "Feststellungserklärung");
  info.AddPage("Seite 1");
  info.AddPage("Seite 2");
  return TRUE;
}

bool ORMIKBBW1Document::DrucktFassung() const {
  std::vector<int> version;
  ORMIKDocument::GetMatchVersion2016(version);
  return m_objApp && m_objApp->IsVersionMatch(version) < 0;
}

// Calls visit for each printable record of the case, kind by kind, until visit returns false. Page
// info and page setup both rely on it, so a change to its filters or order shifts the numbering of
// both alike.
void ORMIKBBW1Document::DruckzeilenDurchlaufen(const std::function<bool(const Druckzeile&)>& visit) {
  if (!m_objApp) return;
  bool ab2007 = IstRechtAb(m_Stamm.m_Stichtag, DatumAb2007);
  bool weiter = true;
  FuerJedeArt([&]<class T>() {
    typename Art<T>::Set* set = Art<T>::GetSet(*m_objApp);
    // `weiter` is tested here because FuerJedeArt cannot be left early: after a stop the remaining
    // kinds return at once.
    if (!weiter || !set || (Art<T>::NurAb2007 && !ab2007)) return;
    T* rec = nullptr;
    for (int rc = set->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
         rc = set->baseGet(rec, 1, MapSet::SeekRelative)) {
      // The edition is asked for every record, as the host may answer per record.
      if (DrucktFassung() && Feststellung(*rec)) weiter = visit(Druckzeile{Art<T>::Druckzeile(*rec), rec, Feststellung(*rec)});
      // Given back before the loop is left, so a stopped walk does not keep the record either.
      set->baseUnget(rec);
      if (!weiter) break;
    }
  });
}

BOOL ORMIKBBW1Document::GetDocPageInfo(CNPageInfo& info) {
  DruckzeilenDurchlaufen([&](const Druckzeile& z) {
    info << z.text;
    return true;
  });
  return TRUE;
}

// Switches to the page to be printed: finds the line m_nDruckEintrag, puts its records into the
// members, changes the page and restores the members. FALSE means that there is no such line.
BOOL ORMIKBBW1Document::PrtSetupPage(int) {
  Glieder gesichert(*this);
  int zeile = 0;
  bool gefunden = false;
  // Line k is the k-th line of the page info: the same walk with the same filters.
  DruckzeilenDurchlaufen([&](const Druckzeile& z) {
    if (zeile++ != m_nDruckEintrag) return true;
    Leeren(*this);
    FuerJedeArt([&]<class T>() {
      // The line knows its parent only by the base class; the cast succeeds for the matching kind
      // and leaves the other members null.
      if (auto* p = dynamic_cast<T*>(z.parent)) Glied<T>(*this) = p;
    });
    m_objBBW1 = z.fest;
    gefunden = true;
    return false;
  });
  if (gefunden) {
    int p = m_nDruckSeite + 1;
    char key[81];
    // Page index 0 with key "FEST" gives "FEST_1,1". The form key becomes part of the format text,
    // so it must not contain a percent sign, and the single digit holds only for pages up to 9.
    std::snprintf(key, sizeof key, (GetFormularKey().str() + "_%c,%d").c_str(), static_cast<char>('0' + p), p);
    ChangePage(key, 0);
  }
  // Runs after ChangePage, which needs the printed record in the members, and whether or not the
  // line was found, so the open form gets its own record back.
  gesichert.Zurueck(*this);
  return gefunden ? TRUE : FALSE;
}
