/*
 * Lets the person choose the valuation method and the master marks of one Anlage Anteilsbewertung.
 * The record is handed in directly or taken from an open document; the dialog only points to it
 * and does not delete it. The exchange carries the marks between items and record, and OK
 * recalculates the record once the dialog has really ended, before the documents are told.
 */
#include "esst18/src/ORMIKSt18StammDialog.h"

#include "esst18/src/ORMIKSt18Document.h"
#include "frame/ORMIKApp.h"
#include "kvdoc/TDX.h"
#include "records/Anteilscodes.h"
#include "records/ORMIKSt18.h"

namespace {
constexpr const char* kLayout = "*ANT.RRC";
// The method marks in the order in which saving reads them: the last ticked one wins.
struct Methode {
  UINT item;
  int32_t art;
};
constexpr Methode kMethoden[] = {{22150, ArtDerErmittlung::Verkaeufe},
                                 {22155, ArtDerErmittlung::Neugruendung},
                                 {22160, ArtDerErmittlung::Schaetzung}};
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKSt18StammDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKSt18StammDialog, ORMIKDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

ORMIKSt18StammDialog::ORMIKSt18StammDialog() = default;

ORMIKSt18StammDialog::ORMIKSt18StammDialog(ORMIKSt18* record, CWnd* parent)
    : ORMIKDialog(kLayout, parent), m_objSt18(record) {}

// A null document leaves m_objSt18 null; the exchange then touches no mark and OK skips the
// calculation.
ORMIKSt18StammDialog::ORMIKSt18StammDialog(ORMIKSt18Document* document, CWnd* parent)
    : ORMIKDialog(kLayout, parent), m_objSt18(document ? document->GetORMIKSt18() : nullptr) {
  SetDocument(document);
}

ORMIKSt18StammDialog::~ORMIKSt18StammDialog() = default;

BOOL ORMIKSt18StammDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  SetWindowText("Art der Ermittlung des gemeinen Werts");
  SendMessage(WM_ORMIKINIT, 1, 0);
  return result;
}

void ORMIKSt18StammDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  if (!m_objSt18) return;
  ORMIKSt18& r = *m_objSt18;
  if (pDX->m_bSaveAndValidate) {
    // Starting from 0 means that a dialog without a ticked method stores 0 instead of keeping the
    // former one.
    r.m_ArtDerErmittlung = 0;
    for (const Methode& m : kMethoden)
      if (GetXItemMark(m.item)) r.m_ArtDerErmittlung = m.art;
  } else {
    // Loading tests each code as bits of the stored value, so a value containing the bits of two
    // methods ticks both marks.
    for (const Methode& m : kMethoden) SetXItemMark(m.item, (r.m_ArtDerErmittlung & m.art) != 0);
  }
  // Items 22130 and 22132 share one field and stand for its values 1 and 0.
  _TDX_Mark(pDX, 22130, r.m_AngabeEinfluss, 1);
  _TDX_Mark(pDX, 22132, r.m_AngabeEinfluss, 0);
  _TDX_Mark(pDX, 22165, r.m_Angabe1, 1);
  _TDX_Mark(pDX, 22170, r.m_Angabe2, 1);
  _TDX_Mark(pDX, 22175, r.m_Angabe3, 1);
  _TDX_Mark(pDX, 22180, r.m_Angabe4, 1);
}

void ORMIKSt18StammDialog::OnOK() {
  ORMIKDialog::OnOK();
  if (!HasEnded()) return;  // an item refused what was typed; the dialog stays open
  if (m_objSt18) m_objSt18->Berechnen();
  // Without a document the message reaches the documents that are open.
  MeldeAllenDokumenten();
}
