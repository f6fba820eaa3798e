/*
 * Builds the property sheet when the dialog opens: it finds the sheet item, creates three pages
 * that share one record and part, and adds them in display order.
 */
#include "frame/grundbesitz/ORMIKBodenrichtwertDialog20.h"

#include "frame/grundbesitz/ORMIKBodenrichtwert20Page1.h"
#include "frame/grundbesitz/ORMIKBodenrichtwert20Page2.h"
#include "frame/grundbesitz/ORMIKBodenrichtwert20Page3.h"
#include "kvform32/CNPropertySheet.h"
#include "mfc/Messages.h"

IMPLEMENT_DYNCREATE(ORMIKBodenrichtwertDialog20, ORMIKBlattDialog)

ORMIKBodenrichtwertDialog20::ORMIKBodenrichtwertDialog20() = default;

ORMIKBodenrichtwertDialog20::ORMIKBodenrichtwertDialog20(ORMIKBBW20b* objekt, int teil, CWnd* parent)
    : ORMIKBlattDialog("*PAGES.RRC", parent, 3), m_objBBW20b(objekt), m_Teil(teil) {}

// Runs in the destructor body, when m_apSeiten still owns live pages; the members are destroyed
// after the body.
ORMIKBodenrichtwertDialog20::~ORMIKBodenrichtwertDialog20() { BlattSchliessen(); }

BOOL ORMIKBodenrichtwertDialog20::OnInitDialog() {
  ORMIKBlattDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  FindItemOfKind(kSheet, ItemKind::Sheet);
  SetWindowText("Angaben zum Grund und Boden");
  if (!m_pSheet) return FALSE;
  // A part the Grundstück does not have gives pages without a record: they show and keep nothing.
  ORMIKBBW20b* objekt = m_Teil == 0 || m_Teil == 1 ? m_objBBW20b : nullptr;
  // m_Teil is passed on unchanged even when objekt is null, so the pages have to test the record
  // before they index with it.
  m_apSeiten[0] = std::make_unique<ORMIKBodenrichtwert20Page1>("*bbwdla.RRC", m_Teil, this, objekt);
  m_apSeiten[1] = std::make_unique<ORMIKBodenrichtwert20Page2>("*bbwd1.RRC", m_Teil, this, objekt);
  m_apSeiten[2] = std::make_unique<ORMIKBodenrichtwert20Page3>("*bbwd3.RRC", m_Teil, this, objekt);
  // The sheet receives raw pointers; ownership stays with m_apSeiten.
  for (auto& seite : m_apSeiten) m_pSheet->AddPage(seite.get());
  m_pSheet->SetActivePage(0, 1);
  return FALSE;
}
