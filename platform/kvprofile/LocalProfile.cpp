/*
 * Holds settings in one process-wide map keyed by file, section and key, next to a count of writes
 * per file. Both start empty on first use, and Leeren replaces them together.
 */
#include "kvprofile/LocalProfile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace {
using Schluessel = std::tuple<std::string, std::string, std::string>;

struct Profil {
  std::map<Schluessel, std::string> werte;
  std::map<std::string, int> schreibvorgaenge;
};

Profil& DasProfil() {
  static Profil p;
  return p;
}

// Null and empty names lead to the same entry.
std::string Text(const char* s) { return s ? s : ""; }
}  // namespace

int AGetLocalProfileNum(const char* section, const char* key, int standard, const char* file) {
  const Profil& p = DasProfil();
  auto it = p.werte.find({Text(file), Text(section), Text(key)});
  if (it == p.werte.end() || it->second.empty()) return standard;
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(it->second.c_str(), &end, 10);
  // The whole text must be a number: "12" yields 12, while "12a" stops at the "a" and yields the
  // default, as does a value outside the int range.
  if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return standard;
  return static_cast<int>(v);
}

int AWriteLocalProfileSetting(const char* section, const char* key, const char* value, const char* file, int) {
  Profil& p = DasProfil();
  p.werte[{Text(file), Text(section), Text(key)}] = Text(value);
  // Writing an unchanged value counts too.
  ++p.schreibvorgaenge[Text(file)];
  return 0;
}

namespace LocalProfile {
int Schreibvorgaenge(const char* file) {
  const Profil& p = DasProfil();
  auto it = p.schreibvorgaenge.find(Text(file));
  return it == p.schreibvorgaenge.end() ? 0 : it->second;
}

void Leeren() { DasProfil() = Profil{}; }
}  // namespace LocalProfile
