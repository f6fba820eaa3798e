/*
 * Shows the three pages for one part of a Grundstück in a property sheet that sits inside a dialog
 * layout. The sheet comes into being when CreateItem is asked for item kSheet; OnInitDialog then
 * builds the pages and hands them over, so the sheet has to exist by that point. Leaving a page or
 * the dialog goes through DoDataExchange, which passes the exchange on to the sheet.
 */
#include "esbbw20/src/ORMIKBodenrichtwertDialog20.h"

#include "esbbw20/src/ORMIKBodenrichtwert20Page1.h"
#include "esbbw20/src/ORMIKBodenrichtwert20Page2.h"
#include "esbbw20/src/ORMIKBodenrichtwert20Page3.h"
#include "frame/Eigenschaftsblatt.h"
#include "kvform32/CNPropertySheet.h"
#include "mfc/Messages.h"

IMPLEMENT_DYNCREATE(ORMIKBodenrichtwertDialog20, ORMIKDialog)

ORMIKBodenrichtwertDialog20::ORMIKBodenrichtwertDialog20() = default;

ORMIKBodenrichtwertDialog20::ORMIKBodenrichtwertDialog20(ORMIKBBW20b* objekt, int teil, CWnd* parent)
    : ORMIKDialog("*PAGES.RRC", parent), m_objBBW20b(objekt), m_Teil(teil) {}

// The sheet goes before its pages.
ORMIKBodenrichtwertDialog20::~ORMIKBodenrichtwertDialog20() { m_pSheet.reset(); }

int ORMIKBodenrichtwertDialog20::CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id,
                                            DWORD style) {
  if (id == kSheet) {
    // A null sheet falls through to the base class, which then handles the item like any other.
    m_pSheet = Eigenschaftsblatt::ImItem(this, item, rect, parent, id, style);
    if (m_pSheet) return 1;
  }
  return ORMIKDialog::CreateItem(item, name, rect, parent, id, style);
}

BOOL ORMIKBodenrichtwertDialog20::OnInitDialog() {
  ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  FindItemOfKind(kSheet, ItemKind::Sheet);
  SetWindowText("Angaben zum Grund und Boden");
  if (!m_pSheet) return FALSE;
  // A part the Grundstück does not have gives pages without a record: they show and keep nothing.
  ORMIKBBW20b* objekt = m_Teil == 0 || m_Teil == 1 ? m_objBBW20b : nullptr;
  m_apSeiten[0] = std::make_unique<ORMIKBodenrichtwert20Page1>("*bbwdla.RRC", m_Teil, this, objekt);
  m_apSeiten[1] = std::make_unique<ORMIKBodenrichtwert20Page2>("*bbwd1.RRC", m_Teil, this, objekt);
  m_apSeiten[2] = std::make_unique<ORMIKBodenrichtwert20Page3>("*bbwd3.RRC", m_Teil, this, objekt);
  // The sheet gets raw pointers while m_apSeiten keeps ownership. Members are destroyed in reverse
  // order of declaration, which would take the pages first, hence the explicit reset in the
  // destructor.
  for (auto& seite : m_apSeiten) m_pSheet->AddPage(seite.get());
  m_pSheet->SetActivePage(0, 1);
  return FALSE;
}

void ORMIKBodenrichtwertDialog20::DoDataExchange(CDataExchange* pDX) {
  // Fail aborts the exchange, so input that a page refuses does not count as accepted.
  if (!Eigenschaftsblatt::Austauschen(m_pSheet.get(), m_nSeiten, pDX)) pDX->Fail();
}
