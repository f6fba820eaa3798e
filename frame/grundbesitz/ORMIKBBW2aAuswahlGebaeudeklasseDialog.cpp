/*
 * Lets the person choose a building's type and, for some types, a subtype. A choice of type goes
 * into the building at once and refills the subtype combo, so the building itself carries the
 * state between the two. The constructor notes the three type fields for OnCancel, and saving on
 * OK writes type and subtype. Subclasses can bring another table and offset through the virtual
 * methods.
 */
#include "frame/grundbesitz/ORMIKBBW2aAuswahlGebaeudeklasseDialog.h"

#include "frame/grundbesitz/Gebaeudearten2009.h"
#include "frame/grundbesitz/Untertypen.h"
#include "kvfieldmap/MapSet.h"
#include "mfc/Messages.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"

namespace {
constexpr UINT kArtDerBebauung = 20622;
constexpr UINT kGebaeudeart = 20620;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKBBW2aAuswahlGebaeudeklasseDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKBBW2aAuswahlGebaeudeklasseDialog, ORMIKDialog)
ON_COMMAND(IDOK, OnOK)
ON_CONTROL(CBN_SELENDOK, kArtDerBebauung, OnArtDerBebauungChanged)
ON_CONTROL(CBN_KILLFOCUS, kArtDerBebauung, OnArtDerBebauungChanged)
END_MESSAGE_MAP()

ORMIKBBW2aAuswahlGebaeudeklasseDialog::ORMIKBBW2aAuswahlGebaeudeklasseDialog()
    : m_objBBW2(nullptr), m_objGebaeude(nullptr) {}

ORMIKBBW2aAuswahlGebaeudeklasseDialog::ORMIKBBW2aAuswahlGebaeudeklasseDialog(ORMIKBBW2* bbw2, int gebaeude,
                                                                             CWnd* parent, PtString& layout)
    : ORMIKDialog(layout.c_str(), parent), m_objBBW2(bbw2), m_objGebaeude(nullptr) {
  SetDocument(nullptr);
  FormularDimensionMapBase* e = nullptr;
  // Remember takes the dialog's own hold before baseUnget returns the one from baseGet, so the
  // building is held throughout. A negative or refused index leaves m_objGebaeude null, which the
  // handlers test for.
  if (bbw2 && gebaeude >= 0 && bbw2->m_setGebaeude.baseGet(e, gebaeude, MapSet::SeekFromStart) == 0 && e) {
    m_objGebaeude = static_cast<ORMIKGebaeude*>(e);
    m_objGebaeude->Remember();
    bbw2->m_setGebaeude.baseUnget(e);
    m_nGebaeudeartAlt = m_objGebaeude->m_Gebaeudeart;
    m_nTabelleAlt = m_objGebaeude->m_GebaeudeartTabelle;
    m_nGebaeudeartDetailAlt = m_objGebaeude->m_GebaeudeartDetail;
  }
}

ORMIKBBW2aAuswahlGebaeudeklasseDialog::~ORMIKBBW2aAuswahlGebaeudeklasseDialog() {
  if (m_objGebaeude) m_objGebaeude->Forget();
}

uint32_t ORMIKBBW2aAuswahlGebaeudeklasseDialog::TypenAnzahl() const { return Gebaeudearten2009Zeilen; }

const char* ORMIKBBW2aAuswahlGebaeudeklasseDialog::TypName(uint32_t row) const {
  return Gebaeudeart2009(row).m_Gebaeudeart;
}

void ORMIKBBW2aAuswahlGebaeudeklasseDialog::FillArtDerBebauung() {
  // Reads the building without a test, so a caller must check m_objGebaeude first, as OnInitDialog
  // does.
  FuelleTypen(*this, m_objGebaeude->m_Gebaeudeart, Versatz(), TypenAnzahl(), [this](uint32_t row) { return TypName(row); });
}

// A type that the list offers is its entry; any other stored type (a dwelling type, a row beyond the table)
// selects nothing.
void ORMIKBBW2aAuswahlGebaeudeklasseDialog::SelectArtDerBebauung() {
  if (!m_objGebaeude) return;
  uint32_t art = m_objGebaeude->m_Gebaeudeart;
  // With Versatz 4, type 5 is entry 1 and type 8 is entry 4; type 4 itself is not offered. The -1
  // below clears the selection.
  bool angeboten = art > Versatz() && art < TypenAnzahl();
  GetComboBox(kArtDerBebauung).SetCurSel(angeboten ? static_cast<int>(art - Versatz()) : -1);
}

BOOL ORMIKBBW2aAuswahlGebaeudeklasseDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  SetWindowText("Auswahl der Gebäudeklasse");
  if (!m_objGebaeude) return result;
  FillArtDerBebauung();
  FillAndEnableGebaeudearten();
  // Selected last, because the entries must be in the combo before one can be chosen.
  GetComboBox(kGebaeudeart).SetCurSel(static_cast<int>(m_objGebaeude->m_GebaeudeartDetail));
  return result;
}

void ORMIKBBW2aAuswahlGebaeudeklasseDialog::FillAndEnableGebaeudearten() {
  if (!m_objGebaeude) return;
  uint32_t art = m_objGebaeude->m_Gebaeudeart;
  // With Versatz 4 a choice here gives type 5 or higher, so type 1 comes only from a stored
  // building or a subclass with a smaller offset.
  if (art == 8) FuelleUntertypen(*this, true, UntertypenVerwaltung2009, -1);
  else FuelleUntertypen(*this, art == 1, UntertypenHaus2009, -1);
}

// Only a chosen type changes the building: leaving the combo without a choice or on the blank entry keeps it.
void ORMIKBBW2aAuswahlGebaeudeklasseDialog::OnArtDerBebauungChanged() {
  if (!m_objGebaeude) return;
  // Runs when an entry is chosen and again when the combo loses the focus, so it must bear being
  // repeated for the same entry.
  int sel = GetComboBox(kArtDerBebauung).GetCurSel();
  if (sel < 1) return;
  // Entry 4 with Versatz 4 becomes type 8, and the refill below then loads the subtypes of that
  // type. The table is stored along with it, as a row number means nothing without its table.
  m_objGebaeude->SetzeGebaeudeart(static_cast<uint32_t>(sel) + Versatz(), Tabelle());
  FillAndEnableGebaeudearten();
}

void ORMIKBBW2aAuswahlGebaeudeklasseDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  if (!m_objBBW2 || !m_objGebaeude) return;
  CComboBox untertyp = GetComboBox(kGebaeudeart);
  if (!pDX->m_bSaveAndValidate) {
    SelectArtDerBebauung();
    untertyp.SetCurSel(static_cast<int>(m_objGebaeude->m_GebaeudeartDetail));
    return;
  }
  int sel = GetComboBox(kArtDerBebauung).GetCurSel();
  if (sel >= 1) m_objGebaeude->SetzeGebaeudeart(static_cast<uint32_t>(sel) + Versatz(), Tabelle());
  int detail = untertyp.GetCurSel();
  // No selection (-1) and the blank entry both store 0; cast directly, -1 would become 4294967295.
  m_objGebaeude->m_GebaeudeartDetail = detail > 0 ? static_cast<uint32_t>(detail) : 0;
}

void ORMIKBBW2aAuswahlGebaeudeklasseDialog::OnOK() { ORMIKDialog::OnOK(); }

// The type changes while the person chooses; Cancel gives the building back what it held.
void ORMIKBBW2aAuswahlGebaeudeklasseDialog::OnCancel() {
  if (m_objGebaeude) {
    // Written directly and not through SetzeGebaeudeart, so that all three fields return to
    // exactly the noted values.
    m_objGebaeude->m_Gebaeudeart = m_nGebaeudeartAlt;
    m_objGebaeude->m_GebaeudeartTabelle = m_nTabelleAlt;
    m_objGebaeude->m_GebaeudeartDetail = m_nGebaeudeartDetailAlt;
  }
  ORMIKDialog::OnCancel();
}
