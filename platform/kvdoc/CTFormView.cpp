/*
 * Marks the document modified when a command stems from a person's edit, and writes a firm stamp's
 * lines into an item. OnCommand asks IsPersonsChange first and then passes the command to the base
 * class in either case.
 */
#include "kvdoc/CTFormView.h"

#include <string>

#include "kvclient/TKanzleiStempelKoordinator.h"
#include "kvmodule/TModulDll.h"
#include "mfc/CDocument.h"
#include "mfc/Messages.h"

IMPLEMENT_DYNAMIC(CTFormView, CNFormView)

BOOL CTFormView::Create(LPCTSTR, LPCTSTR, DWORD, CWnd* parent, UINT) {
  SetParent(parent);
  CreateHandle();
  return TRUE;
}

int CTFormView::DoAction(LPCTSTR, LPCTSTR, CNActionKeyDesc*) { return 0; }

bool CTFormView::IsPersonsChange(UINT id, UINT code) const {
  if (code == EN_CHANGE) return true;
  // A command or a button press without an item of the page changes no field.
  if (!HasItem(id)) return false;
  ItemKind kind = const_cast<CTFormView*>(this)->FindItem(id)->GetKind();
  // Push buttons send this code too, so the item's kind decides.
  if (code == BN_CLICKED) return kind == ItemKind::Mark || kind == ItemKind::Radio;
  if (code == LBN_SELCHANGE || code == CBN_SELENDOK) return kind == ItemKind::List || kind == ItemKind::Combo;
  return false;
}

BOOL CTFormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The flag is set before the base class handles the command, so a handler already finds the
  // document modified.
  if (IsPersonsChange(LOWORD(wParam), HIWORD(wParam)))
    if (CDocument* doc = GetDocument()) doc->SetModifiedFlag(TRUE);
  return CNFormView::OnCommand(wParam, lParam);
}

void CTFormView::SetXItemText(UINT id, long stempelNr, long mandantNr, int) {
  TModulDll* modul = GetCurrentModul();
  TKanzleiStempelKoordinator koordinator(modul ? modul->GetStammBase() : nullptr);
  KanzleiStempel stempel;
  // Without a stamp the item keeps its text.
  if (koordinator.GetStempel(static_cast<int>(stempelNr), mandantNr, stempel) != 0) return;
  std::string text;
  // Empty lines leave no gap: "A", "", "B" becomes "A\nB".
  for (const PtString& zeile : stempel.m_Zeile)
    if (!zeile.IsEmpty()) text += (text.empty() ? "" : "\n") + zeile.str();
  CNFormBase::SetXItemText(id, text.c_str());
}
