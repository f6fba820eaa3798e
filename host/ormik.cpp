// The demonstration host: loads the module and works on a case file, or on the bundled sample case.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/Ausgabe.h"
#include "host/Desk.h"
#include "host/DruckTreiber.h"
#include "host/FallModul.h"
#include "host/ModulLader.h"
#include "host/MusterFall.h"
#include "host/Mustersitzung.h"
#include "host/SkriptPerson.h"
#include "records/ORMIKBBW2.h"
#include "records/Rechtsstand.h"

namespace {

// The commands: how each is called and what it does.
struct Befehl {
  // Both main and Falsch compare the first word of the call with this, so it must match what is
  // typed exactly.
  const char* name;
  // Shown in the help and after a wrong call. Worte also reads it word by word to name a missing
  // argument, so it must start with "ormik" and the command, followed by the required words in the
  // order they are typed.
  const char* aufruf;
  // Lines are separated by newlines without indentation; Hilfe() splits them and indents each one.
  const char* hilfe;
};
// A name listed here passes main's check for known commands. Main's last return runs the
// demonstration for whatever no earlier branch took, so a new entry also needs its own branch
// there.
const Befehl kBefehle[] = {
    {"--version", "ormik --version", "die Dateiversion des Moduls"},
    {"--help", "ormik --help", "diese Hilfe"},
    {"new", "ormik new FALL [--stichtag TT.MM.JJJJ] [--ausgabe 2009|2012|2016] [--muster [2008]]",
     "legt die Falldatei FALL an: mit ihrem Stichtag und der Ausgabe ihrer Formulare (ohne --ausgabe die\n"
     "neueste, deren Recht am Stichtag gilt), mit --muster mit den Daten des Musterfalls (ohne --stichtag an\n"
     "seinem Stichtag 15.03.2010), mit --muster 2008 mit denen des Musterfalls des Rechts bis 2008 (ohne\n"
     "--stichtag am 15.03.2008, mit einem Stichtag bis 31.12.2008); ein Fall ohne Stichtag bewertet nichts"},
    {"case", "ormik case [FALL]", "Stammdaten, Stichtag, Ausgabe und Datensätze des Falls (ohne FALL: der Musterfall)"},
    {"run", "ormik run FALL SKRIPT", "spielt die Sitzung des Skripts über dem Fall und speichert, was sie speichert"},
    {"print", "ormik print FALL [REPORT [N] [TEIL]]",
     "druckt den Ausdruck REPORT über dem N-ten Datensatz (ohne N: dem ersten) als Text, einen Ausdruck in\n"
     "Teilen den Teil TEIL (ohne TEIL: den ersten); ohne REPORT die Ausdrucke, die der Fall drucken kann"},
    {"print-forms", "ormik print-forms FALL", "druckt die Formulare des Falls als Text, jede Seite mit ihren Einträgen"},
    {"demo", "ormik demo",
     "legt einen Musterfall in einer vorläufigen Datei an, spielt die Mustersitzung über ihm und druckt\n"
     "seine Formulare und seinen Berechnungsausdruck"},
};

// Plain help text that steers nothing. The script actions are declared in SkriptPerson::Aktion, so
// a change there has to be repeated here by hand.
const char* const kSitzung =
    "Eine Sitzung hat eine Aktion je Zeile (# beginnt eine Bemerkung; Zahlen sind Feld-, Knopf-, Menü- oder\n"
    "Arbeitsnummern):\n"
    "  menu ID, work ID, open BBW2 N, open BBW202009 N, open BBW20 N, type ID TEXT, press ID (ein Knopf), click ID\n"
    "  (ein Knopf, eine Marke, ein Optionsfeld), select ID ZEILE, double ID ZEILE, leave ID, tab ID SEITE, page N (die\n"
    "  Seite des Registers, ab 1), cell TABELLE ZEILE SPALTE TEXT (ab 1), close, dialog TITEL,\n"
    "  answer ok|cancel|yes|no TEXT\n";

// Pads to a width in characters, not bytes, so that umlauts keep the columns.
std::string Padded(const char* text, size_t width) {
  std::string s(text);
  size_t chars = 0;
  // In UTF-8 the second and later bytes of a character have the form 10xxxxxx and are not counted:
  // "Vermögen" has 9 bytes but counts as 8 characters.
  for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
  // A text already as wide as the column or wider is returned whole, never cut.
  if (chars < width) s.append(width - chars, ' ');
  return s;
}

// The parts a printout prints, each with its title; one without a word for a printout of one part.
std::vector<DruckTreiber::Teil> Teile(const DruckTreiber::Ausdruck& a) {
  std::vector<DruckTreiber::Teil> teile = DruckTreiber::Teile(a.klasse);
  // The added entry has a null word, so callers must test `wort` before making a string of it. In
  // return they can loop over at least one part for every printout.
  if (teile.empty()) teile.push_back({nullptr, a.titel});
  return teile;
}

// Built from the command table and the driver's list of printouts, so an entry added to either
// appears here without further work.
std::string Hilfe() {
  std::string text = "Aufruf:\n";
  for (const Befehl& b : kBefehle) {
    text += "  " + std::string(b.aufruf) + "\n";
    std::string hilfe = b.hilfe;
    // The last line sets `next` to the size, so `pos` becomes size + 1 and the loop ends. For
    // "ab\nc" it cuts at 0 to 2, then 3 to 4, and stops at 5.
    for (size_t pos = 0, next; pos <= hilfe.size(); pos = next + 1) {
      next = hilfe.find('\n', pos);
      if (next == std::string::npos) next = hilfe.size();
      text += "      " + hilfe.substr(pos, next - pos) + "\n";
    }
  }
  text += "Ausdrucke (REPORT):\n";
  for (const DruckTreiber::Ausdruck& a : DruckTreiber::Ausdrucke())
    for (const DruckTreiber::Teil& t : Teile(a))
      text += "  " + Padded(a.klasse, 33) + " " + t.titel + (t.wort ? " (TEIL " + std::string(t.wort) + ")" : "") +
              "\n";
  text += kSitzung;
  text += "ORMIK_HEUTE=TT.MM.JJJJ setzt das heutige Datum.\n";
  return text;
}

// A wrong call: what is wrong, named by its word, and how the command is called.
int Falsch(const std::string& befehl, const std::string& was) {
  // Stays null for a word that is not in the table; the message then carries no call line, only
  // the pointer to the help.
  const Befehl* b = nullptr;
  for (const Befehl& k : kBefehle)
    if (befehl == k.name) b = &k;
  if (b) std::fprintf(stderr, "ormik %s: %s\nAufruf: %s\n", b->name, was.c_str(), b->aufruf);
  else std::fprintf(stderr, "ormik: %s\n", was.c_str());
  std::fprintf(stderr, "ormik --help zeigt alle Befehle.\n");
  // Exit code 2 stands for a wrong call, while work that fails returns 1.
  return 2;
}

// The words after the command, so many as it takes: the missing one or the first too many is named.
bool Worte(const std::string& befehl, int argc, char** argv, int mindestens, int hoechstens, int& rc) {
  // Leaves out the program name and the command. `rc` is written only when the result is false, so
  // callers return it only then.
  int n = argc - 2;
  if (n < mindestens) {
    // The call's words after "ormik" and the command; the missing one is the next of them.
    std::istringstream aufruf;
    for (const Befehl& k : kBefehle)
      if (befehl == k.name) aufruf.str(k.aufruf);
    std::string wort;
    // Reads "ormik", the command, the n words given and one more. For "ormik run FALL" n is 1, so
    // the fourth word is read and the message says "SKRIPT fehlt".
    for (int i = 0; i < n + 3 && aufruf >> wort;) ++i;
    rc = Falsch(befehl, wort + " fehlt");
    return false;
  }
  if (n > hoechstens) {
    // The first extra word stands right behind the allowed ones: "case" takes at most one, so
    // argv[3] is named.
    rc = Falsch(befehl, "das Wort \"" + std::string(argv[2 + hoechstens]) + "\" ist zu viel");
    return false;
  }
  return true;
}

int PrintCase(FallModul& modul) {
  ORMIKStamm stamm;
  // Zero means the data was delivered; any other result ends the command before anything is
  // printed.
  if (modul.GetFallDaten(stamm) != 0) {
    std::fprintf(stderr, "Die Falldaten fehlen.\n");
    return 1;
  }
  std::printf("Fall %u: %s, %s (%s)\n", unsigned(stamm.m_Nummer), stamm.m_Name.c_str(), stamm.m_Vorname.c_str(),
              stamm.IstSchenkung() ? "Schenkung" : "Erbfall");
  std::printf("Stichtag: %s\n", stamm.m_Stichtag.IsEmpty() ? "keiner (der Fall bewertet nichts)"
                                                            : stamm.m_Stichtag.ToString().c_str());
  std::printf("Ausgabe: %s\n", Ausgabe::Text(modul.GetFall().m_Edition).c_str());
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
    // Counted from 1 for the reader, while At() takes the index from 0.
    std::printf("  %ld. %s %s, %s %s\n", i + 1, g.m_Plz.c_str(), g.m_Ort.c_str(), g.m_Strasse.c_str(),
                g.m_Hausnummer.c_str());
  }
  return 0;
}

// A date of the form dd.mm.yyyy, a real day of the years 1800 to 2200.
bool Datum(const char* text, PtDate& datum) {
  unsigned d = 0, m = 0, y = 0;
  char rest = 0;
  // The length is tested first, so the fixed positions read here and in the loop lie within the
  // text.
  bool ok = std::strlen(text) == 10 && text[2] == '.' && text[5] == '.';
  // sscanf alone would let a sign or a blank pass as part of a number, as in "+1.01.2010";
  // requiring digits at the eight other positions rules that out.
  for (int i = 0; ok && i < 10; ++i) ok = i == 2 || i == 5 || (text[i] >= '0' && text[i] <= '9');
  ok = ok && std::sscanf(text, "%2u.%2u.%4u%c", &d, &m, &y, &rest) == 3 && y >= 1800 && y <= 2200;
  // The output is overwritten even when the text is refused, so a caller may use it only after a
  // true result. The casts lose nothing, since two digits give at most 99 and four at most 9999.
  datum = PtDate(static_cast<uint16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d));
  return ok && datum.IsValid();
}

// The one clock of the host from ORMIK_HEUTE (dd.mm.yyyy), when it is set.
bool SetzeHeute() {
  const char* heute = std::getenv("ORMIK_HEUTE");
  // An unset variable is no fault and leaves the clock alone. One that is set but empty is refused
  // below, because its length is not 10.
  if (!heute) return true;
  PtDate datum;
  if (!Datum(heute, datum)) {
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
    // The reason is printed here, so callers only have to return their failure code.
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  MusterFall::Stammdaten(*fall.GetStammBase());
  return true;
}

// Reads all words first, then checks them against each other, and creates the file last, so a
// wrong call writes nothing.
int Neu(int argc, char** argv) {
  const char* path = nullptr;
  const char* stichtagText = nullptr;
  const char* ausgabeText = nullptr;
  bool muster = false;
  bool bis2008 = false;
  for (int i = 2; i < argc; ++i) {
    std::string wort = argv[i];
    if (wort == "--muster" && !muster) {
      muster = true;
      // A "2008" directly after --muster belongs to it and is not taken as the file name. "new
      // --muster 2008" therefore reports a missing FALL, while "new 2008 --muster" names the file
      // 2008.
      if (i + 1 < argc && std::string(argv[i + 1]) == "2008") bis2008 = true, ++i;
    } else if ((wort == "--stichtag" && !stichtagText) || (wort == "--ausgabe" && !ausgabeText)) {
      // Only the end of the call counts as a missing value; otherwise the next word is taken as
      // the value and judged by the checks below.
      if (i + 1 == argc) return Falsch("new", "nach " + wort + " fehlt " + (wort == "--stichtag" ? "TT.MM.JJJJ" : "die Ausgabe"));
      (wort == "--stichtag" ? stichtagText : ausgabeText) = argv[++i];
    } else if (!path && wort.rfind("--", 0) != 0) {
      path = argv[i];
    } else {
      // Reached by an unknown option, by a second file name, and by an option given twice, since
      // each branch above accepts its option only once.
      return Falsch("new", "das Wort \"" + wort + "\" passt hier nicht");
    }
  }
  if (!path) return Falsch("new", "FALL fehlt");
  // The date that holds without --stichtag: empty for a plain case, otherwise that of the chosen
  // sample. A given --stichtag overwrites it in the next step.
  PtDate stichtag = !muster ? PtDate() : bis2008 ? MusterFall::Stichtag2008 : MusterFall::Stichtag;
  if (stichtagText && !Datum(stichtagText, stichtag))
    return Falsch("new", "\"" + std::string(stichtagText) + "\" ist kein Stichtag der Form TT.MM.JJJJ");
  // Its annexes do not hold from 2009.
  if (bis2008 && (stichtag.IsEmpty() || !(stichtag < DatumAb2009)))
    return Falsch("new", "der Musterfall des Rechts bis 2008 braucht einen Stichtag bis 31.12.2008");
  // Needs the final date, so it follows the date checks. It is the default that --ausgabe can
  // replace.
  std::vector<int> edition = Ausgabe::ZumStichtag(stichtag);
  if (ausgabeText && !Ausgabe::VonName(ausgabeText, edition))
    return Falsch("new", "\"" + std::string(ausgabeText) + "\" ist keine Ausgabe; es gibt " + Ausgabe::Namen());
  // An empty answer means that edition and date go together; otherwise the answer is itself the
  // message. It runs after --ausgabe has been read, so a chosen edition is checked as well as the
  // default.
  if (std::string passt = Ausgabe::Passt(edition, stichtag); !passt.empty()) return Falsch("new", passt);

  Fall fall;
  if (bis2008) MusterFall::Fuellen2008(fall, stichtag);
  else if (muster) MusterFall::Fuellen(fall, stichtag);
  // A case without --muster gets its date only here, because neither fill function ran for it.
  fall.m_Stamm.m_Stichtag = stichtag;
  fall.m_Edition = edition;
  std::string error;
  if (!fall.Anlegen(path, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("Falldatei %s angelegt%s.\n", path, !muster ? "" : bis2008 ? " mit dem Musterfall des Rechts bis 2008" : " mit dem Musterfall");
  // Only a hint on stderr: a case without a date is allowed, and the command still returns 0.
  if (stichtag.IsEmpty())
    std::fprintf(stderr, "Der Fall hat keinen Stichtag: er bewertet nichts (ormik new FALL --stichtag TT.MM.JJJJ).\n");
  return 0;
}

// Plays the script over the case file; what the session stores is in the file afterwards.
int Spielen(const char* path, std::istream& in, const std::string& skript) {
  SkriptPerson person;
  std::string fehler;
  // The whole script is read before the case is opened, so a fault in the script ends the command
  // with the case file untouched.
  if (!person.Lesen(in, fehler)) {
    std::fprintf(stderr, "%s: %s\n", skript.c_str(), fehler.c_str());
    return 1;
  }
  Fall fall;
  if (!Oeffnen(fall, path)) return 1;
  // Built over `fall` and declared after it, so it is destroyed first. The same order is needed
  // wherever a module is made over a case.
  FallModul modul(fall);
  bool ok = false;
  {
    // The inner block ends the desk while the person, the module and the case it worked with still
    // exist.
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
  // The path of the script also serves as its label in front of error messages.
  return Spielen(path, in, skript);
}

// Prints the printout over the case's record number `nummer` as the host's print command does, under its title,
// each page as plain text.
int DruckeReport(Fall& fall, const std::string& report, long nummer = 1, int teil = 0) {
  DruckTreiber treiber;
  const DruckTreiber::Ausdruck* ausdruck = DruckTreiber::AusdruckNamens(report);
  // An unknown name leaves the list empty, and the title below is then empty instead of being read
  // at an index that does not exist. For a known printout `teil` must be an index into this list.
  std::vector<DruckTreiber::Teil> teile = ausdruck ? Teile(*ausdruck) : std::vector<DruckTreiber::Teil>{};
  CTKDXProtokollInfo info(teile.empty() ? "" : teile[static_cast<size_t>(teil)].titel, "", PtDate::Today());
  std::string fehler;
  const DruckAuftrag* auftrag = treiber.DruckeAusFall(report, fall, info, nummer, teil, fehler);
  // Null means there is no print job at all, and `fehler` holds the reason. A job that exists but
  // was not finished is handled further down.
  if (!auftrag) {
    std::fprintf(stderr, "%s\n", fehler.c_str());
    return 1;
  }
  // Written before `ok` is tested, so the text of an unfinished printout is still shown before the
  // command fails.
  std::fputs(auftrag->text.c_str(), stdout);
  if (!auftrag->ok) {
    std::fprintf(stderr, "Der Ausdruck %s wurde nicht fertig gedruckt.\n", report.c_str());
    return 1;
  }
  return 0;
}

// The printouts the case can print: those with a record to print over and whose law holds on the Stichtag.
int ListeAusdrucke(Fall& fall, const char* path) {
  std::printf("Ausdrucke über %s (ormik print %s REPORT [N] [TEIL]):\n", path, path);
  // Counts printouts, not their parts; it is needed only to tell that none was listed.
  int gezeigt = 0;
  for (const DruckTreiber::Ausdruck& a : DruckTreiber::Ausdrucke()) {
    long n = DruckTreiber::Anzahl(a.klasse, fall);
    // Skipped when there is no record to print over, or when the driver gives a legal reason
    // against the date; an empty reason means the printout may be used.
    if (n == 0 || !DruckTreiber::Rechtsfehler(a.klasse, fall.m_Stamm.m_Stichtag).empty()) continue;
    // With three records the text is "Nummer 1 bis 3", the range of N that the print command
    // takes.
    std::string nummern = n == 1 ? "Nummer 1" : "Nummer 1 bis " + std::to_string(n);
    for (const DruckTreiber::Teil& t : Teile(a)) {
      std::string wort = t.wort ? ", TEIL " + std::string(t.wort) : "";
      std::printf("  %s %s (%s%s)\n", Padded(a.klasse, 33).c_str(), t.titel, nummern.c_str(), wort.c_str());
    }
    ++gezeigt;
  }
  if (gezeigt == 0) std::printf("  keiner: der Fall hat keinen Datensatz, über dem ein Ausdruck druckt\n");
  if (fall.m_Stamm.m_Stichtag.IsEmpty())
    std::printf("Der Fall hat keinen Stichtag: was bewertet, druckt \"nicht bekannt\".\n");
  return 0;
}

int Drucken(int argc, char** argv) {
  int rc = 0;
  // Up to four words may follow: FALL, REPORT, N and TEIL, so argc is at most 6 below.
  if (!Worte("print", argc, argv, 1, 4, rc)) return rc;
  if (argc >= 4 && !DruckTreiber::AusdruckNamens(argv[3]))
    return Falsch("print", "den Ausdruck \"" + std::string(argv[3]) + "\" gibt es nicht (ormik print " + argv[2] +
                               " zeigt die Ausdrucke des Falls)");
  long nummer = 1;
  int teil = 0;
  // The part word stands last, after the number or in its place.
  std::vector<DruckTreiber::Teil> teile;
  // Asks the driver directly and not the helper above, because the loop makes a string of every
  // word and the helper's extra entry has a null word.
  if (argc >= 4) teile = DruckTreiber::Teile(argv[3]);
  int worte = argc;
  // Only a word after REPORT can name a part, hence at least 5 arguments.
  for (size_t i = 0; argc >= 5 && i < teile.size(); ++i) {
    if (argv[argc - 1] != std::string(teile[i].wort)) continue;
    teil = static_cast<int>(i);
    // The part word is taken off the count, so what remains tells whether a number was given:
    // "print F R TEIL" leaves 4 and keeps record 1, "print F R 2 TEIL" leaves 5.
    --worte;
  }
  // Still 6 means that four words were given and the last one matched no part. The message lists
  // the valid words, or calls the word superfluous if the printout has no parts.
  if (worte == 6) {
    std::string woerter;
    for (const DruckTreiber::Teil& t : teile) woerter += (woerter.empty() ? "" : ", ") + std::string(t.wort);
    if (woerter.empty()) return Falsch("print", "das Wort \"" + std::string(argv[5]) + "\" ist zu viel");
    return Falsch("print",
                  "\"" + std::string(argv[5]) + "\" ist kein Teil des Ausdrucks " + argv[3] + " (" + woerter + ")");
  }
  // With 5 left, argv[4] is the number whether or not a part followed it. A lone word that names
  // no part also lands here and is refused as a number.
  if (worte == 5) {
    std::string n = argv[4];
    // The tests run from left to right, so stol only sees one to six digits and can neither throw
    // nor overflow. Zero is refused because records count from 1.
    if (n.empty() || n.size() > 6 || n.find_first_not_of("0123456789") != std::string::npos || std::stol(n) < 1)
      return Falsch("print", "\"" + n + "\" ist keine Nummer eines Datensatzes (1, 2, ...)");
    nummer = std::stol(n);
  }
  Fall fall;
  if (!Oeffnen(fall, argv[2])) return 1;
  FallModul modul(fall);
  // Without REPORT the command lists what can be printed and prints nothing itself.
  if (argc == 3) return ListeAusdrucke(fall, argv[2]);
  return DruckeReport(fall, argv[3], nummer, teil);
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
  // mkdtemp replaces the XXXXXX in the string's own buffer, so `muster` names the real folder from
  // here on. `ec` is tested first, so no folder is made under a base path that could not be found.
  if (ec || !mkdtemp(muster.data())) {
    std::fprintf(stderr, "Für den Musterfall lässt sich kein vorläufiger Ordner anlegen.\n");
    return 1;
  }
  std::string path = (std::filesystem::path(muster) / "muster.ormik").string();
  // Each step runs only while this is 0, and none returns early, so the removal of the folder at
  // the end is reached after a failure too.
  int rc = 0;
  {
    // The block ends this case before the session opens the same file again by its path.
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
    // stderr does not wait for stdout's buffer, so without the flush an error from the forms could
    // appear before this heading.
    std::fflush(stdout);
    rc = DruckeFormulare(path.c_str());
  }
  if (rc == 0) {
    // Opened anew from the file, so the printout works on what the session stored and not on the
    // sample as first filled.
    Fall fall;
    if (!Oeffnen(fall, path.c_str())) {
      rc = 1;
    } else {
      FallModul modul(fall);
      std::printf("\nBerechnungsausdruck:\n");
      // The printout depends on the date of the case; an empty answer falls back to the fixed name
      // below. Record 1 and the first part come from the defaults of DruckeReport.
      std::string report = DruckTreiber::BerechnungsReport(fall.m_Stamm.m_Stichtag);
      rc = DruckeReport(fall, report.empty() ? "CTORMIKBBW2Berechnung2016Report" : report);
    }
  }
  // With `ec` the call reports a failure there instead of throwing; it is not looked at, so `rc`
  // keeps the result of the demonstration.
  std::filesystem::remove_all(muster, ec);
  return rc;
}

}  // namespace

// Help and unknown commands are settled first, so they need neither a valid ORMIK_HEUTE nor the
// module. The exit code is 0 for success, 1 for failed work and 2 for a wrong call or date.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(Hilfe().c_str(), stderr);
    return 2;
  }
  std::string befehl = argv[1];
  if (befehl == "--help" || befehl == "-h") {
    std::fputs(Hilfe().c_str(), stdout);
    return 0;
  }
  bool bekannt = false;
  for (const Befehl& b : kBefehle) bekannt = bekannt || befehl == b.name;
  if (!bekannt) return Falsch(befehl, "den Befehl \"" + befehl + "\" gibt es nicht");
  // Set before the module is loaded and a case is opened, so the work that follows sees one and
  // the same day.
  if (!SetzeHeute()) return 2;
  // Declared ahead of each case and module object below, so it is destroyed after them.
  ModulLader lader;
  if (!lader.Laden()) {
    std::fprintf(stderr, "%s\n", lader.GetFehler().c_str());
    return 1;
  }
  int rc = 0;
  if (befehl == "--version") {
    if (!Worte(befehl, argc, argv, 0, 0, rc)) return rc;
    // The version is asked of a module object, which needs a case; an empty one is enough.
    Fall fall;
    FallModul modul(fall);
    PtString version;
    modul.GetFileVersion(version);
    std::printf("tormik.dll %s\n", version.c_str());
    return 0;
  }
  if (befehl == "new") return Neu(argc, argv);
  if (befehl == "case") {
    if (!Worte(befehl, argc, argv, 0, 1, rc)) return rc;
    Fall fall;
    // Without FALL the sample is filled in memory only, and no file is read or written.
    if (argc == 2) MusterFall::Fuellen(fall);
    else if (!Oeffnen(fall, argv[2])) return 1;
    FallModul modul(fall);
    return PrintCase(modul);
  }
  // The check runs before either result is chosen, so `rc` already holds its code when it is
  // returned.
  if (befehl == "run") return Worte(befehl, argc, argv, 2, 2, rc) ? Sitzung(argv[2], argv[3]) : rc;
  if (befehl == "print") return Drucken(argc, argv);
  if (befehl == "print-forms") return Worte(befehl, argc, argv, 1, 1, rc) ? DruckeFormulare(argv[2]) : rc;
  // Only "demo" is left here, since unknown words and the other commands have returned above.
  return Worte(befehl, argc, argv, 0, 0, rc) ? Demo() : rc;
}
