/*
 * Exchanges a tax number between a masked text item and its field. Without a form or a text item
 * of that id nothing happens, and a refused text leaves the field unchanged.
 */
#include "frame/TDX_Steuernummer.h"

#include <string>

#include "kvdoc/TDX.h"
#include "kvform32/CNFormBase.h"
#include "kvtax/MaskPictEdit.h"
#include "mfc/CWnd.h"

void TDX_Steuernummer(CDataExchange* pDX, UINT id, PtString& field, const CString& mask) {
  auto* form = pDX ? dynamic_cast<CNFormBase*>(pDX->m_pDlgWnd) : nullptr;
  CNItemBase* item = form ? form->FindItemOfKind(id, ItemKind::Text) : nullptr;
  if (!item) return;
  MaskPictEdit(form, id, mask);
  if (!pDX->m_bSaveAndValidate) {
    item->SetLoadedText(CString(field.str()));
    return;
  }
  // This stands before the mask test, so a loaded number that does not fit the mask does not block
  // saving while nobody has edited it.
  if (item->IsUntouched()) return;
  CString text = item->GetText();
  if (!MaskPictPasst(text, mask)) {
    std::string expects = "Bitte geben Sie die Steuernummer in der Form " + mask.str() + " ein (9 steht für eine Ziffer).";
    RefuseInput(pDX, *item, expects.c_str(), CString(field.str()));
    return;
  }
  field = text;
  item->MarkSaved();
}
