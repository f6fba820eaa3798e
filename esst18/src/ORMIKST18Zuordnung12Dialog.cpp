/*
 * Shows whether an Anteilsbewertung record is tied to a Betriebsvermögen record, and makes or cuts
 * that tie. The state lives in m_objBetriebsvermoegen of the record, which decides the enabled
 * button, the text and the warning on closing. Connecting and disconnecting change both records,
 * tell the application, store through Speichere and close by way of OnOK. A change is therefore
 * stored at once and does not wait for the OK button.
 */
#include "esst18/src/ORMIKST18Zuordnung12Dialog.h"

#include "frame/GeaenderterSatz.h"
#include "frame/ORMIKApp.h"
#include "frame/betrieb/ZuordnungAbbruch.h"
#include "frame/Zuordnungsauswahl.h"
#include "kvform32/CNDocument.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWinThread.h"
#include "mfc/UserAgent.h"
#include "records/Anteilscodes.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"

namespace {
constexpr UINT kText = 10156;
constexpr UINT kZuordnen = 11201;
constexpr UINT kTrennen = 11202;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKST18Zuordnung12Dialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKST18Zuordnung12Dialog, ORMIKDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kZuordnen, OnConnect)
ON_COMMAND(kTrennen, OnDisconnect)
END_MESSAGE_MAP()

ORMIKST18Zuordnung12Dialog::ORMIKST18Zuordnung12Dialog() : ORMIKST18Zuordnung12Dialog(nullptr, nullptr) {}

ORMIKST18Zuordnung12Dialog::ORMIKST18Zuordnung12Dialog(ORMIKSt18* record, CWnd* parent)
    : ORMIKDialog("*ERB18Z12.RRC", parent), m_objSt18(record) {}

ORMIKST18Zuordnung12Dialog::~ORMIKST18Zuordnung12Dialog() = default;

BOOL ORMIKST18Zuordnung12Dialog::OnInitDialog() {
  // Without a record there is nothing to show, so the dialog ends before the base class sets it
  // up, with 3, which is neither IDOK nor IDCANCEL.
  if (!m_objSt18) {
    EndDialog(3);
    return FALSE;
  }
  BOOL result = ORMIKDialog::OnInitDialog();
  bool verbunden = m_objSt18->m_objBetriebsvermoegen.Holds();
  // Just one of the two buttons is open: a record can hold one link, and it must be cut before
  // another is made.
  EnableFormItem(kZuordnen, !verbunden);
  EnableFormItem(kTrennen, verbunden);
  SetWindowText("Verbindung einer Anlage Betriebsvermögen");
  return result;
}

void ORMIKST18Zuordnung12Dialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  if (pDX->m_bSaveAndValidate || !m_objSt18) return;
  CString text = "Dieser Anlage Anteilsbewertung ist ";
  ORMIKSt12* st12 = nullptr;
  // baseGet answers 0 on success, and the fetched element has to be given back; its name is copied
  // into the text before that.
  if (m_objSt18->m_objBetriebsvermoegen.baseGet(st12, 0, MapSet::SeekFromStart) == 0 && st12) {
    text += CString("das Betriebsvermögen ") + st12->m_Bezeichnung.c_str();
    m_objSt18->m_objBetriebsvermoegen.baseUnget(st12);
  } else {
    text += "kein Betriebsvermögen";
  }
  SetFormItemText(kText, text + " zugeordnet!");
}

void ORMIKST18Zuordnung12Dialog::OnConnect() {
  if (!m_objApp || m_objSt18->m_objBetriebsvermoegen.Holds()) return;
  ORMIKSt12* st12 = nullptr;
  // Leaving the selection without OK keeps this dialog open; OK with no record chosen changes
  // nothing but still closes it.
  if (Zuordnungsauswahl::St12(AfxGetMainWnd(), m_objApp->GetSt12Set(), nullptr, st12) != IDOK) return;
  // A record in which this one is already found is refused, as the two would otherwise each draw
  // on the other.
  if (st12 && st12->SearchFor(nullptr, m_objSt18) != 0) {
    CString ersteZeile = CString("Die Anlage Anteilsbewertung '") + m_objSt18->m_Bezeichnung.c_str() + "'";
    ZeigeZuordnungAbbruch(this, ersteZeile, st12->m_Bezeichnung, "Anteile an Kapitalgesellschaften");
  } else if (st12) {
    st12->m_ZugeordnetAnteilsbewertung = 1;
    m_objApp->ConnectSt12(st12);
    m_objSt18->m_objBetriebsvermoegen.Set(st12);
    // The master data of the linked record replace the record's own; OnDisconnect does not bring
    // the old entries back.
    m_objSt18->m_Bezeichnung = st12->m_Bezeichnung;
    m_objSt18->m_Strasse = st12->m_Strasse;
    m_objSt18->m_Plz = st12->m_Plz;
    m_objSt18->m_Ort = st12->m_Ort;
    m_objSt18->m_Steuernummer = st12->m_Steuernummer;
    m_objSt18->m_Finanzamt = st12->m_Finanzamt;
    m_objSt18->m_Zusatzangabe = st12->m_Zusatzangabe;
    m_bGeaendert = true;
    Speichere(st12);
  }
  OnOK();
}

// The flag is cleared and both records stored while the element is still fetched; it is given back last.
void ORMIKST18Zuordnung12Dialog::OnDisconnect() {
  ORMIKSt12* st12 = nullptr;
  // The element is fetched only after Yes, so No leaves nothing to give back.
  if (AfxMessageBox("Wollen sie die Verbindung wirklich trennen?", MB_YESNO | MB_ICONQUESTION) == IDYES &&
      m_objSt18->m_objBetriebsvermoegen.baseGet(st12, 0, MapSet::SeekFromStart) == 0 && st12) {
    st12->m_ZugeordnetAnteilsbewertung = 0;
    if (m_objApp) m_objApp->DisconnectSt12(st12);
    m_objSt18->m_objBetriebsvermoegen.Clear();
    m_bGeaendert = true;
    Speichere(st12);
    m_objSt18->m_objBetriebsvermoegen.baseUnget(st12);
  }
  OnOK();
}

void ORMIKST18Zuordnung12Dialog::Speichere(FormularDimensionMapBase* st12) {
  GeaenderteVerbindungSpeichern(GetDocument(), m_objSt18, st12);
}

void ORMIKST18Zuordnung12Dialog::OnOK() {
  // Only a warning: the dialog closes and the link stays, whatever the method.
  if (m_objSt18 && m_objSt18->m_objBetriebsvermoegen.Holds() &&
      m_objSt18->m_ArtDerErmittlung != ArtDerErmittlung::Schaetzung)
    AfxMessageBox(
        "Sie haben ein Betriebsvermögen zugeordnet,\nobwohl für diese Anteilsbewertung nicht\n"
        "das Stuttgarter Verfahren gewählt wurde.",
        MB_OK | MB_ICONEXCLAMATION);
  ORMIKDialog::OnOK();
}

void ORMIKST18Zuordnung12Dialog::OnCancel() { ORMIKDialog::OnCancel(); }
