/*
 * Exchanges a project year's tax number and tax office between the record and a form. The mask is
 * applied to the item in both directions, but the text is checked against it only on saving.
 */
#include "kvdoc/ProjektVjExchange.h"

#include <string>

#include "kvdoc/TDX.h"
#include "kvform32/CNFormBase.h"
#include "kvmaster/MandantenProjektVj.h"
#include "kvtax/MaskPictEdit.h"
#include "mfc/CWnd.h"

void TDX_Steuernummer(CDataExchange* pDX, UINT id, PtString& field, const CString& mask) {
  // A null exchange or a window that is not a form ends the call with nothing changed.
  auto* form = pDX ? dynamic_cast<CNFormBase*>(pDX->m_pDlgWnd) : nullptr;
  if (!form) return;
  CNItemBase* item = form->FindItemOfKind(id, ItemKind::Text);
  if (!item) return;
  MaskPictEdit(form, id, mask);
  if (!pDX->m_bSaveAndValidate) {
    item->SetLoadedText(CString(field.str()));
    return;
  }
  // An untouched item is not checked, so a stored number that does not fit the mask survives.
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

void TDX_ProjektVj(CDataExchange* pDX, MandantenProjektVj& jahr, UINT steuernummerId, UINT finanzamtId,
                   const CString& mask) {
  TDX_Steuernummer(pDX, steuernummerId, jahr.m_Steuernummer, mask);
  _TDX_Text(pDX, finanzamtId, jahr.m_Finanzamt);
}
