/*
 * Lets the user choose the kind of Bebauung, a Sonderfall, the share and two amounts, and writes
 * them straight into the ORMIKBBW20 record. On opening, the views are exchanged first and the
 * record is recalculated if need be, so that the items show current values. OK stores the items,
 * recalculates, marks the document as modified and exchanges with the views again. Without a
 * document the dialog still edits the record but skips that follow-up work.
 */
#include "esbbw20/src/ORMIKBBW20AuswahlLaFoDialog.h"

#include <iterator>

#include "esbbw20/src/ORMIKBBW20Document.h"
#include "frame/AnsichtenAustauschen.h"
#include "frame/GanzzahlBetrag.h"
#include "frame/ORMIKApp.h"
#include "frame/grundbesitz/Sonderfalltexte.h"
#include "kvdoc/TDX.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW20.h"
#include "records/Rechtsstand.h"

IMPLEMENT_DYNCREATE(ORMIKBBW20AuswahlLaFoDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKBBW20AuswahlLaFoDialog, ORMIKDialog)
ON_COMMAND(IDOK, OnOK)
ON_BN_CLICKED(22190, OnRadioBebauung)
ON_BN_CLICKED(22195, OnRadioBebauung)
ON_BN_CLICKED(22200, OnRadioBebauung)
END_MESSAGE_MAP()

namespace {
// kMarken and kBebauungen are read with the same index, so their order must match. Anderes has to
// stay last: a ticked Anderes then wins, which keeps a stored Sonderfall paired with it.
constexpr UINT kMarken[] = {22190, 22195, 22200};
constexpr uint32_t kBebauungen[] = {Bebauung::Bebaut, Bebauung::InBebauung, Bebauung::Anderes};
constexpr UINT kAnderes = 22200;
constexpr UINT kSonderfall = 22205;
constexpr const char* kLayout = "*BBWALA.RRC";
}  // namespace

ORMIKBBW20AuswahlLaFoDialog::ORMIKBBW20AuswahlLaFoDialog() : m_objBBW20(nullptr) {}

ORMIKBBW20AuswahlLaFoDialog::ORMIKBBW20AuswahlLaFoDialog(ORMIKBBW20* record, CWnd* parent)
    : ORMIKDialog(kLayout, parent), m_objBBW20(record) {}

ORMIKBBW20AuswahlLaFoDialog::ORMIKBBW20AuswahlLaFoDialog(ORMIKBBW20Document* doc, CWnd* parent)
    : ORMIKDialog(kLayout, parent), m_objBBW20(doc ? doc->GetORMIKBBW20() : nullptr) {
  SetDocument(doc);
}

ORMIKBBW20AuswahlLaFoDialog::~ORMIKBBW20AuswahlLaFoDialog() = default;

ORMIKBBW20Document* ORMIKBBW20AuswahlLaFoDialog::GetBBW20Document() const {
  return dynamic_cast<ORMIKBBW20Document*>(GetDocument());
}

// Falls back to the case data of the application when the dialog was opened with a bare record,
// and to a default ORMIKStamm when there is no application either.
PtDate ORMIKBBW20AuswahlLaFoDialog::Stichtag() const {
  if (ORMIKBBW20Document* doc = GetBBW20Document()) return doc->m_Stamm.m_Stichtag;
  ORMIKStamm stamm;
  if (m_objApp) m_objApp->GetFallDaten(stamm);
  return stamm.m_Stichtag;
}

// Turns the stored flag into a row by comparing it with Erbbaurecht doubled step by step:
// Erbbaurecht itself gives row 0, twice that row 1. A value between two flags takes the higher
// one; 0 and values beyond the last flag give no selection.
int ORMIKBBW20AuswahlLaFoDialog::SonderfallIndex(uint32_t sonderfall) {
  if (sonderfall == 0) return -1;
  for (int i = 0; i < kSonderfallAnzahl; ++i)
    if (sonderfall <= (Sonderfall::Erbbaurecht << i)) return i;
  return -1;
}

void ORMIKBBW20AuswahlLaFoDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  if (!pDX || !m_objBBW20) return;
  ORMIKBBW20& r = *m_objBBW20;
  uint32_t& sonderfall = r.m_objWohnteil.m_Sonderfall;
  CComboBox combo = GetComboBox(kSonderfall);
  if (!pDX->m_bSaveAndValidate) {
    // The exchange can run more than once, so the texts are added only to an empty list; otherwise
    // they would appear twice.
    if (combo.GetCount() == 0)
      for (const char* text : kSonderfalltexte) combo.AddString(text);
    for (size_t i = 0; i < std::size(kMarken); ++i) SetXItemMark(kMarken[i], (r.m_Bebauung & kBebauungen[i]) != 0);
    EnableFormItem(kSonderfall, (r.m_Bebauung & Bebauung::Anderes) != 0);
    combo.SetCurSel(SonderfallIndex(sonderfall));
  }
  TDX_Anteil(pDX, 21485, 21490, r.m_AnteilZaehler, r.m_AnteilNenner);
  _TDX_BetragNullMap(pDX, 22235, r.m_GrundbesitzwertManuell, r);
  _TDX_BetragNullMap(pDX, 16260, r.m_BeguenstigterWert, r);
  if (!pDX->m_bSaveAndValidate) return;
  // The marks in their order: a later ticked one wins.
  r.m_Bebauung = 0;
  for (size_t i = 0; i < std::size(kMarken); ++i)
    if (GetXItemMark(kMarken[i])) r.m_Bebauung = kBebauungen[i];
  int index = combo.GetCurSel();
  // Reverses SonderfallIndex: row 1 becomes Erbbaurecht << 1. Without the Anderes mark or a
  // selected row, 0 is stored and an earlier Sonderfall is dropped.
  sonderfall = GetXItemMark(kAnderes) && index >= 0 && index < kSonderfallAnzahl ? Sonderfall::Erbbaurecht << index : 0;
}

BOOL ORMIKBBW20AuswahlLaFoDialog::OnInitDialog() {
  ORMIKBBW20Document* doc = GetBBW20Document();
  AnsichtenAustauschen(doc, TRUE);
  // What the views handed over is calculated before the dialog shows the record; the Mischverfahren until 2001
  // calculates nothing here.
  PtDate stichtag = Stichtag();
  if (m_objBBW20 && doc && doc->IsModified() && IstRechtAb(stichtag, DatumAb2002)) m_objBBW20->Berechnen(stichtag);
  BOOL result = ORMIKDialog::OnInitDialog();
  SetWindowText("Auswahl des Grundbesitzes");
  return result;
}

void ORMIKBBW20AuswahlLaFoDialog::OnRadioBebauung() {
  bool anderes = GetXItemMark(kAnderes);
  EnableFormItem(kSonderfall, anderes);
  // Clears the choice together with disabling the list, so that no Sonderfall stays visible that
  // saving would ignore.
  if (!anderes) GetComboBox(kSonderfall).SetCurSel(-1);
}

void ORMIKBBW20AuswahlLaFoDialog::OnOK() {
  // The base call moves the items into the record, so it must run before Berechnen, which works on
  // the stored values.
  ORMIKDialog::OnOK();
  if (!HasEnded()) return;  // an entry was refused: the dialog stays open
  ORMIKBBW20Document* doc = GetBBW20Document();
  if (!doc) return;
  if (m_objBBW20) m_objBBW20->Berechnen(Stichtag());
  doc->UserModified(1);
  AnsichtenAustauschen(doc, FALSE);
}
