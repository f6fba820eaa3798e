/*
 * Applies input masks to text items, checks texts against them and picks the mask for a tax
 * office.
 */
#include "kvtax/MaskPictEdit.h"

#include <cctype>

#include "kvform32/CNFormBase.h"
#include "kvmaster/Finanzamt.h"

void MaskPictEdit(CNFormBase* form, UINT id, const CString& mask) {
  CNItemBase* item = form ? form->FindItemOfKind(id, ItemKind::Text) : nullptr;
  if (item) item->SetMaske(mask);
}

bool MaskPictPasst(const CString& text, const CString& mask) {
  const std::string& t = text.str();
  const std::string& m = mask.str();
  // An empty mask sets no restriction, so it accepts every text.
  if (t.empty() || m.empty()) return true;
  if (t.size() != m.size()) return false;
  for (size_t i = 0; i < t.size(); ++i) {
    bool digit = std::isdigit(static_cast<unsigned char>(t[i])) != 0;
    // With mask "99/9", "12/3" fits, but "12-3" fails at the third character, where the mask
    // demands its own "/".
    if (m[i] == '9' ? !digit : t[i] != m[i]) return false;
  }
  return true;
}

CString GetSteuerNrFormat(const Finanzamt* fa) {
  if (!fa || fa->m_SteuerNrFormat.IsEmpty()) return kSteuerNrStandardMaske;
  return CString(fa->m_SteuerNrFormat.str());
}
