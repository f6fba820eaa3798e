/*
 * Edits the leased-in and leased-out marks and shares of a record's rows, one use at a time and
 * directly in those rows. OnInitDialog gathers the rows with leased areas into the dialog's own
 * set, and InitCombobox lists the same rows in the same order, so a combo index doubles as a
 * position in that set. Choosing another entry saves the items into the current row before the
 * next row is fetched and shown. Waehle keeps the current row pinned until another replaces it or
 * the dialog is destroyed.
 */
#include "frame/grundbesitz/ORMIKZuVerpachtungDialog.h"

#include <iterator>

#include "frame/ORMIKDocument.h"
#include "frame/ORMIKFormView.h"
#include "kvdoc/TDX.h"
#include "mfc/Messages.h"
#include "records/LandUndForstBis2008Listen.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKNutzungenPacht.h"

namespace {
constexpr UINT kNutzung = 10009;
constexpr UINT kNutzungGewaehlt = 11202;

// The items of one Wirtschaftsgut: mark, standard share and share, leased in and leased out.
struct Block {
  UINT zuMarke, zuStandard, zuAnteil, verMarke, verStandard, verAnteil;
};
// Block i belongs to element i of the row's mark and share arrays. The ids are written out because
// their gaps differ: 14762 is followed by 14763, but 14769 by 14772.
constexpr Block kBloecke[] = {{14760, 14761, 14762, 14763, 14764, 14765},
                              {14767, 14768, 14769, 14772, 14773, 14774},
                              {14776, 14777, 14778, 14781, 14782, 14783},
                              {14785, 14786, 14787, 14790, 14791, 14792}};

// Decides which rows the dialog offers. OnInitDialog and InitCombobox must both filter with it, or
// combo indices would no longer match positions in the set.
bool HatPachtflaechen(const ORMIKNutzungenPacht& row) {
  return row.m_FlaecheVerpachtet != 0.0 || row.m_FlaecheZupacht != 0.0;
}

bool IstWeinbau(int32_t code) {
  return code == Nutzungsart::WeinbauTrauben || code == Nutzungsart::WeinbauFasswein ||
         code == Nutzungsart::WeinbauFlaschenwein;
}

// The marks are plain ticks of their u16 fields.
void Marke(CDataExchange* pDX, UINT id, uint16_t& field) { _TDX_Mark(pDX, id, field, 1); }
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKZuVerpachtungDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKZuVerpachtungDialog, ORMIKDialog)
ON_CONTROL(CBN_SELENDOK, kNutzung, OnChangeNutzung)
ON_CONTROL(CBN_KILLFOCUS, kNutzung, OnChangeNutzung)
END_MESSAGE_MAP()

ORMIKZuVerpachtungDialog::ORMIKZuVerpachtungDialog() = default;

ORMIKZuVerpachtungDialog::ORMIKZuVerpachtungDialog(ORMIKBBW20* record, CWnd* parent)
    : ORMIKDialog("*BBW20_h.RRC", parent), m_objBBW20(record) {
  SetDocument(nullptr);
}

void ORMIKZuVerpachtungDialog::AusFormular(CView& form, ORMIKDocument* doc, ORMIKBBW20* record) {
  // The form is read last, so nothing is transferred when the document or record is null, and a
  // refused item stops the command before the dialog opens.
  if (!doc || !record || !form.UpdateData(TRUE)) return;
  ORMIKZuVerpachtungDialog dlg(record, &form);
  if (dlg.DoModal() != IDOK) return;
  doc->UserModified(1);
  form.UpdateData(FALSE);
}

// The current row goes back to the record's set unpinned, however the dialog ended.
ORMIKZuVerpachtungDialog::~ORMIKZuVerpachtungDialog() { Waehle(nullptr); }

void ORMIKZuVerpachtungDialog::Waehle(ORMIKNutzungenPacht* row) {
  // The old row is released before the pointer changes, since afterwards nothing here would refer
  // to it. Null is valid on both sides: it means no row is current.
  if (m_objNutzungenPacht) m_objNutzungenPacht->Forget();
  m_objNutzungenPacht = row;
  if (m_objNutzungenPacht) m_objNutzungenPacht->Remember();
}

BOOL ORMIKZuVerpachtungDialog::OnInitDialog() {
  if (m_objBBW20) {
    for (auto* e : m_objBBW20->m_setNutzungenPacht.Elements()) {
      auto* row = static_cast<ORMIKNutzungenPacht*>(e);
      if (!HatPachtflaechen(*row)) continue;
      // Runs before any exchange can show the row.
      row->Berechnen();
      m_setNutzungenPacht.Append(row);
    }
  }
  ORMIKNutzungenPacht* erste = nullptr;
  // A row must be current before the base OnInitDialog, because DoDataExchange fills the row's
  // items only when there is one. Waehle pins it before baseUnget gives back what baseGet fetched.
  if (m_setNutzungenPacht.baseGet(erste, 0) == 0) {
    Waehle(erste);
    m_setNutzungenPacht.baseUnget(erste);
  }
  ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  SetItemFocus(kNutzung);
  SetWindowText("Angaben zur Zu- und Verpachtung");
  InitCombobox();
  Freigabe();
  // By MFC's convention, 0 tells the framework that the focus has already been set and must not be
  // moved to the first item.
  return 0;
}

void ORMIKZuVerpachtungDialog::InitCombobox() {
  CComboBox combo = GetComboBox(kNutzung);
  combo.ResetContent();
  if (m_objBBW20) {
    // Counts the Flaschenwein rows already listed. For example, Trauben, Flaschenwein, Fasswein,
    // Flaschenwein, Trauben get region 1, 1, 2, 2 and none. Rows without leased areas are skipped
    // first and do not count.
    int fuenfer = 0;
    for (auto* e : m_objBBW20->m_setNutzungenPacht.Elements()) {
      const auto* row = static_cast<const ORMIKNutzungenPacht*>(e);
      if (!HatPachtflaechen(*row)) continue;
      // A code outside the table is no use: its row shows the dash of nothing chosen, not the first use.
      const bool bekannt = row->m_Nutzungsart >= 0 && row->m_Nutzungsart < NutzungsartenAnzahl;
      std::string text = bekannt ? NutzungsartText(row->m_Nutzungsart) : Weinbaugebiet(0);
      if (IstWeinbau(row->m_Nutzungsart)) {
        // The first region up to and including the first Flaschenwein row, the second up to and including the
        // next one, none after it.
        if (fuenfer < 2)
          text += std::string(" ") + Weinbaugebiet(fuenfer == 0 ? m_objBBW20->m_Weinbaugebiet : m_objBBW20->m_Weinbaugebiet2);
        if (row->m_Nutzungsart == Nutzungsart::WeinbauFlaschenwein) ++fuenfer;
      }
      combo.AddString(text.c_str());
    }
  }
  if (combo.GetCount() > 0) combo.SetCurSel(0);
  // With an empty list nothing is selected, and the item is disabled.
  EnableFormItem(kNutzungGewaehlt, combo.GetCurSel() >= 0);
}

void ORMIKZuVerpachtungDialog::Freigabe() {
  // Leased-in items follow the leased-in area, leased-out items the leased-out one. The standard
  // shares are not switched here.
  if (!m_objNutzungenPacht) return;
  const BOOL zu = m_objNutzungenPacht->m_FlaecheZupacht > 0.0;
  const BOOL ver = m_objNutzungenPacht->m_FlaecheVerpachtet > 0.0;
  for (const Block& b : kBloecke) {
    EnableFormItem(b.zuMarke, zu);
    EnableFormItem(b.zuAnteil, zu);
    EnableFormItem(b.verMarke, ver);
    EnableFormItem(b.verAnteil, ver);
  }
}

// Runs on a selection and also when the combo loses the focus, so it may reload the row that is
// already current.
void ORMIKZuVerpachtungDialog::OnChangeNutzung() {
  const int k = GetComboBox(kNutzung).GetCurSel();
  if (k < 0) return;
  // Must come before Waehle: the items still belong to the old row and are stored there. If an
  // item is refused, the old row stays current.
  if (!UpdateData(TRUE)) return;
  // If the fetch below fails, no row is current and later exchanges leave the row items alone.
  Waehle(nullptr);
  ORMIKNutzungenPacht* row = nullptr;
  if (m_setNutzungenPacht.baseGet(row, k) != 0 || !row) return;
  Waehle(row);
  UpdateData(FALSE);
  Freigabe();
  m_setNutzungenPacht.baseUnget(row);
}

// A standard share the data library could not determine reads "nicht bekannt", and stays so unless typed over.
void ORMIKZuVerpachtungDialog::ZeigeStandardanteile() {
  for (size_t i = 0; i < std::size(kBloecke); ++i) {
    // The unknown state is looked up by the field's address, so the element itself must be passed,
    // not a copy. One share appears in two items, and both get the text.
    if (!m_objNutzungenPacht->IsNichtBekannt(&m_objNutzungenPacht->m_AnteilProzent[i])) continue;
    for (UINT id : {kBloecke[i].zuStandard, kBloecke[i].verStandard})
      if (CNItemBase* item = FindItem(id)) item->SetLoadedText(ORMIKFormView::kNichtBekannt);
  }
}

void ORMIKZuVerpachtungDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  ORMIKNutzungenPacht* r = m_objNutzungenPacht;
  // Without a current row, as when no use has leased areas, only the base class exchanges data.
  if (!r) return;
  for (int i = 0; i < 4; ++i) {
    Marke(pDX, kBloecke[i].zuMarke, r->m_Zupacht[i]);
    Marke(pDX, kBloecke[i].verMarke, r->m_Verpachtung[i]);
  }
  for (int i = 0; i < 4; ++i) {
    // Bound to the same field as verStandard below; the two items show one value.
    _TDX_Prozent(pDX, kBloecke[i].zuStandard, r->m_AnteilProzent[i]);
    _TDX_Prozent(pDX, kBloecke[i].zuAnteil, r->m_AnteilProzentZupacht[i]);
  }
  for (int i = 0; i < 4; ++i) {
    _TDX_Prozent(pDX, kBloecke[i].verStandard, r->m_AnteilProzent[i]);
    _TDX_Prozent(pDX, kBloecke[i].verAnteil, r->m_AnteilProzentVerpachtung[i]);
  }
  // A share of 0 keeps its unknown state, so an undetermined share is not turned into a known
  // zero.
  if (pDX->m_bSaveAndValidate) {
    // A typed share is known from now on.
    for (double& a : r->m_AnteilProzent)
      if (a != 0.0) r->SetNichtBekannt(&a, false);
  } else {
    // Must follow the exchanges above, which would otherwise overwrite the text with the number.
    ZeigeStandardanteile();
  }
}
