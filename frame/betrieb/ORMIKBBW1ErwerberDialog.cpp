/*
 * Edits one acquirer directly in its record and can fill it from a client. A client passes through
 * fixed steps: Halte keeps it, FillCBPerson copies its persons into members and its tax data into
 * the acquirer, and DisplayPerson moves the selected person into the acquirer and from there to
 * the form. Because these steps write before OK is pressed, cancelling has to revert the record.
 * The same client also decides which address items are locked.
 */
#include "frame/betrieb/ORMIKBBW1ErwerberDialog.h"

#include <cstdlib>
#include <string>

#include "frame/betrieb/ErwerberAnteil.h"
#include "frame/FinanzamtSuche.h"
#include "frame/GanzzahlBetrag.h"
#include "frame/ORMIKApp.h"
#include "kvdoc/ProjektVjExchange.h"
#include "kvclient/BOManager.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "kvmaster/FinanzamtQuery.h"
#include "kvmaster/StammBase.h"
#include "kvpick/PickDialogs.h"
#include "kvtax/MaskPictEdit.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKErwerber.h"

namespace {
constexpr UINT kMandantNr = 10180;
constexpr UINT kPerson = 10185;
constexpr UINT kZaehler = 21485;
constexpr UINT kNenner = 21490;
constexpr UINT kProzent = 19690;
constexpr UINT kFinanzamt = 10091;
constexpr UINT kSteuernummer = 10092;
// The items whose data come from a client while one is held.
constexpr UINT kAdressItems[] = {10093, 10094, 10096, 10097, 10100, 18730, 10341, 10091, 10092, 10188};

// These texts are both the lines of the list and the keys by which DisplayPerson recognises them,
// so both places must use the same constants.
const char* const kSteuerpflichtiger = "Steuerpflichtiger";
const char* const kEhegatte = "Ehegatte";
const char* const kFirma = "Firma";
}  // namespace

// Numerator and denominator share one handler because either of them locks the percentage. The
// person is applied both when a line is chosen and when the list loses the focus.
BEGIN_MESSAGE_MAP(ORMIKBBW1ErwerberDialog, ORMIKDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(10339, OnMandantSelection)
ON_COMMAND(10341, OnClickFinanzamt)
ON_EN_CHANGE(kZaehler, OnChangeBruchteil)
ON_EN_CHANGE(kNenner, OnChangeBruchteil)
ON_EN_CHANGE(kProzent, OnChangeProzent)
ON_CONTROL(CBN_SELENDOK, kPerson, OnChangePerson)
ON_CONTROL(CBN_KILLFOCUS, kPerson, OnChangePerson)
ON_MESSAGE(UserInput::WM_FIELDCHANGED, OnFieldChanged)
END_MESSAGE_MAP()

ORMIKBBW1ErwerberDialog::ORMIKBBW1ErwerberDialog(ORMIKErwerber* erwerber, const char* layout, CWnd* parent)
    : ORMIKDialog(layout, parent), m_pErwerber(erwerber), m_SteuerNrMaske(kSteuerNrStandardMaske) {
  // Client number 0 stands for no client. The lookup happens here because OnInitDialog already
  // fills the person list from the held client; one that is not found leaves the dialog without a
  // client.
  if (!m_pErwerber || m_pErwerber->m_MandantenNummer == 0 || !m_objApp) return;
  Halte(m_objApp->GetStammBase() ? m_objApp->GetStammBase()->FindMandant(m_pErwerber->m_MandantenNummer) : nullptr);
}

ORMIKBBW1ErwerberDialog::~ORMIKBBW1ErwerberDialog() { Halte(nullptr); }

// The client's record belongs to the master data; the dialog only holds it while it offers its persons.
void ORMIKBBW1ErwerberDialog::Halte(Mandant* mandant) { m_pMandant = mandant; }

BOOL ORMIKBBW1ErwerberDialog::OnInitDialog() {
  // Done before the base class initializes the form. An acquirer with 25 percent and 1 / 4 keeps
  // the 25 and gets 0 / 0. If both forms stayed filled, the two calls at the end would each lock
  // the other's fields.
  if (m_pErwerber) {
    // The share is one of its two forms: a percentage with at most two decimals, else the fraction.
    if (AnteilAlsProzent(*m_pErwerber)) {
      m_pErwerber->m_AnteilZaehler = 0;
      m_pErwerber->m_AnteilNenner = 0;
    } else {
      m_pErwerber->m_AnteilProzent = 0;
    }
  }
  ORMIKDialog::OnInitDialog();
  FillCBPerson();
  // Without a client the list is empty, and WaehlePerson would reset the stored person line to 0.
  if (m_pMandant) WaehlePerson();
  EnableAdressDaten();
  SendMessage(DM_SETDEFID, IDOK, 0);
  SetWindowText("Allgemeine Angaben zur Person");
  // Both locks are worked out once from the loaded values, just as after an edit.
  OnChangeBruchteil();
  OnChangeProzent();
  return TRUE;
}

void ORMIKBBW1ErwerberDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKErwerber* e = m_pErwerber;
  if (!e) return;
  _TDX_Integer(pDX, kMandantNr, e->m_MandantenNummer);
  TDX_Anteil(pDX, kZaehler, kNenner, e->m_AnteilZaehler, e->m_AnteilNenner);
  _TDX_Prozent(pDX, kProzent, e->m_AnteilProzent);
  _TDX_Mark(pDX, 19693, e->m_Kennzeichen, uint16_t{1});
  _TDX_Text(pDX, 10093, e->m_Name);
  _TDX_Text(pDX, 10094, e->m_Vorname);
  _TDX_Text(pDX, 10096, e->m_Strasse);
  _TDX_Text(pDX, 10097, e->m_Plz);
  _TDX_Text(pDX, 10100, e->m_Ort);
  _TDX_Text(pDX, 20915, e->m_Zusatzangabe);
  _TDX_Text(pDX, kFinanzamt, e->m_Finanzamt);
  // The mask follows the tax office: it starts as the standard mask and changes in SetzeFinanzamt.
  TDX_Steuernummer(pDX, kSteuernummer, e->m_Steuernummer, m_SteuerNrMaske);
  _TDX_Text(pDX, 10188, e->m_SteuerID);
  _TDX_Datum(pDX, 18730, e->m_Geburtsdatum);
  CComboBox persons = GetComboBox(kPerson);
  // The person is kept as an index into the list. On display a stored index that the list offers
  // is selected. Otherwise, and when saving, the current selection goes into the acquirer, and
  // with nothing selected the stored index stays.
  if (!pDX->m_bSaveAndValidate && e->m_Person >= 0 && e->m_Person < persons.GetCount()) persons.SetCurSel(e->m_Person);
  else if (persons.GetCurSel() >= 0) e->m_Person = persons.GetCurSel();
}

void ORMIKBBW1ErwerberDialog::OnOK() {
  ORMIKDialog::OnOK();
  // A refused entry keeps the dialog open and writes nothing.
  if (HasEnded() && m_pErwerber) m_pErwerber->Store(0, 0);
}

void ORMIKBBW1ErwerberDialog::OnCancel() {
  // Needed because choosing a client, person or tax office has already changed the acquirer.
  if (m_pErwerber) m_pErwerber->Revert();
  ORMIKDialog::OnCancel();
}

// Fraction and percentage exclude each other. A 1 in the numerator locks the percentage, which is
// free again once numerator and denominator are both empty.
void ORMIKBBW1ErwerberDialog::OnChangeBruchteil() {
  bool leer = GetXItemText(kZaehler).IsEmpty() && GetXItemText(kNenner).IsEmpty();
  EnableFormItem(kProzent, leer ? TRUE : FALSE);
}

// The counterpart of OnChangeBruchteil: a percentage locks both parts of the fraction.
void ORMIKBBW1ErwerberDialog::OnChangeProzent() {
  BOOL leer = GetXItemText(kProzent).IsEmpty() ? TRUE : FALSE;
  EnableFormItem(kZaehler, leer);
  EnableFormItem(kNenner, leer);
}

// Lists the persons of the held client and copies their data into members for DisplayPerson. It
// also writes the client's tax number and tax office into the acquirer. Without a client it
// returns 1 and leaves the list empty.
int ORMIKBBW1ErwerberDialog::FillCBPerson() {
  CComboBox persons = GetComboBox(kPerson);
  persons.ResetContent();
  if (!m_pMandant) return 1;
  const Mandant& m = *m_pMandant;
  // Kinds 0 and 2 offer the taxpayer and perhaps a spouse; every other kind offers the firm alone.
  if (m.m_Art != 0 && m.m_Art != 2) {
    persons.AddString(kFirma);
    m_FirmaName1 = m.m_Firma.m_Name;
    m_FirmaName2 = m.m_Firma.m_Vorname;
    m_FirmaStrasse = m.m_Firma.m_Anschrift.m_Strasse;
    m_FirmaPlz = m.m_Firma.m_Anschrift.m_Plz;
    m_FirmaOrt = m.m_Firma.m_Anschrift.m_Ort;
  } else {
    const Person& p = m.m_Steuerpflichtiger;
    m_StpflGeburtsdatum = p.m_Geburtsdatum;
    m_StpflName = p.m_Name;
    m_StpflVorname = p.m_Vorname;
    persons.AddString(kSteuerpflichtiger);
    m_StpflStrasse = p.m_Anschrift.m_Strasse;
    m_StpflPlz = p.m_Anschrift.m_Plz;
    m_StpflOrt = p.m_Anschrift.m_Ort;
    const Person& g = m.m_Ehegatte;
    // One filled name is enough for a spouse line. Without it the spouse members may still hold an
    // earlier client's data, but DisplayPerson does not reach them, as it goes by the lines in the
    // list.
    if (!g.m_Name.IsEmpty() || !g.m_Vorname.IsEmpty()) {
      m_EhegatteGeburtsdatum = g.m_Geburtsdatum;
      m_EhegatteName = g.m_Name;
      m_EhegatteVorname = g.m_Vorname;
      // A spouse without an address of her own has none to give.
      m_EhegatteStrasse = g.m_bHatAnschrift ? g.m_Anschrift.m_Strasse : PtString();
      m_EhegattePlz = g.m_bHatAnschrift ? g.m_Anschrift.m_Plz : PtString();
      m_EhegatteOrt = g.m_bHatAnschrift ? g.m_Anschrift.m_Ort : PtString();
      persons.AddString(kEhegatte);
    }
  }
  if (!m_pErwerber) return 0;
  m_pErwerber->m_Steuernummer = m.m_Steuernummer;
  Finanzamt* fa = nullptr;
  StammBase* stamm = m_objApp ? m_objApp->GetStammBase() : nullptr;
  // A result other than 0 means no office was found. Name and number are then emptied, so that the
  // office of an earlier client does not remain.
  if (KvmasterStDbTools::GetFinanzamt(stamm, m.m_FinanzamtsNummer, fa) != 0) {
    m_pErwerber->m_Finanzamt = "";
    m_pErwerber->m_FinanzamtsNummer = "";
    return 0;
  }
  SetzeFinanzamt(fa);
  fa->Forget();
  return 0;
}

// Copies name and number of the office into the acquirer and switches the tax number to its
// format. The mask is kept for later exchanges and also applied to the field at once. The caller
// keeps its hold on the office and releases it afterwards.
void ORMIKBBW1ErwerberDialog::SetzeFinanzamt(Finanzamt* fa) {
  if (!fa || !m_pErwerber) return;
  m_pErwerber->m_Finanzamt = fa->getNamen(0);
  m_pErwerber->m_FinanzamtsNummer = fa->m_FinanzamtsNummer;
  m_SteuerNrMaske = GetSteuerNrFormat(fa);
  MaskPictEdit(this, kSteuernummer, m_SteuerNrMaske);
}

int ORMIKBBW1ErwerberDialog::DisplayPerson() {
  CComboBox persons = GetComboBox(kPerson);
  int sel = persons.GetCurSel();
  if (sel < 0 || !m_pErwerber) return 0;
  ORMIKErwerber& e = *m_pErwerber;
  std::unique_ptr<TMandant> client;
  if (m_pMandant) client = std::make_unique<TMandant>(*m_pMandant);
  CString line = persons.GetText(sel);
  if (line == kSteuerpflichtiger) {
    e.m_Name = m_StpflName;
    e.m_Vorname = m_StpflVorname;
    e.m_Strasse = m_StpflStrasse;
    e.m_Plz = m_StpflPlz;
    e.m_Ort = m_StpflOrt;
    e.m_Geburtsdatum = m_StpflGeburtsdatum;
    if (client) e.m_SteuerID = client->GetSteuerID();
  } else if (line == kEhegatte) {
    // A spouse's data are laid over what the acquirer holds. An empty name, street or birth date
    // keeps the present value, while the first name is taken even when empty. Postcode and town
    // move as a pair as soon as one is filled, so that two places are not mixed.
    if (!m_EhegatteName.IsEmpty()) e.m_Name = m_EhegatteName;
    e.m_Vorname = m_EhegatteVorname;
    if (!m_EhegatteStrasse.IsEmpty()) e.m_Strasse = m_EhegatteStrasse;
    if (!m_EhegattePlz.IsEmpty() || !m_EhegatteOrt.IsEmpty()) {
      e.m_Plz = m_EhegattePlz;
      e.m_Ort = m_EhegatteOrt;
    }
    if (!m_EhegatteGeburtsdatum.IsEmpty()) e.m_Geburtsdatum = m_EhegatteGeburtsdatum;
    if (client) e.m_SteuerID = client->GetSteuerIDEhePartner();
  } else if (line == kFirma) {
    e.m_Name = m_FirmaName1;
    e.m_Vorname = m_FirmaName2;
    e.m_Strasse = m_FirmaStrasse;
    e.m_Plz = m_FirmaPlz;
    e.m_Ort = m_FirmaOrt;
    // A firm brings no birth date and no tax ID here, so those of a person chosen before are
    // cleared.
    e.m_Geburtsdatum = PtDate();
    e.m_SteuerID = "";
  }
  // Set before UpdateData, because DoDataExchange selects the list line from this index.
  e.m_Person = sel;
  UpdateData(FALSE);
  EnableAdressDaten();
  return 0;
}

void ORMIKBBW1ErwerberDialog::OnChangePerson() { DisplayPerson(); }

// Refilling the list drops its selection, so a line must be selected again before DisplayPerson
// can read one.
int ORMIKBBW1ErwerberDialog::DisplayMandant() {
  FillCBPerson();
  WaehlePerson();
  return 0;
}

// The stored person line, the first when the client offers no such line.
void ORMIKBBW1ErwerberDialog::WaehlePerson() {
  if (!m_pErwerber) return;
  CComboBox persons = GetComboBox(kPerson);
  if (m_pErwerber->m_Person < 0 || m_pErwerber->m_Person >= persons.GetCount()) m_pErwerber->m_Person = 0;
  persons.SetCurSel(m_pErwerber->m_Person);
}

// Locks the address items only while the form shows the number of the held client. With client 12
// held, typing 13 or something unreadable frees them.
int ORMIKBBW1ErwerberDialog::EnableAdressDaten() {
  long long nummer = 0;
  bool frei = !m_pMandant || !ParseGanzzahl(GetXItemText(kMandantNr), 0, 2147483647, nummer) ||
              nummer != m_pMandant->m_Nummer;
  for (UINT id : kAdressItems) EnableFormItem(id, frei ? TRUE : FALSE);
  return 0;
}

LRESULT ORMIKBBW1ErwerberDialog::OnFieldChanged(WPARAM id, LPARAM) {
  if (id == kFinanzamt) OnValidateFANr();
  else if (id == kMandantNr) OnValidateMandNr();
  return 0;
}

// Handles a client number typed by hand. Unreadable text changes nothing, 0 lets the client go,
// and another number is looked up and its client taken over.
void ORMIKBBW1ErwerberDialog::OnValidateMandNr() {
  long long nummer = 0;
  if (!ParseGanzzahl(GetXItemText(kMandantNr), 0, 2147483647, nummer)) return;
  // The number of the held client ends here, so the acquirer is not filled from it a second time.
  if (nummer != 0 && m_pMandant && nummer == m_pMandant->m_Nummer) return;
  if (nummer != 0) {
    // The former client is let go before the lookup, so an unknown number leaves none held while
    // the selection opens.
    Halte(nullptr);
    StammBase* stamm = m_objApp ? m_objApp->GetStammBase() : nullptr;
    Mandant* m = stamm ? stamm->FindMandant(static_cast<long>(nummer)) : nullptr;
    if (!m) {
      AfxMessageBox("Einen Mandanten mit dieser Nummer gibt es nicht.", MB_ICONHAND);
      OnMandantSelection();
      return;
    }
    Halte(m);
    // Must precede DisplayPerson, whose UpdateData would otherwise put the old number back into
    // the form.
    if (m_pErwerber) m_pErwerber->m_MandantenNummer = static_cast<int32_t>(m->m_Nummer);
    DisplayMandant();
    DisplayPerson();
    return;
  }
  // Only number 0 gets this far. The data copied from the client stay in the acquirer; the list is
  // emptied, and the address items become free because Halte(nullptr) runs before
  // EnableAdressDaten.
  if (!m_pMandant) return;
  GetComboBox(kPerson).ResetContent();
  SetItemFocus(10093);
  Halte(nullptr);
  EnableAdressDaten();
}

// Lets the person pick a client and takes it over. If none is picked, the focus returns to the
// number and the acquirer stays as it was.
void ORMIKBBW1ErwerberDialog::OnMandantSelection() {
  long nummer = 0;
  StammBase* stamm = m_objApp ? m_objApp->GetStammBase() : nullptr;
  Mandant* m = nullptr;
  if (StarteMandantenAuswahl(this, stamm, nummer) == 0 && stamm) m = stamm->FindMandant(nummer);
  if (!m || !m_pErwerber) {
    SetItemFocus(kMandantNr);
    return;
  }
  Halte(m);
  m_pErwerber->m_MandantenNummer = static_cast<int32_t>(m->m_Nummer);
  // A picked client starts with its first line, whereas DisplayMandant keeps the stored line if
  // the list offers it.
  m_pErwerber->m_Person = 0;
  SetXItemText(kMandantNr, std::to_string(m->m_Nummer).c_str());
  FillCBPerson();
  GetComboBox(kPerson).SetCurSel(m_pErwerber->m_Person);
  DisplayPerson();
}

void ORMIKBBW1ErwerberDialog::OnValidateFANr() {
  PtString text(GetXItemText(kFinanzamt));
  if (text.IsEmpty() || !m_pErwerber) return;
  Finanzamt* fa = nullptr;
  // Here 0 means that nothing was found, and the selection opens instead. GetFinanzamt and
  // StarteFAmtAuswahl, by contrast, report success with 0.
  if (SucheFinanzamt(m_objApp ? m_objApp->GetStammBase() : nullptr, fa, text) == 0 || !fa) {
    OnClickFinanzamt();
    return;
  }
  SetzeFinanzamt(fa);
  // SetzeFinanzamt does not touch this field, so the typed text is replaced here by the name of
  // the office found.
  SetXItemText(kFinanzamt, CString(m_pErwerber->m_Finanzamt.str()));
  fa->Forget();
}

void ORMIKBBW1ErwerberDialog::OnClickFinanzamt() {
  Finanzamt* fa = nullptr;
  // A cancelled selection leaves before anything is changed. Past this line an office is held, and
  // it is released at the end, after its data have been copied.
  if (!m_pErwerber || StarteFAmtAuswahl(this, m_objApp ? m_objApp->GetStammBase() : nullptr, fa, 0) != 0 || !fa) return;
  SetzeFinanzamt(fa);
  SetXItemText(kFinanzamt, CString(m_pErwerber->m_Finanzamt.str()));
  SetXItemText(kSteuernummer, CString(m_pErwerber->m_Steuernummer.str()));
  fa->Forget();
}
