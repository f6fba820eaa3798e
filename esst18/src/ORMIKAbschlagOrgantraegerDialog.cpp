/*
 * Lets a person type two amounts of the document's St18 record and shows two results calculated
 * from them. DoDataExchange moves the amounts directly between the items and the record,
 * UpdateAbschlag recalculates when the focus leaves either amount, and OnOK marks the document and
 * has its views show the record again. The record is the working copy, so an accepted amount is in
 * it before OK is pressed.
 */
#include "esst18/src/ORMIKAbschlagOrgantraegerDialog.h"

#include "esst18/src/ORMIKSt18Document.h"
#include "esst18/src/St18DialogDokument.h"
#include "frame/ORMIKFormView.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKSt18.h"

namespace {
constexpr const char* kLayout = "*ANT5.RRC";
constexpr UINT kBasis = 21752;
constexpr UINT kBetrag1 = 21753;
constexpr UINT kBetrag2 = 21754;
constexpr UINT kAbschlag = 21755;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKAbschlagOrgantraegerDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKAbschlagOrgantraegerDialog, CTSteuerDialog)
ON_COMMAND(IDOK, OnOK)
ON_EN_KILLFOCUS(kBetrag1, UpdateAbschlag)
ON_EN_KILLFOCUS(kBetrag2, UpdateAbschlag)
END_MESSAGE_MAP()

ORMIKAbschlagOrgantraegerDialog::ORMIKAbschlagOrgantraegerDialog() = default;

ORMIKAbschlagOrgantraegerDialog::ORMIKAbschlagOrgantraegerDialog(ORMIKSt18Document* document, CWnd* parent)
    : ORMIKDialog(kLayout, parent) {
  SetDocument(document);
}

ORMIKAbschlagOrgantraegerDialog::~ORMIKAbschlagOrgantraegerDialog() = default;

BOOL ORMIKAbschlagOrgantraegerDialog::OnInitDialog() {
  ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  SetWindowText("Abschlag bei Organträgergesellschaften");
  return TRUE;
}

void ORMIKAbschlagOrgantraegerDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  ORMIKSt18* rec = St18Datensatz(*this);
  if (!rec) return;
  _TDX_Betrag(pDX, kBetrag1, rec->m_OrgantraegerBetrag1);
  _TDX_Betrag(pDX, kBetrag2, rec->m_OrgantraegerBetrag2);
  // Saving ends here, so the two results are never read back from their items.
  if (pDX->m_bSaveAndValidate) return;
  // Shown only; a value the calculation could not determine reads "nicht bekannt".
  for (auto [id, field] : {std::pair{kBasis, &rec->m_OrgantraegerBasis}, std::pair{kAbschlag, &rec->m_AbschlagOrgantraeger}}) {
    // The test goes by the field's address, which is why the loop carries pointers into the record
    // and not values.
    if (rec->IsNichtBekannt(field)) SetXItemText(id, ORMIKFormView::kNichtBekannt);
    else _TDX_Betrag(pDX, id, *field);
    EnableFormItem(id, FALSE);
  }
}

void ORMIKAbschlagOrgantraegerDialog::UpdateAbschlag() {
  ORMIKSt18* rec = St18Datensatz(*this);
  if (!rec || !UpdateData(TRUE)) return;  // a refused amount was told and shows the record's again
  // The amounts have to be in the record before this, and the items refilled after it, or they
  // would show the previous results.
  rec->Berechnen();
  UpdateData(FALSE);
}

void ORMIKAbschlagOrgantraegerDialog::OnOK() {
  ORMIKDialog::OnOK();
  // OnOK of the base can leave the dialog open; the document is marked only once it has really
  // ended.
  if (!HasEnded() || !St18Datensatz(*this)) return;
  St18Dokument(*this)->UserModified(1);
  UpdateDocViews(FALSE);
}

int ORMIKAbschlagOrgantraegerDialog::UpdateDocViews(int bSaveAndValidate) {
  return St18AnsichtenAustauschen(*this, bSaveAndValidate);
}
