/*
 * Edits a flag, a date and a number of the caller in place through pointers, which must stay valid
 * as long as the dialog. A click on one of the two marks only changes the form; the caller's
 * values change when data exchange saves.
 */
#include "frame/grundbesitz/ORMIKAbschlussBauDialog.h"

#include "kvdoc/TDX.h"
#include "records/Rechtsstand.h"

IMPLEMENT_DYNCREATE(ORMIKAbschlussBauDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKAbschlussBauDialog, ORMIKDialog)
ON_BN_CLICKED(13151, OnClickBaumassnahme)
ON_BN_CLICKED(13152, OnClickBaumassnahme)
END_MESSAGE_MAP()

ORMIKAbschlussBauDialog::ORMIKAbschlussBauDialog() : m_pAbgeschlossen(nullptr), m_pWert(nullptr), m_pDatum(nullptr) {}

ORMIKAbschlussBauDialog::ORMIKAbschlussBauDialog(CWnd* parent, unsigned short* flag, int* number, PtDate* date,
                                                 PtString& layout)
    : ORMIKDialog(layout.c_str(), parent), m_pAbgeschlossen(flag), m_pWert(number), m_pDatum(date) {}

ORMIKAbschlussBauDialog::~ORMIKAbschlussBauDialog() = default;

PtString ORMIKAbschlussBauDialog::LayoutFuer(const PtDate& stichtag) {
  return IstRechtAb(stichtag, DatumAb2009) ? "*BBWE_1.RRC" : "*BBWE.RRC";
}

// Serves both the start, from the stored flag, and each click, from the mark, so the two fields
// cannot differ in state.
void ORMIKAbschlussBauDialog::ShowCompleted(bool completed) {
  EnableFormItem(22340, completed);
  if (CNItemBase* label = FindItemOfKind(22343, ItemKind::Static)) label->SetFontWeight(completed ? 700 : 100);
  EnableFormItem(22342, completed);
}

BOOL ORMIKAbschlussBauDialog::OnInitDialog() {
  ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  SetWindowText("Abschluß der Baumaßnahme");
  ShowCompleted(m_pAbgeschlossen && *m_pAbgeschlossen != 0);
  return TRUE;
}

void ORMIKAbschlussBauDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  // The marks share one flag, 1 for 13151 and 0 for 13152. Each pointer is tested because the
  // default constructor leaves all three null.
  if (m_pAbgeschlossen) {
    _TDX_Mark(pDX, 13151, *m_pAbgeschlossen, 1);
    _TDX_Mark(pDX, 13152, *m_pAbgeschlossen, 0);
  }
  if (m_pDatum) _TDX_Datum(pDX, 22340, *m_pDatum);
  if (m_pWert) _TDX_Integer(pDX, 22342, *m_pWert);
}

void ORMIKAbschlussBauDialog::OnClickBaumassnahme() {
  bool completed = GetXItemMark(13151) != FALSE;
  // Emptied here so that no earlier date or number stays in the disabled fields.
  if (!completed) {
    SetXItemText(22340, "");
    SetXItemText(22342, "");
  }
  ShowCompleted(completed);
}
