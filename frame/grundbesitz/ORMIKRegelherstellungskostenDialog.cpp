/*
 * Edits the type, sub-type, Ausstattung and own cost entries of one building and shows the
 * Regelherstellungskosten calculated from them. The dialog works on the caller's ORMIKGebaeude and
 * on its first ORMIKRaum directly, not on copies, so each choice takes effect at once and Cancel
 * has to write back the inputs saved by the constructor. A change goes into the record first, then
 * ErmittleRegelherstellungskosten() recalculates and refreshes the result items. Derived dialogs
 * replace the type lists, the table and the calculation by overriding the virtual methods.
 */
#include "frame/grundbesitz/ORMIKRegelherstellungskostenDialog.h"

#include "frame/grundbesitz/Gebaeudearten2009.h"
#include "frame/ORMIKApp.h"
#include "frame/ORMIKStamm.h"
#include "frame/grundbesitz/Untertypen.h"
#include "kvdoc/TDX.h"
#include "mfc/Messages.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"

namespace {
constexpr UINT kArtDerBebauung = 20622;
constexpr UINT kGebaeudeart = 20620;
constexpr uint32_t kVersatz = 4;  // entry i of the long list of combo 20622 is the type i + 4
}  // namespace

// OnArtDerBebauungChanged is virtual, so these entries also reach the override of a derived dialog
// without being repeated in its map.
IMPLEMENT_DYNCREATE(ORMIKRegelherstellungskostenDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKRegelherstellungskostenDialog, ORMIKDialog)
ON_BN_CLICKED(22375, OnAusstattungChanged)
ON_BN_CLICKED(22377, OnAusstattungChanged)
ON_BN_CLICKED(22379, OnAusstattungChanged)
ON_CBN_SELCHANGE(kGebaeudeart, OnGebaeudeArtChanged)
ON_CONTROL(CBN_SELENDOK, kArtDerBebauung, OnArtDerBebauungChanged)
ON_CONTROL(CBN_KILLFOCUS, kArtDerBebauung, OnArtDerBebauungChanged)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

ORMIKRegelherstellungskostenDialog::ORMIKRegelherstellungskostenDialog()
    : m_pBBW2(nullptr), m_pGebaeude(nullptr), m_pRaum(nullptr) {}

ORMIKRegelherstellungskostenDialog::ORMIKRegelherstellungskostenDialog(ORMIKBBW2* bbw2, ORMIKGebaeude* gebaeude,
                                                                       CWnd* parent, PtString& layout)
    : ORMIKDialog(layout.c_str(), parent), m_pBBW2(bbw2), m_pGebaeude(gebaeude), m_pRaum(nullptr) {
  SetDocument(nullptr);
  if (!gebaeude) return;
  FormularDimensionMapBase* e = nullptr;
  // Only the first room is used. Remember() comes before baseUnget() so that the dialog has its
  // own hold on the record, which the destructor gives up with Forget(). With no room m_pRaum
  // stays null, and the marks are neither read nor written.
  if (gebaeude->m_setRaum.baseGet(e, 0, MapSet::SeekFromStart) == 0 && e) {
    m_pRaum = static_cast<ORMIKRaum*>(e);
    m_pRaum->Remember();
    gebaeude->m_setRaum.baseUnget(e);
  }
  // Taken after m_pRaum is set, as Lies() also saves the room's Ausstattung. Lies() needs a
  // building, hence the return above.
  m_alt = Lies();
}

ORMIKRegelherstellungskostenDialog::~ORMIKRegelherstellungskostenDialog() {
  if (m_pRaum) m_pRaum->Forget();
}

// The values follow the order of the members of Eingaben. A new input that Cancel must undo has to
// be added there, here and in Schreib(); m_RhkEingabe2 to 4 are included for the 2016 dialog,
// which edits them.
ORMIKRegelherstellungskostenDialog::Eingaben ORMIKRegelherstellungskostenDialog::Lies() const {
  const ORMIKGebaeude& g = *m_pGebaeude;
  return {g.m_Gebaeudeart, g.m_GebaeudeartTabelle, g.m_GebaeudeartDetail, m_pRaum ? m_pRaum->m_ArtDerAusstattung : 0,
          g.m_RegelherstellungskostenEingabe, g.m_RegelherstellungskostenTiefgarageEingabe, g.m_RhkEingabe2,
          g.m_RhkEingabe3, g.m_RhkEingabe4};
}

void ORMIKRegelherstellungskostenDialog::Schreib(const Eingaben& e) {
  ORMIKGebaeude& g = *m_pGebaeude;
  g.m_Gebaeudeart = e.art;
  g.m_GebaeudeartTabelle = e.tabelle;
  g.m_GebaeudeartDetail = e.detail;
  if (m_pRaum) m_pRaum->m_ArtDerAusstattung = e.ausstattung;
  g.m_RegelherstellungskostenEingabe = e.rhk;
  g.m_RegelherstellungskostenTiefgarageEingabe = e.tiefgarage;
  g.m_RhkEingabe2 = e.rhk2;
  g.m_RhkEingabe3 = e.rhk3;
  g.m_RhkEingabe4 = e.rhk4;
}

PtDate ORMIKRegelherstellungskostenDialog::Stichtag() {
  ORMIKStamm stamm;
  if (m_objApp) m_objApp->GetFallDaten(stamm);
  return stamm.m_Stichtag;
}

// feld must be the record's own member: IsNichtBekannt() identifies it by address, so a local copy
// would not be recognised.
void ORMIKRegelherstellungskostenDialog::ZeigeBetrag(UINT id, const MapBase& record, const double& feld) {
  ZeigeBetrag(id, record.IsNichtBekannt(&feld) ? std::nullopt : std::optional<double>(feld));
}

void ORMIKRegelherstellungskostenDialog::ZeigeBetrag(UINT id, const std::optional<double>& wert) {
  if (!wert) {
    SetXItemText(id, "nicht bekannt");
    return;
  }
  // An exchange of its own in the display direction writes this one item and leaves the user's
  // other entries unread.
  CDataExchange dx(this, FALSE);
  double v = *wert;
  _TDX_Betrag(&dx, id, v);
}

void ORMIKRegelherstellungskostenDialog::ZeigeZahl(UINT id, int64_t wert) {
  CDataExchange dx(this, FALSE);
  _TDX_Long(&dx, id, wert);
}

BOOL ORMIKRegelherstellungskostenDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  SetWindowText("Ermittlung der Regelherstellungskosten");
  if (!m_pGebaeude) return result;
  FillArtDerBebauung();
  FillAndEnableGebaeudearten();
  // Selected again here because an index can only be selected once the list has its entries, and
  // the lists were filled just above.
  GetComboBox(kGebaeudeart).SetCurSel(static_cast<int>(m_pGebaeude->m_GebaeudeartDetail));
  return result;
}

// The dwelling types 1 to 4 have their one name, fixed; the other types choose from the blank and rows 5 to 34.
void ORMIKRegelherstellungskostenDialog::FillArtDerBebauung() {
  CComboBox combo = GetComboBox(kArtDerBebauung);
  combo.ResetContent();
  uint32_t art = m_pGebaeude->m_Gebaeudeart;
  if (art >= 1 && art <= kVersatz) {
    combo.AddString(Gebaeudeart2009(art).m_Gebaeudeart);
    combo.SetCurSel(0);
    // The single name sits at index 0, which the handlers and the exchange ignore, so a dwelling
    // type cannot be changed here.
    EnableFormItem(kArtDerBebauung, FALSE);
    return;
  }
  FuelleTypen(*this, art, kVersatz, Gebaeudearten2009Zeilen,
              [](uint32_t row) { return Gebaeudeart2009(row).m_Gebaeudeart; });
}

void ORMIKRegelherstellungskostenDialog::FillAndEnableGebaeudearten() {
  if (!m_pGebaeude) return;
  uint32_t art = m_pGebaeude->m_Gebaeudeart;
  // The two 8s differ: here it is a Grundstücksart, in the next line a building type. Type 8 takes
  // its own list even when haus is true.
  bool haus = art == 1 || (m_pBBW2 && m_pBBW2->m_Grundstuecksart == 8);
  if (art == 8) FuelleUntertypen(*this, true, UntertypenVerwaltung2009, 0);
  else FuelleUntertypen(*this, haus, UntertypenHaus2009, 0);
  ErmittleRegelherstellungskosten();
}

int ORMIKRegelherstellungskostenDialog::ErmittleRegelherstellungskosten() {
  if (!m_pGebaeude) return 0;
  ORMIKGebaeude& g = *m_pGebaeude;
  g.ErmittleRegelherstellungskosten(Stichtag());
  ZeigeZahl(22395, g.m_Flaeche1);
  ZeigeZahl(22397, g.m_Flaeche2);
  ZeigeZahl(22399, g.m_Flaeche3);
  ZeigeZahl(20616, g.m_SummeFlaechen);
  ZeigeBetrag(22415, g, g.m_RegelherstellungskostenFlaeche1);
  ZeigeBetrag(22417, g, g.m_RegelherstellungskostenFlaeche2);
  ZeigeBetrag(22419, g, g.m_RegelherstellungskostenFlaeche3);
  ZeigeBetrag(20618, g.GewichteteRegelherstellungskosten());
  ZeigeBetrag(20608, g, g.m_Regelherstellungskosten);
  ZeigeBetrag(20603, g, g.m_RegelherstellungskostenTiefgarage);
  return 0;
}

void ORMIKRegelherstellungskostenDialog::OnAusstattungChanged() {
  // Brings the marks into the room's record before the calculation runs.
  UpdateData(TRUE);
  ErmittleRegelherstellungskosten();
}

void ORMIKRegelherstellungskostenDialog::OnGebaeudeArtChanged() {
  if (!m_pGebaeude) return;
  int sel = GetComboBox(kGebaeudeart).GetCurSel();
  m_pGebaeude->m_GebaeudeartDetail = sel > 0 ? static_cast<uint32_t>(sel) : 0;
  ErmittleRegelherstellungskosten();
}

// Only a chosen type of the long list changes the building; no choice and the blank entry keep it.
void ORMIKRegelherstellungskostenDialog::OnArtDerBebauungChanged() {
  if (!m_pGebaeude) return;
  int sel = GetComboBox(kArtDerBebauung).GetCurSel();
  if (sel < 1) return;
  m_pGebaeude->SetzeGebaeudeart(static_cast<uint32_t>(sel) + kVersatz, Tabelle());
  FillAndEnableGebaeudearten();
}

void ORMIKRegelherstellungskostenDialog::OnRadioBebauung() {
  bool an = GetXItemMark(22200) != FALSE;
  EnableFormItem(22205, an);
  if (!an) GetComboBox(22205).SetCurSel(-1);
}

void ORMIKRegelherstellungskostenDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  if (!m_pGebaeude) return;
  ORMIKGebaeude& g = *m_pGebaeude;
  const bool laden = !pDX->m_bSaveAndValidate;
  if (laden) SetXItemText(22260, g.m_Bezugsfertigkeit.IsEmpty() ? "" : std::to_string(g.m_Bezugsfertigkeit.year).c_str());
  if (m_pRaum) {
    _TDX_Mark(pDX, 22375, m_pRaum->m_ArtDerAusstattung, 1u);
    _TDX_Mark(pDX, 22377, m_pRaum->m_ArtDerAusstattung, 16u);
    _TDX_Mark(pDX, 22379, m_pRaum->m_ArtDerAusstattung, 256u);
  }
  CComboBox art = GetComboBox(kArtDerBebauung);
  CComboBox untertyp = GetComboBox(kGebaeudeart);
  if (laden) {
    untertyp.SetCurSel(static_cast<int>(g.m_GebaeudeartDetail));
  } else {
    int sel = art.GetCurSel();
    // Entry 1 is type 5 and entry 30 type 34, the last row; the bound keeps the type inside the
    // table. For dwelling types 1 to 4 the entry is 0, so their type stays.
    if (sel >= 1 && static_cast<uint32_t>(sel) + kVersatz < Gebaeudearten2009Zeilen)
      g.SetzeGebaeudeart(static_cast<uint32_t>(sel) + kVersatz, Tabelle());
    int detail = untertyp.GetCurSel();
    g.m_GebaeudeartDetail = detail > 0 ? static_cast<uint32_t>(detail) : 0;
  }
  _TDX_Betrag(pDX, 20609, g.m_RegelherstellungskostenEingabe);
  _TDX_Betrag(pDX, 20607, g.m_RegelherstellungskostenTiefgarageEingabe);
}

// The building is stored with its property by the caller; the rent row's Ausstattung is stored here.
void ORMIKRegelherstellungskostenDialog::OnOK() {
  ORMIKDialog::OnOK();
  // If the base class kept the dialog open, nothing is stored.
  if (HasEnded() && GetModalResult() == IDOK && m_pRaum) m_pRaum->Store(1, 0);
}

// The choices write into the building while the person works; Cancel gives it back what it held.
void ORMIKRegelherstellungskostenDialog::OnCancel() {
  if (m_pGebaeude) {
    Schreib(m_alt);
    // The results in the building still come from the abandoned choices and are not part of m_alt,
    // so they are calculated again from the restored inputs. This also writes to the dialog's
    // items and therefore runs before it closes.
    ErmittleRegelherstellungskosten();
  }
  ORMIKDialog::OnCancel();
}
