/*
 * Plays a person's actions on a form: each call checks that the item can be used, changes its
 * state, sends the window the matching WM_COMMAND notifications and then pumps the waiting
 * messages. State is changed before the notification goes out, because handlers read the item or
 * grid when they are called. Grids and property sheets are reached through the window linked to
 * their item. A refused action returns false and, when the caller passed a string, puts a German
 * reason into it.
 */
#include "kvform32/UserInput.h"

#include "kvform32/CNFormBase.h"
#include "kvform32/CNPropertySheet.h"
#include "kvgrid/CGXGridCore.h"
#include "mfc/Messages.h"

namespace {

// The cast goes across from the window to its second base, so it gives null for a window that is
// not also a CNFormBase.
CNFormBase* Form(CWnd& wnd) { return dynamic_cast<CNFormBase*>(&wnd); }

// Gate for the item actions: returns the item only if it exists on the current page, is enabled
// and visible, and its layer is on. `why` is written only on refusal, so a caller's string stays
// as it was on success.
CNItemBase* Usable(CWnd& wnd, UINT id, std::string* why) {
  auto* form = Form(wnd);
  CNItemBase* item = form ? form->FindItem(id) : nullptr;
  std::string reason;
  // The order matters: each test relies on the ones before it, as the later ones dereference both
  // form and item.
  if (!form) reason = "das Fenster hat keine Felder";
  else if (!item) reason = "auf der Seite gibt es kein Feld " + std::to_string(id);
  else if (!item->IsEnabled()) reason = "das Feld " + std::to_string(id) + " ist gesperrt";
  else if (!item->IsVisible()) reason = "das Feld " + std::to_string(id) + " ist verborgen";
  else if (item->GetLayer() != 0 && !form->IsLayerOn(item->GetLayer()))
    reason = "das Feld " + std::to_string(id) + " liegt auf der Ebene " + std::to_string(item->GetLayer()) +
             ", die ausgeschaltet ist";
  if (reason.empty()) return item;
  if (why) *why = reason;
  return nullptr;
}

// The id goes into the low word and the code into the high word, as Win32 does: id 1001 with
// EN_CHANGE (0x0300) gives 0x030003E9. The control handle in lParam is 0, so handlers must go by
// the id.
void Notify(CWnd& wnd, UINT id, UINT code) { wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), 0); }

}  // namespace

namespace UserInput {

bool Type(CWnd& wnd, UINT id, const char* text, std::string* why) {
  CNItemBase* item = Usable(wnd, id, why);
  if (!item) return false;
  Form(wnd)->SetItemFocus(id);
  // The loaded text is left alone, so IsUntouched turns false unless the typed text equals it.
  item->SetText(text);
  // A handler may close the window; what follows goes only to a window that still exists.
  Notify(wnd, id, EN_CHANGE);
  if (wnd.GetSafeHwnd()) wnd.SendMessage(WM_FIELDCHANGED, id, 0);
  if (wnd.GetSafeHwnd()) Notify(wnd, id, EN_KILLFOCUS);
  AfxPumpMessages();
  return true;
}

bool SelectGridRow(CWnd& wnd, UINT gridItem, unsigned long row, bool doubleClick, std::string* why) {
  CNItemBase* item = Usable(wnd, gridItem, why);
  if (!item) return false;
  auto* grid = dynamic_cast<CGXGridCore*>(item->GetLinkedWnd());
  if (!grid) {
    if (why) *why = "im Feld " + std::to_string(gridItem) + " steht keine Tabelle";
    return false;
  }
  // Only the upper end is checked, so row 0, the column header row, can be clicked too.
  if (row > grid->GetRowCount()) {
    if (why) *why = "die Tabelle hat keine Zeile " + std::to_string(row);
    return false;
  }
  Form(wnd)->SetItemFocus(gridItem);
  // SelectRange adds to the range list, so the old ranges are deleted first. When the grid refuses
  // the selection, the old one stays and a double click is still sent.
  if (grid->OnStartSelection(row, 1, 0, CPoint())) {
    grid->GetParam()->GetRangeList()->DeleteAll();
    grid->SelectRange(CGXRange().SetRows(row, row));
  }
  if (doubleClick) grid->OnLButtonDblClkRowCol(row, 1, 0, CPoint());
  AfxPumpMessages();
  return true;
}

bool SelectGridCells(CWnd& wnd, UINT gridItem, unsigned long top, unsigned long left, unsigned long bottom,
                     unsigned long right, std::string* why) {
  CNItemBase* item = Usable(wnd, gridItem, why);
  if (!item) return false;
  auto* grid = dynamic_cast<CGXGridCore*>(item->GetLinkedWnd());
  // Rows and columns count from 1 and both ends are included: in a grid of 5 rows, 2 to 5 passes,
  // while 3 to 2 or 4 to 6 is refused.
  if (!grid || top < 1 || left < 1 || bottom < top || right < left || bottom > grid->GetRowCount() ||
      right > grid->GetColCount()) {
    if (why) *why = "die Tabelle im Feld " + std::to_string(gridItem) + " hat keine Zellen " + std::to_string(top) + "/" +
                    std::to_string(left) + " bis " + std::to_string(bottom) + "/" + std::to_string(right);
    return false;
  }
  Form(wnd)->SetItemFocus(gridItem);
  if (grid->OnStartSelection(top, left, 0, CPoint())) {
    grid->GetParam()->GetRangeList()->DeleteAll();
    grid->SelectRange(CGXRange(top, left, bottom, right));
  }
  AfxPumpMessages();
  return true;
}

bool TypeIntoCell(CWnd& wnd, UINT gridItem, unsigned long row, unsigned long col, const char* text, std::string* why) {
  CNItemBase* item = Usable(wnd, gridItem, why);
  if (!item) return false;
  auto* grid = dynamic_cast<CGXGridCore*>(item->GetLinkedWnd());
  if (!grid || row < 1 || row > grid->GetRowCount() || col < 1 || col > grid->GetColCount()) {
    if (why)
      *why = "die Tabelle im Feld " + std::to_string(gridItem) + " hat keine Zelle in Zeile " + std::to_string(row) +
             ", Spalte " + std::to_string(col);
    return false;
  }
  CGXStyle cell;
  // A cell the grid has no style for counts as writable; only a composed style can refuse the
  // entry.
  if (grid->ComposeStyleRowCol(row, col, cell) && (!cell.GetEnabled() || cell.GetReadOnly())) {
    if (why)
      *why = "die Zelle in Zeile " + std::to_string(row) + ", Spalte " + std::to_string(col) + " nimmt keine Eingabe an";
    return false;
  }
  Form(wnd)->SetItemFocus(gridItem);
  // The order matters: the cell must be current before its control is fetched, and the value must
  // be stored before OnValidateCell, so that validation finds the new text in the grid as well as
  // in the control. The result of OnValidateCell does not affect the return value: true means
  // typed, not accepted.
  grid->SetCurrentCell(row, col);
  grid->GetCurrentCellControl()->Init(text);
  grid->SetValueRange(CGXRange(row, col, row, col), text);
  grid->OnValidateCell(row, col);
  grid->GetCurrentCellControl()->Done();
  // Every change a person makes in a grid marks the form's document modified, as typing does.
  Notify(wnd, gridItem, EN_CHANGE);
  AfxPumpMessages();
  return true;
}

bool Click(CWnd& wnd, UINT id, std::string* why) {
  CNItemBase* item = Usable(wnd, id, why);
  if (!item) return false;
  Form(wnd)->SetItemFocus(id);
  bool grouped = item->GetGroup() != nullptr;
  // A radio always ends ticked; a mark of a field's group toggles, and ticking it unticks the others.
  if (item->GetKind() == ItemKind::Radio || (grouped && item->IsOfKind(ItemKind::Mark) && !item->GetMark())) {
    Form(wnd)->TickInGroup(*item);
  } else if (item->GetKind() == ItemKind::Mark || item->GetKind() == ItemKind::Unknown) {
    // Called for its side effect: an Unknown item becomes a Mark on its first click. Other kinds,
    // such as buttons, change no state and only send the click.
    item->IsOfKind(ItemKind::Mark);
    item->SetMark(!item->GetMark());
  }
  Notify(wnd, id, BN_CLICKED);
  AfxPumpMessages();
  return true;
}

bool Press(CWnd& wnd, UINT id, std::string* why) {
  // A command without an item of its own (IDOK on an open layout, a menu command) always goes through.
  auto* form = Form(wnd);
  // HasItem is asked first because FindItem inside Usable would bring a missing item into being on
  // an open layout.
  if (form && form->HasItem(id) && !Usable(wnd, id, why)) return false;
  // Code 0 is both BN_CLICKED and the code of a menu command, so one message serves both.
  Notify(wnd, id, 0);
  AfxPumpMessages();
  return true;
}

bool Select(CWnd& wnd, UINT id, int row, bool doubleClick, std::string* why) {
  CNItemBase* item = Usable(wnd, id, why);
  if (!item) return false;
  // The list box works directly on the item's own rows, so the selection set here is what handlers
  // see.
  CListBox list(&item->GetListData());
  if (list.SetCurSel(row) == LB_ERR) {
    if (why) *why = "die Liste " + std::to_string(id) + " hat keine Zeile " + std::to_string(row);
    return false;
  }
  Notify(wnd, id, LBN_SELCHANGE);
  // A combo closes its list with the choice taken and is then left.
  if (item->GetKind() == ItemKind::Combo) {
    Notify(wnd, id, CBN_SELENDOK);
    Notify(wnd, id, CBN_KILLFOCUS);
  }
  if (doubleClick) Notify(wnd, id, LBN_DBLCLK);
  AfxPumpMessages();
  return true;
}

bool Leave(CWnd& wnd, UINT id, std::string* why) {
  CNItemBase* item = Usable(wnd, id, why);
  if (!item) return false;
  Form(wnd)->SetItemFocus(id);
  Notify(wnd, id, item->GetKind() == ItemKind::Combo ? CBN_KILLFOCUS : EN_KILLFOCUS);
  AfxPumpMessages();
  return true;
}

bool SelectTab(CWnd& wnd, UINT sheetItem, int page, std::string* why) {
  CNItemBase* item = Usable(wnd, sheetItem, why);
  auto* sheet = item ? dynamic_cast<CNPropertySheet*>(item->GetLinkedWnd()) : nullptr;
  std::string reason;
  // When Usable refused, it has already filled `why`; reason stays empty and that text is kept.
  // The last branch performs the switch as part of its test, so it runs only for an enabled tab. A
  // tab number beyond the strip counts as enabled and is refused by SetActivePage instead.
  if (item && !sheet) reason = "im Feld " + std::to_string(sheetItem) + " steht kein Register";
  else if (sheet && !sheet->GetTabControl()->IsTabEnabled(page))
    reason = "der Reiter " + std::to_string(page) + " ist ausgeschaltet";
  else if (sheet && !sheet->SetActivePage(page, 1))
    reason = "die Seite " + std::to_string(page) + " lässt sich nicht zeigen";
  if (!sheet || !reason.empty()) {
    if (why && !reason.empty()) *why = reason;
    return false;
  }
  AfxPumpMessages();
  return true;
}

}  // namespace UserInput
