// The demonstration host: loads the module and works on a case file, or on the bundled sample case.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/Desk.h"
#include "host/DruckTreiber.h"
#include "host/FallModul.h"
#include "host/ModulLader.h"
#include "host/MusterFall.h"
#include "host/Mustersitzung.h"
#include "host/SkriptPerson.h"
#include "records/ORMIKBBW2.h"

namespace {

const char* const kHilfe =
    "Aufruf:\n"
    "  ormik --version              die Dateiversion des Moduls\n"
    "  ormik --help                 diese Hilfe\n"
    "  ormik new FALL [--muster]    legt die Falldatei FALL an, mit --muster mit den Daten des Musterfalls\n"
    "  ormik case [FALL]            Stammdaten und Datensätze des Falls (ohne FALL: der Musterfall)\n"
    "  ormik run FALL SKRIPT        spielt die Sitzung des Skripts über dem Fall und speichert, was sie speichert\n"
    "  ormik print FALL REPORT      druckt den Report (seinen Klassennamen, etwa CTORMIKSt12Anlage2Report) über\n"
    "                               dem Fall als Text\n"
    "  ormik print-forms FALL       druckt die Formulare des Falls als Text, jede Seite mit ihren Einträgen\n"
    "  ormik demo                   legt einen Musterfall in einer vorläufigen Datei an, spielt die Mustersitzung\n"
    "                               über ihm und druckt seine Formulare und seinen Berechnungsausdruck\n"
    "ORMIK_HEUTE=TT.MM.JJJJ setzt das heutige Datum.\n";

// Pads to a width in characters, not bytes, so that umlauts keep the columns.
std::string Padded(const char* text, size_t width) {
  std::string s(text);
  size_t chars = 0;
  for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
  if (chars < width) s.append(width - chars, ' ');
  return s;
}

int Usage() {
  std::fputs(kHilfe, stderr);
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
  ORMIKBBW2Set& grundstuecke = *modul.GetBBW2Set();
  if (grundstuecke.GetNum() > 0) std::printf("Grundstücke:\n");
  for (long i = 0; i < grundstuecke.GetNum(); ++i) {
    const ORMIKBBW2& g = *grundstuecke.At(i);
    std::printf("  %ld. %s %s, %s %s\n", i + 1, g.m_Plz.c_str(), g.m_Ort.c_str(), g.m_Strasse.c_str(),
                g.m_Hausnummer.c_str());
  }
  return 0;
}

// The one clock of the host from ORMIK_HEUTE (dd.mm.yyyy), when it is set.
bool SetzeHeute() {
  const char* heute = std::getenv("ORMIK_HEUTE");
  if (!heute) return true;
  unsigned d = 0, m = 0, y = 0;
  char rest = 0;
  bool ok = std::strlen(heute) == 10 && heute[2] == '.' && heute[5] == '.';
  for (int i = 0; ok && i < 10; ++i) ok = i == 2 || i == 5 || (heute[i] >= '0' && heute[i] <= '9');
  ok = ok &&
            std::sscanf(heute, "%2u.%2u.%4u%c", &d, &m, &y, &rest) == 3 && y >= 1800 && y <= 2200;
  PtDate datum(static_cast<uint16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d));
  if (!ok || !datum.IsValid()) {
    std::fprintf(stderr, "ORMIK_HEUTE \"%s\" ist kein Datum der Form TT.MM.JJJJ.\n", heute);
    return false;
  }
  PtDate::SetToday(datum);
  return true;
}

// A case from its file, with the host's master data beside it.
bool Oeffnen(Fall& fall, const char* path) {
  std::string error;
  if (!fall.Oeffnen(path, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  MusterFall::Stammdaten(*fall.GetStammBase());
  return true;
}

int Neu(int argc, char** argv) {
  bool muster = argc == 4 && std::strcmp(argv[3], "--muster") == 0;
  if (argc != 3 && !muster) return Usage();
  Fall fall;
  if (muster) MusterFall::Fuellen(fall);
  std::string error;
  if (!fall.Anlegen(argv[2], error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("Falldatei %s angelegt%s.\n", argv[2], muster ? " mit dem Musterfall" : "");
  return 0;
}

// Plays the script over the case file; what the session stores is in the file afterwards.
int Spielen(const char* path, std::istream& in, const std::string& skript) {
  SkriptPerson person;
  std::string fehler;
  if (!person.Lesen(in, fehler)) {
    std::fprintf(stderr, "%s: %s\n", skript.c_str(), fehler.c_str());
    return 1;
  }
  Fall fall;
  if (!Oeffnen(fall, path)) return 1;
  FallModul modul(fall);
  bool ok = false;
  {
    Desk desk(&person);
    ok = person.Spielen(modul, desk, fehler);
    // What is still open after a failed session is thrown away, never stored behind the person's back.
    desk.DiscardAll();
  }
  if (!ok) {
    std::fprintf(stderr, "%s: %s\n", skript.c_str(), fehler.c_str());
    return 1;
  }
  std::printf("Sitzung %s über %s beendet.\n", skript.c_str(), path);
  return 0;
}

int Sitzung(const char* path, const char* skript) {
  std::ifstream in(skript);
  if (!in) {
    std::fprintf(stderr, "Das Skript \"%s\" lässt sich nicht lesen.\n", skript);
    return 1;
  }
  return Spielen(path, in, skript);
}

// The title of the print job, as the host's print command names it.
CString Drucktitel(const std::string& report) {
  if (report == "CTORMIKSt12Anlage2Report") return "Anlage Betriebsvermögen";
  return report.c_str();
}

// Prints the printout over the case as the host's print command does, each page as plain text.
int DruckeReport(Fall& fall, const std::string& report) {
  DruckTreiber treiber;
  const DruckAuftrag* auftrag =
      treiber.DruckeAusFall(report, fall, CTKDXProtokollInfo(Drucktitel(report), "", PtDate::Today()));
  if (!auftrag) {
    std::fprintf(stderr, "Den Report %s gibt es nicht, oder der Fall hat keinen Datensatz für ihn.\n", report.c_str());
    return 1;
  }
  std::fputs(auftrag->text.c_str(), stdout);
  if (!auftrag->ok) {
    std::fprintf(stderr, "Der Report %s wurde nicht fertig gedruckt.\n", report.c_str());
    return 1;
  }
  return 0;
}

int Drucken(const char* path, const char* report) {
  Fall fall;
  if (!Oeffnen(fall, path)) return 1;
  FallModul modul(fall);
  return DruckeReport(fall, report);
}

// Prints every form the module registers with the host, over the case, as the desk prints forms.
int DruckeFormulare(const char* path) {
  Fall fall;
  if (!Oeffnen(fall, path)) return 1;
  FallModul modul(fall);
  Desk desk;
  DruckTreiber treiber;
  const DruckAuftrag& auftrag = treiber.DruckeFormulare(modul.GetFormularHandler());
  std::fputs(auftrag.text.c_str(), stdout);
  if (!auftrag.ok) {
    std::fprintf(stderr, "Die Formulare wurden nicht vollständig gedruckt.\n");
    return 1;
  }
  return 0;
}

// A sample case in a file of its own that goes with the demonstration: the bundled session over it, then its forms
// and the calculation printout of its property.
int Demo() {
  std::error_code ec;
  std::filesystem::path basis = std::filesystem::temp_directory_path(ec);
  std::string muster = (basis / "ormik-demo-XXXXXX").string();
  if (ec || !mkdtemp(muster.data())) {
    std::fprintf(stderr, "Für den Musterfall lässt sich kein vorläufiger Ordner anlegen.\n");
    return 1;
  }
  std::string path = (std::filesystem::path(muster) / "muster.ormik").string();
  int rc = 0;
  {
    Fall fall;
    MusterFall::Fuellen(fall);
    std::string error;
    if (!fall.Anlegen(path, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      rc = 1;
    } else {
      std::printf("Falldatei %s angelegt mit dem Musterfall.\n", path.c_str());
    }
  }
  if (rc == 0) {
    std::istringstream sitzung(Mustersitzung::Text());
    rc = Spielen(path.c_str(), sitzung, "Mustersitzung");
  }
  if (rc == 0) {
    std::printf("\nFormulare:\n");
    std::fflush(stdout);
    rc = DruckeFormulare(path.c_str());
  }
  if (rc == 0) {
    Fall fall;
    if (!Oeffnen(fall, path.c_str())) {
      rc = 1;
    } else {
      FallModul modul(fall);
      std::printf("\nBerechnungsausdruck:\n");
      rc = DruckeReport(fall, DruckTreiber::BerechnungsReport(fall.m_Stamm.m_Stichtag));
    }
  }
  std::filesystem::remove_all(muster, ec);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string befehl = argv[1];
  if (befehl == "--help" || befehl == "-h") {
    std::fputs(kHilfe, stdout);
    return 0;
  }
  if (!SetzeHeute()) return 2;
  ModulLader lader;
  if (!lader.Laden()) {
    std::fprintf(stderr, "%s\n", lader.GetFehler().c_str());
    return 1;
  }
  if (befehl == "--version" && argc == 2) {
    Fall fall;
    FallModul modul(fall);
    PtString version;
    modul.GetFileVersion(version);
    std::printf("tormik.dll %s\n", version.c_str());
    return 0;
  }
  if (befehl == "new") return Neu(argc, argv);
  if (befehl == "case" && argc <= 3) {
    Fall fall;
    if (argc == 2) MusterFall::Fuellen(fall);
    else if (!Oeffnen(fall, argv[2])) return 1;
    FallModul modul(fall);
    return PrintCase(modul);
  }
  if (befehl == "run" && argc == 4) return Sitzung(argv[2], argv[3]);
  if (befehl == "print" && argc == 4) return Drucken(argv[2], argv[3]);
  if (befehl == "print-forms" && argc == 3) return DruckeFormulare(argv[2]);
  if (befehl == "demo" && argc == 2) return Demo();
  return Usage();
}
