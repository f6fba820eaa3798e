// What a person does with the items of a form or dialog, with the notifications the host sends.
#pragma once
#include <string>
#include "mfc/CWnd.h"

class CNFormBase;

namespace UserInput {
// Types the text into the item and leaves it: EN_CHANGE, then the field-changed message 7286 and
// EN_KILLFOCUS. False (with the reason) when the item is missing, disabled or hidden.
bool Type(CWnd& wnd, UINT id, const char* text, std::string* why = nullptr);
// Clicks a mark (it toggles), a radio (it becomes the one ticked of its group) or a button.
bool Click(CWnd& wnd, UINT id, std::string* why = nullptr);
// Presses a button or a command such as IDOK; false when the button is there but disabled or hidden.
bool Press(CWnd& wnd, UINT id, std::string* why = nullptr);
// Selects row `row` of a list or combo (LBN_SELCHANGE); a double click also sends LBN_DBLCLK.
bool Select(CWnd& wnd, UINT id, int row, bool doubleClick = false, std::string* why = nullptr);
// Puts the focus into the item and leaves it without changing it: a combo gets CBN_KILLFOCUS, any other item
// EN_KILLFOCUS.
bool Leave(CWnd& wnd, UINT id, std::string* why = nullptr);
// Clicks row `row` of the grid that stands in item `gridItem` (the row becomes the selection, when the grid lets a
// selection start there); a double click also sends the grid its double click on that row.
bool SelectGridRow(CWnd& wnd, UINT gridItem, unsigned long row, bool doubleClick = false, std::string* why = nullptr);
// Drags over the cells (top, left) to (bottom, right) of the grid in item `gridItem`: they become the selection.
bool SelectGridCells(CWnd& wnd, UINT gridItem, unsigned long top, unsigned long left, unsigned long bottom,
                     unsigned long right, std::string* why = nullptr);
// Types the text into cell (row, col) of the grid in item `gridItem` and leaves the cell, which the grid then
// validates (OnValidateCell) while the cell's control still holds the text; false when the item holds no grid, the
// cell lies outside it or is disabled or read-only.
bool TypeIntoCell(CWnd& wnd, UINT gridItem, unsigned long row, unsigned long col, const char* text,
                  std::string* why = nullptr);
// Clicks tab `page` of the property sheet that stands in item `sheetItem`; false when the tab is off.
bool SelectTab(CWnd& wnd, UINT sheetItem, int page, std::string* why = nullptr);
// The field-changed message of the host, wParam the item id.
constexpr UINT WM_FIELDCHANGED = 7286;
}  // namespace UserInput
