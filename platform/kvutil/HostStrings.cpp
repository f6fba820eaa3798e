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
    // The Anlage Anteilsbewertung's yes/no words as its printout states them: 31900 + the word of the capital
    // (0 unanswered, 1 Ja, 16 Nein), 31905 + the word of the Ausstattung der Anteile.
    {31900, "Maßgebliches Nennkapital: nicht bekannt"},
    {31901, "Maßgeblich ist das eingezahlte Nennkapital"},
    {31905, "Unterschiedliche Ausstattung der Anteile: nicht bekannt"},
    {31906, "Die Anteile sind unterschiedlich ausgestattet"},
    {31916, "Maßgeblich ist das volle Nennkapital"},
    {31921, "Die Anteile sind nicht unterschiedlich ausgestattet"},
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
