/*
 * Lets the user choose how a property is built on, its type and the valuation method, and keeps
 * the permitted combinations in step. ExchangeCommon moves the values between the items and the
 * ORMIKBBW2 record. The change handlers work on the items and end in OnRadioBewertung, which
 * settles the dependent fields. OnOK stores, adds a main building if one is needed, sets the type
 * of each building and recalculates when there is a document. Derived dialogs change the type list
 * and rules through virtual methods.
 */
#include "esbbw2/src/ORMIKBBW2AuswahlGrundstueckDialog.h"

#include <cstdlib>

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "frame/GanzzahlBetrag.h"
#include "frame/grundbesitz/Sonderfalltexte.h"
#include "frame/ORMIKApp.h"
#include "kvdoc/TDX.h"
#include "mfc/CView.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/Rechtsstand.h"
#include "records/recht/Liegenschaftszins.h"
#include "records/Grundstueckscodes.h"
#include "frame/AnsichtenAustauschen.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2AuswahlGrundstueckDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKBBW2AuswahlGrundstueckDialog, ORMIKDialog)
ON_BN_CLICKED(22185, OnRadioBebauung)
ON_BN_CLICKED(22190, OnRadioBebauung)
ON_BN_CLICKED(22195, OnRadioBebauung)
ON_BN_CLICKED(22200, OnRadioBebauung)
ON_CONTROL(CBN_SELENDOK, 22205, OnRadioBebauung)
ON_CONTROL(CBN_KILLFOCUS, 22205, OnRadioBebauung)
ON_BN_CLICKED(22222, OnRadioBewertung)
ON_BN_CLICKED(22225, OnRadioBewertung)
ON_BN_CLICKED(22230, OnRadioBewertung)
ON_BN_CLICKED(22231, OnRadioBewertung)
ON_BN_CLICKED(22232, OnRadioBewertung)
ON_CONTROL(CBN_SELENDOK, 20622, OnGrundstuecksartChanged)
ON_CONTROL(CBN_KILLFOCUS, 20622, OnGrundstuecksartChanged)
ON_EN_KILLFOCUS(10120, OnKillFocusMonth)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

namespace {

// Item and stored value are paired by position with kKindValue; both arrays must keep the same
// order.
constexpr UINT kKind[] = {22185, 22190, 22195, 22200};
constexpr uint32_t kKindValue[] = {Bebauung::Unbebaut, Bebauung::Bebaut, Bebauung::InBebauung, Bebauung::Anderes};
// Paired by position with kMethodValue in the same way.
constexpr UINT kMethod[] = {22222, 22225, 22230, 22231, 22232};
constexpr uint32_t kMethodValue[] = {Bewertungsverfahren::Ertragswert, Bewertungsverfahren::Sonderfall,
                                     Bewertungsverfahren::Mischverfahren, Bewertungsverfahren::Sachwert,
                                     Bewertungsverfahren::Vergleichswert};
constexpr UINT kSonderfall = 22205;
constexpr UINT kGrundstuecksart = 20622;
constexpr UINT kMonate = 10120;
constexpr int kMaxMonate = 36;

// The eight entries the layout gives the Grundstücksart list, in index order.
const char* const kGrundstuecksarten[] = {"Ein- und Zweifamilienhaus",
                                          "Mietwohngrundstück",
                                          "Wohnungseigentum",
                                          "Wohnungseigentum (wie EFH gestaltet)",
                                          "Teileigentum",
                                          "Geschäftsgrundstück",
                                          "Gemischt genutztes Grundstück",
                                          "Sonstiges bebautes Grundstück"};
// Stored codes in the order of the texts above: index 4, "Teileigentum", is code 32.
constexpr int kCodes[] = {1, 2, 3, 8, 32, 5, 4, 7};

const char* const kDatenverlust =
    "Auf Grund der geänderten Wertermittlungsmethode kann es zu Datenverlusten kommen. Bitte prüfen Sie Ihre Eingaben "
    "und beachten Sie bitte, dass verknüpfte Anlagen gegebenenfalls nicht mehr verbunden sind und/oder geöffnet "
    "werden können.";

}  // namespace

ORMIKBBW2AuswahlGrundstueckDialog::ORMIKBBW2AuswahlGrundstueckDialog() : m_pBBW2(nullptr), m_bMitDokument(false) {
  init();
}

// Only this constructor sets m_bMitDokument, which makes OnOK warn about a changed method. A null
// document leaves m_pBBW2 null, and the methods that use the record check for that.
ORMIKBBW2AuswahlGrundstueckDialog::ORMIKBBW2AuswahlGrundstueckDialog(ORMIKBBW2Document* doc, CWnd* parent,
                                                                     PtString layout)
    : ORMIKDialog(layout.c_str(), parent), m_pBBW2(doc ? doc->GetORMIKBBW2() : nullptr), m_bMitDokument(true) {
  SetDocument(doc);
  init();
}

// Works on a bare record: no document is attached, so the valuation date comes from the
// application's case data, and OnOK neither warns nor recalculates.
ORMIKBBW2AuswahlGrundstueckDialog::ORMIKBBW2AuswahlGrundstueckDialog(ORMIKBBW2* record, CWnd* parent, PtString layout)
    : ORMIKDialog(layout.c_str(), parent), m_pBBW2(record), m_bMitDokument(false) {
  init();
}

ORMIKBBW2AuswahlGrundstueckDialog::~ORMIKBBW2AuswahlGrundstueckDialog() = default;

// Called from the constructors, where a derived override is not yet reachable; a derived class
// must call its own version after this one.
void ORMIKBBW2AuswahlGrundstueckDialog::init() {
  m_mapGrundstuecksart.clear();
  for (int i = 0; i < 8; ++i) m_mapGrundstuecksart[i] = kCodes[i];
}

ORMIKBBW2Document* ORMIKBBW2AuswahlGrundstueckDialog::GetBBW2Document() const {
  return dynamic_cast<ORMIKBBW2Document*>(GetDocument());
}

// The document's date takes precedence. Without a document the case data are asked, and without an
// application the date of a fresh ORMIKStamm is returned.
PtDate ORMIKBBW2AuswahlGrundstueckDialog::Stichtag() const {
  if (ORMIKBBW2Document* doc = GetBBW2Document()) return doc->m_Stamm.m_Stichtag;
  ORMIKStamm stamm;
  if (m_objApp) m_objApp->GetFallDaten(stamm);
  return stamm.m_Stichtag;
}

bool ORMIKBBW2AuswahlGrundstueckDialog::Nach2001() const {
  PtDate d = Stichtag();
  // A missing date counts as after 2001.
  return d.IsEmpty() || d > kEnde2001;
}

int ORMIKBBW2AuswahlGrundstueckDialog::UpdateDocViews(int save) {
  return AnsichtenAustauschen(GetBBW2Document(), save);
}

void ORMIKBBW2AuswahlGrundstueckDialog::FillCombo(UINT id, const char* const* texts, int count) {
  CComboBox combo = GetComboBox(id);
  if (!combo.IsValid()) return;
  // Emptying first keeps a repeated call from doubling the entries; it also drops the selection.
  combo.ResetContent();
  for (int i = 0; i < count; ++i) combo.AddString(texts[i]);
}

// Searches the map backwards from code to index. A code the list does not know, 0 included, gives
// -1, which SetCurSel takes as no selection.
int ORMIKBBW2AuswahlGrundstueckDialog::GrundstuecksartIndex(uint32_t code) const {
  for (const auto& [index, c] : m_mapGrundstuecksart)
    if (static_cast<uint32_t>(c) == code) return index;
  return -1;
}

// Loading sets marks and lists first and then the plain fields; storing reads the plain fields
// first and then derives the codes from marks and lists. Without a record nothing happens.
void ORMIKBBW2AuswahlGrundstueckDialog::ExchangeCommon(CDataExchange* pDX, bool withBebauteFlaeche) {
  if (!pDX || !m_pBBW2) return;
  ORMIKBBW2& r = *m_pBBW2;
  bool save = pDX->m_bSaveAndValidate != FALSE;
  CComboBox sonderfall = GetComboBox(kSonderfall);
  CComboBox art = GetComboBox(kGrundstuecksart);
  if (!save) {
    // The lists are filled only when empty, so a later load keeps the entries a derived dialog has
    // put in.
    if (sonderfall.GetCount() == 0) FillCombo(kSonderfall, kSonderfalltexte, kSonderfallAnzahl);
    if (art.GetCount() == 0) FillCombo(kGrundstuecksart, kGrundstuecksarten, 8);
    for (int i = 0; i < 4; ++i) {
      SetXItemMark(kKind[i], (r.m_Bebauung & kKindValue[i]) != 0);
      if (CNItemBase* radio = FindItem(kKind[i])) radio->SetGroup(&r.m_Bebauung);
    }
    for (int i = 0; i < 5; ++i) {
      SetXItemMark(kMethod[i], (r.m_Bewertungsverfahren & kMethodValue[i]) != 0);
      if (CNItemBase* radio = FindItem(kMethod[i])) radio->SetGroup(&r.m_Bewertungsverfahren);
    }
    SetXItemMark(20820, (r.m_InlandEuEwr & 1) != 0);
    SetXItemMark(20822, (r.m_InlandEuEwr & 2) != 0);
    for (UINT id : {20820u, 20822u})
      if (CNItemBase* radio = FindItem(id)) radio->SetGroup(&r.m_InlandEuEwr);
    EnableFormItem(kSonderfall, (r.m_Bebauung & Bebauung::Anderes) != 0);
    int k = -1;
    // Finds the list index of the stored bit: 4096 gives 0, 16384 gives 2 and 32768 gives 3. With
    // 0 stored, k stays -1 and nothing is selected.
    if (r.m_Sonderfall != 0) {
      // A stored code beyond the four special cases shows the last one.
      k = 0;
      while (k < 3 && (4096u << k) < r.m_Sonderfall) ++k;
    }
    sonderfall.SetCurSel(k);
    art.SetCurSel(GrundstuecksartIndex(r.m_Grundstuecksart));
  }

  _TDX_Mark(pDX, 20624, r.m_VergleichswertKennzeichen, static_cast<uint16_t>(1));
  TDX_Anteil(pDX, 21485, 21490, r.m_AnteilZaehler, r.m_AnteilNenner);
  _TDX_Betrag(pDX, 22235, r.m_SelbstermittelterGrundstueckswert);
  _TDX_Betrag(pDX, 16455, r.m_Eingabebetrag);
  _TDX_Betrag(pDX, 20606, r.m_Vergleichswert);
  _TDX_Betrag(pDX, 19627, r.m_Einheitswert);
  if (withBebauteFlaeche) _TDX_Betrag(pDX, 16459, r.m_BebauteFlaeche);
  _TDX_Prozent(pDX, 20604, r.m_LiegenschaftszinsEingabe);
  _TDX_Prozent(pDX, 20614, r.m_AnteilGewerblich);
  ORMIKGebaeude* haus = nullptr;
  // The months belong to the first building. As long as there is none they wait in
  // m_nMonateOhneGebaeude, from which NeuesHauptgebaeude takes them.
  if (r.m_setGebaeude.baseGet(haus, 0, MapSet::SeekFromStart) == 0 && haus) {
    _TDX_Integer(pDX, kMonate, haus->m_AnzahlMonate);
    r.m_setGebaeude.baseUnget(haus);
  } else {
    _TDX_Integer(pDX, kMonate, m_nMonateOhneGebaeude);
  }
  if (!save) return;

  // Starts from 0, so the field stays 0 if no radio is marked; the method below is treated the
  // same way.
  r.m_Bebauung = 0;
  for (int i = 0; i < 4; ++i)
    if (GetXItemMark(kKind[i])) r.m_Bebauung = kKindValue[i];
  int k = sonderfall.GetCurSel();
  // Reverses the index shown on loading: index 2 becomes 4096 << 2 = 16384. Without the mark on
  // 22200 or without a selection it becomes 0.
  r.m_Sonderfall = (GetXItemMark(22200) && k >= 0 && k <= 3) ? (4096u << k) : 0;
  int index = art.GetCurSel();
  // An empty selection has index -1, which is not in the map and is stored as 0.
  auto code = m_mapGrundstuecksart.find(index);
  r.m_Grundstuecksart = code == m_mapGrundstuecksart.end() ? 0 : static_cast<uint32_t>(code->second);
  r.m_Bewertungsverfahren = 0;
  for (int i = 0; i < 5; ++i)
    if (GetXItemMark(kMethod[i])) r.m_Bewertungsverfahren = kMethodValue[i];
  // This field is not reset beforehand: if neither item is marked, the stored value remains.
  if (GetXItemMark(20820)) r.m_InlandEuEwr = 1;
  if (GetXItemMark(20822)) r.m_InlandEuEwr = 2;
  // The rates depend on the property type, the commercial share and the entered rate, so they are
  // determined only after these have been stored.
  Liegenschaftszinssaetze zins =
      LiegenschaftszinssaetzeAm(Stichtag(), r.m_Grundstuecksart, r.m_AnteilGewerblich, r.m_LiegenschaftszinsEingabe);
  r.m_Liegenschaftszins = zins.m_Zins;
  r.m_Liegenschaftszins2 = zins.m_Zins2;
}

void ORMIKBBW2AuswahlGrundstueckDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  ExchangeCommon(pDX, false);
}

// Works in three steps: the views are exchanged and the flags taken from the record, then the base
// class builds the dialog, then items are enabled from the flags. A valuation date from 2009 on
// narrows the methods further by property type.
BOOL ORMIKBBW2AuswahlGrundstueckDialog::OnInitDialog() {
  UpdateDocViews(TRUE);
  const PtDate stichtag = Stichtag();
  bool U = false, B = false, A = false, M = false, S = false;
  if (m_pBBW2) {
    ORMIKBBW2& r = *m_pBBW2;
    U = (r.m_Bebauung & Bebauung::Unbebaut) != 0;
    B = (r.m_Bebauung & Bebauung::Bebaut) != 0;
    A = (r.m_Bebauung & Bebauung::Anderes) != 0;
    M = B || (A && r.m_Sonderfall != Sonderfall::FremdesGebaeude);
    S = (r.m_Bewertungsverfahren & (16 | 8192 | 32768)) != 0;
    if (Nach2001()) {
      ORMIKBBW2Document* doc = GetBBW2Document();
      // A modified document is recalculated first, so the dialog opens with current values.
      if (doc && doc->IsModified()) r.Berechnen(stichtag);
      // After 2001 this keeps the months field locked.
      S = true;
    }
  }
  BOOL result = ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  SetWindowText("Auswahl der Grundstücksart");
  if (!m_pBBW2) return result;

  EnableFormItem(22222, M);
  EnableFormItem(22225, !U);
  EnableFormItem(22230, !U && !Nach2001());
  EnableFormItem(22231, M);
  EnableFormItem(22232, M);
  EnableFormItem(kMonate, !U && !S);
  bool vergleich = (m_pBBW2->m_Bewertungsverfahren & Bewertungsverfahren::Vergleichswert) != 0;
  EnableFormItem(20606, vergleich);
  EnableFormItem(20624, vergleich);
  EnableFormItem(kGrundstuecksart, B || A);

  // This overrides the general enabling above, but only for a known date and a property that is
  // exactly Bebaut. Type 2, for example, leaves only 22222 open out of the three methods.
  if (!stichtag.IsEmpty() && stichtag >= DatumAb2009 && m_pBBW2->m_Bebauung == Bebauung::Bebaut) {
    uint32_t art = m_pBBW2->m_Grundstuecksart;
    int v = -1, e = -1, s = -1;  // 22232, 22222, 22231; -1 leaves the item as it is
    if (art == 1 || art == 3 || art == 8 || art == 32) v = 1, e = 0, s = 1;
    else if (art == 2) v = 0, e = 1, s = 0;
    else if (art == 4 || art == 5) v = 0, e = 1, s = 1;
    else if (art == 7) v = 1, e = 1, s = 1;
    if (v >= 0) {
      EnableFormItem(22232, v);
      EnableFormItem(22222, e);
      EnableFormItem(22231, s);
    }
  }
  // The commercial share can be entered only for code 4, the mixed-use property.
  EnableFormItem(20614, m_pBBW2->m_Grundstuecksart == 4);
  return result;
}

// Reads all marks before changing any, then enables the lists and methods that fit the choice. The
// method marks must be settled before OnRadioBewertung is called, because it reads them.
void ORMIKBBW2AuswahlGrundstueckDialog::OnRadioBebauung() {
  bool unbebaut = GetXItemMark(22185), bebaut = GetXItemMark(22190), zustand = GetXItemMark(22195),
       anderes = GetXItemMark(22200);
  int k = GetComboBox(kSonderfall).GetCurSel();
  EnableFormItem(kGrundstuecksart, bebaut || anderes);
  EnableFormItem(kSonderfall, anderes);
  // Unbuilt land, property under construction and the fourth special case lose any chosen method.
  if (unbebaut || zustand || k == 3)
    for (UINT id : kMethod) SetXItemMark(id, FALSE);
  EnableFormItem(22222, bebaut || anderes);
  EnableFormItem(22231, bebaut || anderes);
  EnableFormItem(22232, bebaut || anderes);
  EnableFormItem(22225, !unbebaut);
  EnableFormItem(22230, !unbebaut);
  if (Nach2001()) {
    EnableFormItem(22230, FALSE);
    // A marked Mischverfahren is turned into Ertragswert after 2001. This has to come before
    // OnRadioBewertung, which merely clears the mark for such a date, so that no method would be
    // left.
    if (GetXItemMark(22230)) {
      SetXItemMark(22230, FALSE);
      SetXItemMark(22222, TRUE);
    }
  }
  // A list that no longer applies loses its selection, so no leftover type or special case is
  // stored.
  if (!anderes) GetComboBox(kSonderfall).SetCurSel(-1);
  if (!bebaut && !anderes) GetComboBox(kGrundstuecksart).SetCurSel(-1);
  OnRadioBewertung();
}

// Brings the months field and the Vergleichswert items into line with the marked method, and
// clears what no longer applies.
void ORMIKBBW2AuswahlGrundstueckDialog::OnRadioBewertung() {
  bool unbebaut = GetXItemMark(22185), sonder = GetXItemMark(22225), vergleich = GetXItemMark(22232);
  // If the list is not available here, index 0 is assumed, which rules out the months field below.
  int k = HasItem(kSonderfall) || !IsDeclared() ? GetComboBox(kSonderfall).GetCurSel() : 0;
  // No selection gives -1 and does not rule out the months; only the first and third special case
  // do.
  bool monate = !unbebaut && !sonder && k != 0 && k != 2;
  PtDate stichtag = Stichtag();
  // For a known date after 2001 the enabled state of the months field is left alone. An empty date
  // takes the other branch here, although Nach2001 counts it as later.
  if (!stichtag.IsEmpty() && stichtag > kEnde2001) SetXItemMark(22230, FALSE);
  else EnableFormItem(kMonate, monate);
  if (!monate) SetXItemText(kMonate, "");
  EnableFormItem(20606, vergleich);
  EnableFormItem(20624, vergleich);
  // With Vergleichswert chosen its amount and mark are kept; otherwise both are cleared so that
  // they are not stored.
  if (vergleich) return;
  SetXItemText(20606, "");
  SetXItemMark(20624, FALSE);
}

bool ORMIKBBW2AuswahlGrundstueckDialog::IstEinfamiliengruppe(uint32_t code) const {
  return code == 1 || code == 3 || code == 8 || code == 32;
}

// Sets marks and enabled methods to suit a property type. Code 4, for example, clears
// Vergleichswert and leaves 22222 and 22231 open, with their marks unchanged.
void ORMIKBBW2AuswahlGrundstueckDialog::ApplyGrundstuecksart(uint32_t code) {
  // Code 0, meaning no type chosen, ends here and changes nothing.
  if (code < 1 || code > 32) return;
  int v = -1, e = -1, s = -1;
  if (IstEinfamiliengruppe(code)) {
    SetXItemMark(22222, FALSE);
    v = 1, e = 0, s = 1;
  } else if (code == 2) {
    SetXItemMark(22232, FALSE);
    SetXItemMark(22222, TRUE);
    SetXItemMark(22231, FALSE);
    v = 0, e = 1, s = 0;
  } else if (code == 4 || code == 5) {
    SetXItemMark(22232, FALSE);
    v = 0, e = 1, s = 1;
  } else if (code == 7) {
    SetXItemMark(22232, FALSE);
    SetXItemMark(22222, FALSE);
    SetXItemMark(22231, TRUE);
    v = 0, e = 0, s = 1;
  }
  // A code without a branch above leaves the three methods as they were.
  if (v < 0) return;
  EnableFormItem(22232, v);
  EnableFormItem(22222, e);
  EnableFormItem(22231, s);
}

void ORMIKBBW2AuswahlGrundstueckDialog::OnGrundstuecksartChanged() {
  auto code = m_mapGrundstuecksart.find(GetComboBox(kGrundstuecksart).GetCurSel());
  if (code != m_mapGrundstuecksart.end()) ApplyGrundstuecksart(static_cast<uint32_t>(code->second));
  // Must come second, because the call above may have cleared the Vergleichswert mark on which the
  // amount field depends.
  OnRadioBewertung();
}

// Caps the months at 36 when the field is left: 48 becomes 36, while 36 itself passes. The capped
// number is also written to the first building at once, if there is one.
void ORMIKBBW2AuswahlGrundstueckDialog::OnKillFocusMonth() {
  long long monate = 0;
  // A text that is no whole number is refused when the dialog stores it.
  if (!ParseGanzzahl(GetXItemText(kMonate), 0, INT32_MAX, monate) || monate <= kMaxMonate) return;
  SetXItemText(kMonate, "36");
  ORMIKGebaeude* haus = nullptr;
  if (!m_pBBW2 || m_pBBW2->m_setGebaeude.baseGet(haus, 0, MapSet::SeekFromStart) != 0 || !haus) return;
  haus->m_AnzahlMonate = kMaxMonate;
  m_pBBW2->m_setGebaeude.baseUnget(haus);
}

// Derives the building type from the property type: 1 and 8 both give 1. For other types, such as
// 5, a previous type from 1 to 4 is reset to 0 and a higher one like 12 is kept. Passing 0 as the
// previous type shows whether the property type alone decides, since the result is then nonzero
// only in that case.
uint32_t ORMIKBBW2AuswahlGrundstueckDialog::GebaeudeartFuer(uint32_t art, uint32_t bisher) const {
  switch (art) {
    case 1:
    case 8: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    // Teileigentum takes the type of its construction (Anlage 24 Teil II Nr. 5 BewG), which the building-class
    // dialog sets; it is never Wohnungseigentum by default.
    default: return (bisher >= 1 && bisher <= 4) ? 0 : bisher;
  }
}

// Creates the first building when the property has none but needs one, either to hold entered
// months or because the property type fixes a building type.
void ORMIKBBW2AuswahlGrundstueckDialog::NeuesHauptgebaeude() {
  if (m_pBBW2->m_setGebaeude.GetNum() != 0) return;
  bool bebaut = m_pBBW2->m_Bebauung != 0 && m_pBBW2->m_Bebauung != Bebauung::Unbebaut;
  bool typ = bebaut && GebaeudeartFuer(m_pBBW2->m_Grundstuecksart, 0) != 0;
  // Without months and without a fixed type an empty building would serve no purpose.
  if (m_nMonateOhneGebaeude == 0 && !typ) return;
  auto* haus = new ORMIKGebaeude(m_pBBW2->GetBase());
  haus->m_AnzahlMonate = m_nMonateOhneGebaeude;
  if (IstRechtAb(Stichtag(), DatumAb2007)) haus->m_Form2007 = 1;
  haus->Store(1, 0);
  m_pBBW2->m_setGebaeude.Append(haus);
  // The local pin is released only after the list has taken the building; haus must not be used
  // below this line.
  haus->Forget();
  // The property is stored as well because its list of buildings has changed.
  m_pBBW2->Store(1, 0);
}

// The order matters: warn, store, add the building, set the types, recalculate, mark the document.
void ORMIKBBW2AuswahlGrundstueckDialog::OnOK() {
  if (m_bMitDokument && m_pBBW2) {
    // Compared before the base OnOK, whose exchange overwrites the stored method. If 4 is stored
    // and 22231 is no longer marked, the warning appears; declining it returns with the dialog
    // open and the record unchanged.
    uint32_t stored = m_pBBW2->m_Bewertungsverfahren;
    bool lost = ((stored & 1) && !GetXItemMark(22222)) || ((stored & 16) && !GetXItemMark(22225)) ||
                ((stored & 256) && !GetXItemMark(22230)) || ((stored & 2) && !GetXItemMark(22232)) ||
                ((stored & 4) && !GetXItemMark(22231));
    if (lost && AfxMessageBox(kDatenverlust, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
  }
  ORMIKDialog::OnOK();
  if (!HasEnded()) return;  // the exchange refused: the dialog stays open and nothing follows
  if (m_pBBW2) {
    // Done before the loop so that a newly created building gets its type there too.
    NeuesHauptgebaeude();
    ORMIKGebaeude* haus = nullptr;
    for (long i = 0; m_pBBW2->m_setGebaeude.baseGet(haus, i, MapSet::SeekFromStart) == 0 && haus; ++i) {
      // A type the Grundstücksart decides is a row of this dialog's table; a type it keeps keeps its table.
      uint32_t art = GebaeudeartFuer(m_pBBW2->m_Grundstuecksart, haus->m_Gebaeudeart);
      // The second test also covers an unchanged number: with type 2 fixed by the property type,
      // it is set again so that it refers to this dialog's table. A kept type such as 12 under
      // property type 5 is not touched.
      if (art != haus->m_Gebaeudeart || GebaeudeartFuer(m_pBBW2->m_Grundstuecksart, 0) != 0)
        haus->SetzeGebaeudeart(art, Tabelle());
      haus->Store(1, 0);
      m_pBBW2->m_setGebaeude.baseUnget(haus);
    }
  }
  ORMIKBBW2Document* doc = GetBBW2Document();
  if (!doc) return;
  // Runs after the buildings are stored, so the result rests on their new types.
  if (m_pBBW2) m_pBBW2->Berechnen(Stichtag());
  doc->UserModified(1);
}
