#include "kvgrid/GridZahl.h"

#include <string>

#include "kvdoc/TDX.h"
#include "kvgrid/CGXAppData.h"
#include "ptdb/PtString.h"

namespace {

// The grid's "C" form: optional sign, digits, one point and digits; as the German form with the point as its comma.
bool CForm(const CString& text, std::string& german) {
  CString t = text;
  t.Trim();
  german = t.str();
  size_t punkt = german.find('.');
  size_t ziffern = german.empty() || (german[0] != '-' && german[0] != '+') ? 0 : 1;
  if (punkt == std::string::npos || punkt == ziffern || punkt + 1 == german.size()) return false;
  german[punkt] = ',';
  return german.find_first_not_of("0123456789,", ziffern) == std::string::npos;
}

}  // namespace

CString GridZahlText(double value) {
  std::string text = PtString(value).str();
  CGXAppData::PutPointInString(text);
  return CString(text);
}

bool GridZahlLesen(const CString& text, const CString& mask, double& out) {
  if (ParseBetrag(text, out)) return true;
  std::string german;
  return mask == ".," && CForm(text, german) && ParseBetrag(german.c_str(), out);
}
