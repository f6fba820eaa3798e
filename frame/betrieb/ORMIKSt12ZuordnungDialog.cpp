#include "frame/betrieb/ORMIKSt12ZuordnungDialog.h"

#include "frame/betrieb/St12Zuordnungsart.h"
#include "frame/GeaenderterSatz.h"
#include "frame/betrieb/ZuordnungAbbruch.h"
#include "kvform32/CNDocument.h"
#include "mfc/UserAgent.h"
#include "kvfieldmap/MapSet.h"

namespace {
constexpr UINT kListe = 20010;
constexpr UINT kZuordnen = 11201;
constexpr UINT kTrennen = 11202;
}  // namespace

IMPLEMENT_DYNAMIC(ORMIKSt12ZuordnungDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKSt12ZuordnungDialog, ORMIKDialog)
ON_COMMAND(kZuordnen, OnConnect)
ON_COMMAND(kTrennen, OnDisconnect)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

ORMIKSt12ZuordnungDialog::ORMIKSt12ZuordnungDialog(const St12Zuordnungsart& art, FormularDimensionMapBase* owner,
                                                   FormularDimensionMapBase* halter, MapSet* set, CWnd* parent,
                                                   const char* layout)
    : ORMIKDialog(layout, parent), m_pEigner(owner), m_pSatz(set), m_art(art), m_pHalter(halter) {}

ORMIKSt12ZuordnungDialog::~ORMIKSt12ZuordnungDialog() = default;

BOOL ORMIKSt12ZuordnungDialog::OnInitDialog() {
  if (!m_pEigner || !m_pSatz) {
    EndDialog(3);
    return FALSE;
  }
  BOOL result = ORMIKDialog::OnInitDialog();
  InitListbox();
  if (GetListBox(kListe).GetCurSel() < 0) EnableFormItem(kTrennen, FALSE);
  SetWindowText(m_art.titel);
  return result;
}

void ORMIKSt12ZuordnungDialog::InitListbox() {
  CListBox list = GetListBox(kListe);
  list.ResetContent();
  FormularDimensionMapBase* element = nullptr;
  for (int rc = m_pSatz->baseGet(element, 0, MapSet::SeekFromStart); rc == 0 && element;
       rc = m_pSatz->baseGet(element, 1, MapSet::SeekRelative)) {
    list.AddString(m_art.eintrag(*element));
    m_pSatz->baseUnget(element);
  }
  if (list.GetCount() > 0) list.SetCurSel(list.GetCount() - 1);
  if (m_art.trennenNachFuellen) EnableFormItem(kTrennen, list.GetCurSel() >= 0);
}

void ORMIKSt12ZuordnungDialog::OnConnect() {
  if (!m_objApp) return;
  FormularDimensionMapBase* gewaehlt = nullptr;
  if (m_art.auswahl(this, *m_objApp, *m_pEigner, gewaehlt) != IDOK) return;
  const int schon = gewaehlt ? m_pSatz->IndexOf(gewaehlt) : -1;
  if (!gewaehlt || schon >= 0) {
    // Nothing chosen, or a record the owner already holds: nothing is linked twice; the held one is shown.
    if (m_art.fuellenOhneWahl) {
      InitListbox();
      if (schon >= 0) GetListBox(kListe).SetCurSel(schon);
    }
    return;
  }
  CString ersteZeile, anlage;
  if (m_art.zyklus && m_art.zyklus(*m_pEigner, *gewaehlt, ersteZeile, anlage)) {
    ZeigeZuordnungAbbruch(this, ersteZeile, anlage, m_art.art);
    return;
  }
  Verbinde(*gewaehlt);
  InitListbox();
}

void ORMIKSt12ZuordnungDialog::Verbinde(FormularDimensionMapBase& gewaehlt) {
  VorVerbinden(gewaehlt);
  if (m_art.flag) *m_art.flag(gewaehlt) = 1;
  m_art.verbunden(*m_objApp, gewaehlt);
  m_pSatz->Append(&gewaehlt);
  m_bGeaendert = true;
  Speichere(gewaehlt);
}

void ORMIKSt12ZuordnungDialog::OnDisconnect() {
  CListBox list = GetListBox(kListe);
  int sel = list.GetCurSel();
  if (sel < 0) return;
  if (AfxMessageBox("Wollen sie die Verbindung wirklich trennen?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // A link that cannot be fetched stays, with its line.
  FormularDimensionMapBase* element = nullptr;
  if (m_pSatz->baseGet(element, sel, MapSet::SeekFromStart) != 0 || !element) return;
  list.DeleteString(sel);
  const int rest = list.GetCount();
  list.SetCurSel(m_art.gleichePositionNachTrennen ? (sel < rest ? sel : rest - 1) : sel - 1);
  Trenne(*element, sel);
  if (list.GetCount() == 0) EnableFormItem(kTrennen, FALSE);
}

// The flag is written and the records stored while the element is still fetched; it is given back last.
void ORMIKSt12ZuordnungDialog::Trenne(FormularDimensionMapBase& element, int position) {
  if (m_art.flag && m_art.flagVorTrennmeldung) *m_art.flag(element) = 0;
  if (m_objApp) m_art.getrennt(*m_objApp, element);
  // By its position: a fetch by the provider meanwhile must not move what is removed.
  m_pSatz->RemoveAt(position);
  if (m_art.loesen) m_art.loesen(element);
  if (m_art.flag && !m_art.flagVorTrennmeldung) *m_art.flag(element) = 0;
  m_bGeaendert = true;
  Speichere(element);
  m_pSatz->baseUnget(&element);
}

// The changed set is stored with the record that holds it; a holder of its own is stored with the owner, whose
// reference to it may be new.
void ORMIKSt12ZuordnungDialog::Speichere(FormularDimensionMapBase& element) {
  FormularDimensionMapBase* halter = m_pHalter ? m_pHalter : m_pEigner;
  if (GeaenderteVerbindungSpeichern(GetDocument(), halter, &element) == 0 && halter != m_pEigner)
    GeaendertenSatzSpeichern(GetDocument(), m_pEigner);
}

void ORMIKSt12ZuordnungDialog::OnOK() { ORMIKDialog::OnOK(); }

void ORMIKSt12ZuordnungDialog::OnCancel() { ORMIKDialog::OnCancel(); }
