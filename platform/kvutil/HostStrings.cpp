#include "kvutil/HostStrings.h"

#include <iterator>

namespace {
struct HostString {
  UINT id;
  const char* text;
};

// The host's resources, ordered by id.
constexpr HostString kStrings[] = {
    {31215, "Soll die Anlage Betriebsvermögen \"%s\" wirklich gelöscht werden?"},  // delete question of its selection
    {31217, "Soll die Anlage Aufteilung zu \"%s\" wirklich gelöscht werden?"},  // delete question of its selection
    {31218, "Soll die Anlage Anteilsbewertung \"%s\" wirklich gelöscht werden?"},  // delete question of its selection
    {31220, "Soll das Grundstück \"%s\" wirklich gelöscht werden?"},  // delete question of the property selection
    {31222, "Weitere Angaben siehe gesonderte Aufstellung"},  // overflow line of the form lists
    {32600, "Erbschaft- und Schenkungsteuer"},  // footer of every printout, followed by " zum " and the Stichtag
};
}  // namespace

bool LoadHostString(UINT id, CString& text) {
  for (const HostString& s : kStrings) {
    if (s.id != id) continue;
    text = s.text;
    return true;
  }
  text.Empty();
  return false;
}

CString GetHostString(UINT id) {
  CString text;
  LoadHostString(id, text);
  return text;
}
