/*
 * Edits a Ja/Nein answer and two percentages of the document's St18 record. The click handlers
 * keep the two marks exclusive and lock or open the percentages, touching the items only. The
 * record takes the values in DoDataExchange when the dialog saves, and OnOK then recalculates and
 * has the views show the result.
 */
#include "esst18/src/ORMIKAusstattungAnteileDialog.h"

#include "esst18/src/ORMIKSt18Document.h"
#include "esst18/src/St18DialogDokument.h"
#include "kvdoc/TDX.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKSt18.h"

namespace {
constexpr const char* kLayout = "*ANT7.RRC";
constexpr UINT kJa = 21620;
constexpr UINT kNein = 21625;
constexpr UINT kProzent1 = 21630;
constexpr UINT kProzent2 = 21635;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKAusstattungAnteileDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKAusstattungAnteileDialog, CTSteuerDialog)
ON_COMMAND(IDOK, OnOK)
ON_BN_CLICKED(kJa, OnYes)
ON_BN_CLICKED(kNein, OnNo)
END_MESSAGE_MAP()

ORMIKAusstattungAnteileDialog::ORMIKAusstattungAnteileDialog() = default;

ORMIKAusstattungAnteileDialog::ORMIKAusstattungAnteileDialog(ORMIKSt18Document* document, CWnd* parent)
    : ORMIKDialog(kLayout, parent) {
  SetDocument(document);
}

ORMIKAusstattungAnteileDialog::~ORMIKAusstattungAnteileDialog() = default;

BOOL ORMIKAusstattungAnteileDialog::OnInitDialog() {
  ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  SetWindowText("Ausstattung der Anteile");
  ORMIKSt18* rec = St18Datensatz(*this);
  // The lock follows the stored answer. With neither bit set the percentages stay open, just as
  // with Ja.
  if (rec && (rec->m_AusstattungJaNein & JaNein::Nein)) Prozente(false);
  return TRUE;
}

void ORMIKAusstattungAnteileDialog::Prozente(bool enable) {
  EnableFormItem(kProzent1, enable);
  EnableFormItem(kProzent2, enable);
}

void ORMIKAusstattungAnteileDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  ORMIKSt18* rec = St18Datensatz(*this);
  if (!rec) return;
  if (!pDX->m_bSaveAndValidate) {
    SetXItemMark(kJa, (rec->m_AusstattungJaNein & JaNein::Ja) != 0);
    SetXItemMark(kNein, (rec->m_AusstattungJaNein & JaNein::Nein) != 0);
  }
  _TDX_Prozent(pDX, kProzent1, rec->m_AusstattungProzent1);
  _TDX_Prozent(pDX, kProzent2, rec->m_AusstattungProzent2);
  // The answer is stored only if the exchange has not failed, so a refused percentage leaves the
  // old answer in place. No mark at all gives 0, which shows as two empty marks the next time.
  if (pDX->m_bSaveAndValidate && !pDX->m_bFailed)
    rec->m_AusstattungJaNein = (GetXItemMark(kNein) ? JaNein::Nein : 0) + (GetXItemMark(kJa) ? JaNein::Ja : 0);
}

// If the click left Ja unmarked, Nein is not touched, but the percentages are opened either way.
void ORMIKAusstattungAnteileDialog::OnYes() {
  // One answer at a time.
  if (GetXItemMark(kJa)) SetXItemMark(kNein, FALSE);
  Prozente(true);
}

void ORMIKAusstattungAnteileDialog::OnNo() {
  if (GetXItemMark(kNein)) SetXItemMark(kJa, FALSE);
  Prozente(false);
  // Only the items are emptied; the record keeps its percentages until the next saving exchange.
  SetXItemText(kProzent1, "");
  SetXItemText(kProzent2, "");
}

void ORMIKAusstattungAnteileDialog::OnOK() {
  ORMIKDialog::OnOK();
  if (!HasEnded()) return;  // an item refused what was typed; the dialog stays open
  ORMIKSt18* rec = St18Datensatz(*this);
  if (!rec) return;
  // The record holds the new answer and percentages only after the base has exchanged them, and
  // the views need the recalculated record, so this order matters.
  rec->Berechnen();
  St18Dokument(*this)->UserModified(1);
  UpdateDocViews(FALSE);
}

int ORMIKAusstattungAnteileDialog::UpdateDocViews(int bSaveAndValidate) {
  return St18AnsichtenAustauschen(*this, bSaveAndValidate);
}
