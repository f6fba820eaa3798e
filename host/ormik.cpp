// The demonstration host: loads the module and works on the bundled sample case.
#include <cstdio>
#include <cstring>
#include <string>

#include "host/FallModul.h"
#include "host/ModulLader.h"
#include "host/MusterFall.h"

namespace {

// Pads to a width in characters, not bytes, so that umlauts keep the columns.
std::string Padded(const char* text, size_t width) {
  std::string s(text);
  size_t chars = 0;
  for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
  if (chars < width) s.append(width - chars, ' ');
  return s;
}

int Usage() {
  std::fprintf(stderr, "Aufruf: ormik --version | ormik case\n");
  return 2;
}

int PrintCase(FallModul& modul) {
  ORMIKStamm stamm;
  if (modul.GetFallDaten(stamm) != 0) {
    std::fprintf(stderr, "Die Falldaten fehlen.\n");
    return 1;
  }
  std::printf("Fall %u: %s, %s (%s)\n", unsigned(stamm.m_Nummer), stamm.m_Name.c_str(), stamm.m_Vorname.c_str(),
              stamm.IstSchenkung() ? "Schenkung" : "Erbfall");
  std::printf("Stichtag: %s\n", stamm.m_Stichtag.ToString().c_str());
  std::printf("Finanzamt: %s\n", stamm.m_Finanzamt.c_str());
  std::printf("Aktenzeichen: %s\n", stamm.m_Aktenzeichen.c_str());
  std::printf("Erwerber: %s, %s\n", stamm.m_NameErwerber.c_str(), stamm.m_VornameErwerber.c_str());
  struct Row {
    const char* title;
    long count;
  } rows[] = {
      {"Anlage Betriebsvermögen", modul.GetSt12Set()->GetNum()},
      {"Anlage Anteilsbewertung", modul.GetSt18Set()->GetNum()},
      {"Anlage Grundstückswert", modul.GetBBW2Set()->GetNum()},
      {"Land- und Forstwirtschaft bis 2008", modul.GetBBW20Set()->GetNum()},
      {"Land- und Forstwirtschaft ab 2009", modul.GetBBW202009Set()->GetNum()},
      {"Betriebsvermögen ab 2009", modul.GetBV2009Set()->GetNum()},
      {"Vermögen und Schulden", modul.GetBBW70Set()->GetNum()},
  };
  std::printf("Datensätze:\n");
  for (const Row& r : rows) std::printf("  %s %ld\n", Padded(r.title, 36).c_str(), r.count);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  ModulLader lader;
  if (!lader.Laden()) {
    std::fprintf(stderr, "%s\n", lader.GetFehler().c_str());
    return 1;
  }
  Fall fall;
  MusterFall::Fuellen(fall);
  FallModul modul(fall);

  if (std::strcmp(argv[1], "--version") == 0) {
    PtString version;
    modul.GetFileVersion(version);
    std::printf("tormik.dll %s\n", version.c_str());
    return 0;
  }
  if (std::strcmp(argv[1], "case") == 0) return PrintCase(modul);
  return Usage();
}
