/*
 * Runs the master data dialog on a record that the open views may be editing too. At opening the
 * views write their pages into the record, which is then loaded into the dialog; after an accepted
 * OK the record is recalculated and the views load it again. The chosen Bundesland goes into the
 * record at once, because the list of Regierungsbezirke is built from it, and DoModal takes it
 * back unless the run ends with OK. Without a document the dialog works on the record alone and
 * the steps for views and recalculation drop out.
 */
#include "esbbw202009/src/ORMIKBBW202009StammDialog.h"

#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "frame/AnsichtenAustauschen.h"
#include "frame/GanzzahlBetrag.h"
#include "frame/ORMIKApp.h"
#include "kvdoc/TDX.h"
#include "kvutil/Bundeslaender.h"
#include "mfc/Messages.h"
#include "records/ORMIKBBW202009.h"
#include "records/recht/Regierungsbezirke.h"

IMPLEMENT_DYNCREATE(ORMIKBBW202009StammDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKBBW202009StammDialog, ORMIKDialog)
ON_COMMAND(IDOK, OnOK)
ON_CONTROL(CBN_SELENDOK, 15394, OnBundeslandChanged)
ON_CONTROL(CBN_KILLFOCUS, 15394, OnBundeslandChanged)
END_MESSAGE_MAP()

namespace {
constexpr UINT kBundesland = 15394;
constexpr UINT kRegierungsbezirk = 15395;
// The valuation marks and the code each gives m_Bewertungsverfahren.
constexpr UINT kVerfahren[] = {15390, 15391, 15392, 15393};
// The codes are single bits, in the order of kVerfahren. Code 4 is bit 2, so loading ticks 15392,
// and saving with 15392 ticked gives 4 again.
constexpr uint32_t kVerfahrenCode[] = {1, 2, 4, 8};
}  // namespace

ORMIKBBW202009StammDialog::ORMIKBBW202009StammDialog() = default;

ORMIKBBW202009StammDialog::ORMIKBBW202009StammDialog(ORMIKBBW202009* record, CWnd* parent)
    : ORMIKDialog(kLayout, parent), m_objBBW202009(record) {}

ORMIKBBW202009StammDialog::ORMIKBBW202009StammDialog(ORMIKBBW202009Document* document, CWnd* parent)
    : ORMIKDialog(kLayout, parent), m_objBBW202009(document ? document->GetORMIKBBW202009() : nullptr) {
  SetDocument(document);
}

ORMIKBBW202009StammDialog::~ORMIKBBW202009StammDialog() = default;

ORMIKBBW202009Document* ORMIKBBW202009StammDialog::GetBBW202009Document() const {
  return dynamic_cast<ORMIKBBW202009Document*>(GetDocument());
}

int ORMIKBBW202009StammDialog::UpdateDocViews(int save) { return AnsichtenAustauschen(GetBBW202009Document(), save); }

INT_PTR ORMIKBBW202009StammDialog::DoModal() {
  const int bundesland = m_objBBW202009 ? m_objBBW202009->m_Bundesland : 0;
  const INT_PTR result = ORMIKDialog::DoModal();
  // Only the Bundesland needs restoring, since OnBundeslandChanged writes it outside the exchange.
  if (result != IDOK && m_objBBW202009) m_objBBW202009->m_Bundesland = bundesland;
  return result;
}

void ORMIKBBW202009StammDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  if (!pDX || !m_objBBW202009) return;
  ORMIKBBW202009& r = *m_objBBW202009;
  const bool laden = !pDX->m_bSaveAndValidate;
  if (laden) {
    for (int i = 0; i < 4; ++i) SetXItemMark(kVerfahren[i], (r.m_Bewertungsverfahren >> i) & 1);
    SetXItemMark(20820, r.m_Stammauswahl & 1);
    SetXItemMark(20822, (r.m_Stammauswahl >> 1) & 1);
    CComboBox laender = GetComboBox(kBundesland);
    // The exchange can run again while the dialog is open, so the list is filled only when empty.
    // The blank entry takes position 0, which makes the list position equal to the number of the
    // Land. The filling must precede the combo box exchange below, which needs entries to select
    // from.
    if (laender.IsValid() && laender.GetCount() == 0) {
      laender.AddString(" ");
      for (int i = 1; i <= Bundeslaender::Anzahl; ++i) laender.AddString(Bundeslaender::GetName(i));
    }
  }
  TDX_Anteil(pDX, 21485, 21490, r.m_AnteilZaehler, r.m_AnteilNenner);
  _TDX_ComboBox(pDX, kBundesland, r.m_Bundesland);
  _TDX_ComboBox(pDX, kRegierungsbezirk, r.m_Regierungsbezirk);
  _TDX_BetragNullMap(pDX, 22235, r.m_GrundbesitzwertManuell, r);
  _TDX_BetragNullMap(pDX, 16260, r.m_BeguenstigterWert, r);
  _TDX_Betrag(pDX, 19627, r.m_Einheitswert);
  if (laden) return;
  // No mark leaves 0, and with several the last in the table wins. m_Stammauswahl differs: without
  // a mark it keeps its former value.
  r.m_Bewertungsverfahren = 0;
  for (int i = 0; i < 4; ++i)
    if (GetXItemMark(kVerfahren[i])) r.m_Bewertungsverfahren = kVerfahrenCode[i];
  if (GetXItemMark(20820)) r.m_Stammauswahl = 1;
  if (GetXItemMark(20822)) r.m_Stammauswahl = 2;
}

BOOL ORMIKBBW202009StammDialog::OnInitDialog() {
  // The views go first, so that the dialog loads what was typed on the form and not an older state
  // of the record.
  UpdateDocViews(1);
  ORMIKBBW202009Document* doc = GetBBW202009Document();
  if (m_objBBW202009 && doc && doc->m_Stamm.m_Stichtag > PtDate(2001, 12, 31) && doc->IsModified())
    m_objBBW202009->Berechnen(doc->m_Stamm.m_Stichtag);
  // The layout name must be set before the base class initialises the dialog with it.
  if (m_objApp && m_objApp->IsVersionMatchLafo12() >= 0) SetLayoutName(kLayout12);
  const BOOL result = ORMIKDialog::OnInitDialog();
  SetWindowText("Auswahl des Grundbesitzes");
  FillAndEnableBundeslandUndRegierungsbezirk();
  // A stored position outside the Land's list selects nothing but the first entry.
  if (m_objBBW202009 && Regierungsbezirk(m_objBBW202009->m_Bundesland, m_objBBW202009->m_Regierungsbezirk))
    GetComboBox(kRegierungsbezirk).SetCurSel(m_objBBW202009->m_Regierungsbezirk);
  return result;
}

void ORMIKBBW202009StammDialog::FillAndEnableBundeslandUndRegierungsbezirk() {
  CComboBox bezirke = GetComboBox(kRegierungsbezirk);
  if (!bezirke.IsValid() || !m_objBBW202009) return;
  bezirke.ResetContent();
  std::span<const char* const> liste = RegierungsbezirkeDesLandes(m_objBBW202009->m_Bundesland);
  // A Land without Regierungsbezirke gets one blank entry, so that selecting position 0 below
  // still finds something.
  if (liste.empty()) bezirke.AddString(" ");
  for (const char* name : liste) bezirke.AddString(name);
  bezirke.SetCurSel(0);
}

void ORMIKBBW202009StammDialog::OnBundeslandChanged() {
  CComboBox laender = GetComboBox(kBundesland);
  if (!laender.IsValid() || !m_objBBW202009) return;
  // With no selection GetCurSel is negative, and the record keeps its Land.
  if (laender.GetCurSel() >= 0) m_objBBW202009->m_Bundesland = laender.GetCurSel();
  FillAndEnableBundeslandUndRegierungsbezirk();
}

void ORMIKBBW202009StammDialog::OnOK() {
  ORMIKDialog::OnOK();
  // A refused entry keeps the dialog open; nothing may be recalculated or reloaded then.
  // Afterwards the order counts: the views load results, so the calculation comes before
  // UpdateDocViews(0).
  if (!HasEnded()) return;
  if (ORMIKBBW202009Document* doc = GetBBW202009Document()) {
    if (m_objBBW202009) m_objBBW202009->Berechnen(doc->m_Stamm.m_Stichtag);
    doc->UserModified(1);
  }
  UpdateDocViews(0);
}
