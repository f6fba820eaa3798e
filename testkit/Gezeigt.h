// What items show as the person reads them: an amount by its value, whatever number of decimals it is shown with;
// any other text as it stands.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "kvdoc/TDX.h"
#include "kvform32/CNFormBase.h"

inline std::map<UINT, std::string> Gezeigt(CNFormBase& form, const std::vector<UINT>& ids) {
  std::map<UINT, std::string> out;
  for (UINT id : ids) {
    if (!form.HasItem(id)) continue;
    CString text = form.GetXItemText(id);
    double betrag = 0;
    out[id] = ParseBetrag(text, betrag) ? FormatBetrag(betrag, 2).str() : text.str();
  }
  return out;
}
