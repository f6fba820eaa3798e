#include "kvgrid/GridZahl.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "kvdoc/TDX.h"
#include "kvgrid/CGXAppData.h"
#include "ptdb/PtString.h"

namespace {

// Optional sign, digits, at most one point `point` with digits after it; nothing else.
bool LeseMitPunkt(const std::string& s, char point, double& out) {
  std::string c;
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) c += s[i++];
  bool digits = false, seenPoint = false;
  for (; i < s.size(); ++i) {
    char ch = s[i];
    if (std::isdigit(static_cast<unsigned char>(ch))) {
      c += ch;
      digits = true;
    } else if (ch == point && !seenPoint) {
      c += '.';
      seenPoint = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  double v = 0;
  auto res = std::from_chars(c.data() + (c[0] == '+' ? 1 : 0), c.data() + c.size(), v);
  if (res.ec != std::errc() || res.ptr != c.data() + c.size() || !std::isfinite(v) || std::fabs(v) > kBetragMax)
    return false;
  out = v;
  return true;
}

// True when every "." stands before exactly three digits and then a "," or the end: German grouping.
bool Gruppiert(const std::string& s) {
  for (size_t i = s.find('.'); i != std::string::npos; i = s.find('.', i + 1)) {
    size_t n = 0;
    while (i + 1 + n < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1 + n]))) ++n;
    if (n != 3) return false;
    size_t after = i + 4;
    if (after < s.size() && s[after] != '.' && s[after] != ',') return false;
  }
  return true;
}

}  // namespace

CString GridZahlText(double value) {
  std::string text = PtString(value).str();
  CGXAppData::PutPointInString(text);
  return CString(text);
}

bool GridZahlLesen(const CString& text, const CString& mask, double& out) {
  std::string s;
  for (char c : text.str())
    if (!std::isspace(static_cast<unsigned char>(c))) s += c;
  if (s.empty()) {
    out = 0;
    return true;
  }
  if (mask == ".,") {
    bool german = s.find(',') != std::string::npos || (s.find('.') != std::string::npos && Gruppiert(s));
    return german ? ParseBetrag(s.c_str(), out) : LeseMitPunkt(s, '.', out);
  }
  return LeseMitPunkt(s, s.find(',') != std::string::npos ? CGXAppData::GetDecimalPoint() : '.', out);
}
