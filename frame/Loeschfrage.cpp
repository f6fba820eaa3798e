#include "frame/Loeschfrage.h"

#include <cstdio>
#include <vector>

#include "kvutil/HostStrings.h"

namespace {

// Whether the format holds exactly one "%s" and no other conversion ("%%" aside).
bool EinPlatzhalter(const std::string& fmt) {
  int s = 0;
  for (size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] != '%') continue;
    if (i + 1 >= fmt.size()) return false;
    char c = fmt[++i];
    if (c == 's') ++s;
    else if (c != '%') return false;
  }
  return s == 1;
}

}  // namespace

CString Loeschfrage(UINT stringId, const CString& zeile) {
  CString fmt = GetHostString(stringId);
  if (!EinPlatzhalter(fmt.str())) return fmt;
  // The text needs at most the line and the format; the buffer is bounded by both.
  std::vector<char> buffer(zeile.str().size() + fmt.str().size() + 1);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(buffer.data(), buffer.size(), fmt.GetString(), zeile.GetString());
#pragma GCC diagnostic pop
  return CString(buffer.data());
}
