/*
 * Moves values between amount items and fields that take only whole numbers, amounts from 0 or
 * shares. The item is found through the form behind pDX, and a missing item leaves its field
 * alone. Loading shows the field; saving reads the typed text, and a refused one puts the field's
 * old value back on show through RefuseInput.
 */
#include "frame/GanzzahlBetrag.h"

#include <limits>

#include "kvdoc/TDX.h"
#include "kvfieldmap/MapBase.h"
#include "kvform32/CNFormBase.h"
#include "mfc/CWnd.h"

namespace {

constexpr long long kMax = std::numeric_limits<int32_t>::max();

CNItemBase* Item(CDataExchange* pDX, UINT id) {
  auto* form = pDX ? dynamic_cast<CNFormBase*>(pDX->m_pDlgWnd) : nullptr;
  return form ? form->FindItemOfKind(id, ItemKind::Amount) : nullptr;
}

CString Shown(int32_t value) { return value == 0 ? CString() : FormatBetrag(value, 2); }

// What the item holds: the field's value while untouched, else the typed whole number; false for a text that is none.
bool Read(CNItemBase* item, long long lo, int32_t& value) {
  // An untouched item counts as a success and leaves `value` alone, so callers preset it with the
  // field's current number.
  if (!item || item->IsUntouched()) return true;
  long long v = 0;
  if (!ParseGanzzahl(item->GetText(), lo, kMax, v)) return false;
  value = static_cast<int32_t>(v);
  return true;
}

}  // namespace

const char* const kErwartetBetragNichtNegativ =
    "Bitte geben Sie einen Betrag von 0 an ein, zum Beispiel 1.234,56 (höchstens 999.999.999.999,99).";

void TDX_GanzzahlBetrag(CDataExchange* pDX, UINT id, int32_t& value, long long lo) {
  CNItemBase* item = Item(pDX, id);
  if (!item) return;
  if (!pDX->m_bSaveAndValidate) {
    item->SetLoadedText(Shown(value));
    return;
  }
  int32_t typed = value;
  if (!Read(item, lo, typed)) {
    RefuseInput(pDX, *item, ErwartetGanzzahl(lo, kMax), Shown(value));
    return;
  }
  value = typed;
  item->MarkSaved();
}

void TDX_BetragNichtNegativ(CDataExchange* pDX, UINT id, double& value) {
  CNItemBase* item = Item(pDX, id);
  if (!item) return;
  // The exchange works on a copy, so a negative amount never reaches the field.
  double typed = value;
  _TDX_Betrag(pDX, id, typed);
  if (!pDX->m_bSaveAndValidate) return;
  if (typed < 0.0) {
    RefuseInput(pDX, *item, kErwartetBetragNichtNegativ, value == 0.0 ? CString() : FormatBetrag(value, 2));
    return;
  }
  value = typed;
}

void TDX_BetragNichtNegativ(CDataExchange* pDX, UINT id, double& value, MapBase& record) {
  CNItemBase* item = Item(pDX, id);
  if (!item) return;
  // This exchange writes straight into the field, because the typed-zero flag is kept under the
  // field's address. Value and flag are noted first so that a refusal can restore both.
  const double vorher = value;
  const bool nullVorher = record.GetGetippteNullFlag(&value);
  _TDX_BetragNullMap(pDX, id, value, record);
  if (!pDX->m_bSaveAndValidate || value >= 0.0) return;
  value = vorher;
  record.SetGetippteNullFlag(&value, nullVorher);
  RefuseInput(pDX, *item, kErwartetBetragNichtNegativ,
              vorher == 0.0 && !nullVorher ? CString() : FormatBetrag(vorher, 2));
}

void TDX_Anteil(CDataExchange* pDX, UINT zaehlerId, UINT nennerId, int32_t& zaehler, int32_t& nenner) {
  if (!pDX) return;
  CNItemBase* z = Item(pDX, zaehlerId);
  CNItemBase* n = Item(pDX, nennerId);
  if (!pDX->m_bSaveAndValidate) {
    if (z) z->SetLoadedText(Shown(zaehler));
    if (n) n->SetLoadedText(Shown(nenner));
    return;
  }
  // A pair nobody touched is not tested, whatever the fields hold.
  if ((!z || z->IsUntouched()) && (!n || n->IsUntouched())) return;
  int32_t tz = zaehler, tn = nenner;
  // An untouched half joins the test with its field's value: with 1/2 stored, typing 3 as the
  // numerator tests 3/2 and is refused.
  if (Read(z, 0, tz) && Read(n, 0, tn) && IstAnteil(tz, tn)) {
    zaehler = tz;
    nenner = tn;
    for (CNItemBase* item : {z, n})
      if (item) item->MarkSaved();
    return;
  }
  // The refusal goes to the touched item, the numerator first. One item is touched here, so
  // `first` is never null.
  CNItemBase* first = z && !z->IsUntouched() ? z : n && !n->IsUntouched() ? n : z ? z : n;
  RefuseInput(pDX, *first, kErwartetAnteil, first == z ? Shown(zaehler) : Shown(nenner));
  if (z && z != first) z->SetLoadedText(Shown(zaehler));
  if (n && n != first) n->SetLoadedText(Shown(nenner));
}
