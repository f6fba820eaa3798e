// What a report printed: per page the header and footer, the placed objects with their texts, and the calls that
// shaped the page; the Init arguments, the header record and the job text of the report.
#pragma once
#include <string>
#include <vector>
#include "kvprint/trListKopfFussInfo.h"

struct RepText {
  std::string name;  // path below the placed object, empty for the object's own text
  std::vector<int> ordnung;
  std::string text;
  bool fest = false;  // the layout's fixed text, not set by the printout
  int breite = 0;     // characters of a line before the text wraps
  int zeile = 0;      // the line of its object on which it stands
};

struct RepPlatzierung {
  std::string pfad;  // "Liste/Listzeile"
  std::vector<int> ordnung;
  int flag = 1;
  int y = 0;      // first line on the page
  int hoehe = 0;  // lines it took on the page
  std::vector<RepText> texte;  // the texts that were set and the fixed texts shown with them, in layout order

  // The text shown for the child at that path below the object ("" for its own); empty when none.
  std::string Text(const std::string& name) const;
};

struct RepSeite {
  int nummer = 0;
  std::vector<std::string> kopf;
  std::vector<std::string> fuss;
  std::vector<RepPlatzierung> objekte;
  std::vector<std::string> aufrufe;  // "Arrange Body 1", "ClearObj Liste/Listzeile", "passt nicht Liste/Listzeile"
  bool komplett = true;
  bool ausgegeben = false;  // PrintPage was called

  // The placements of objects with that path, in placement order.
  std::vector<const RepPlatzierung*> Finde(const std::string& pfad) const;
  // True when something other than a spacer was placed.
  bool HatInhalt() const;
  // Lines the placements took, spacers included.
  int Belegt() const;
};

struct RepInitArgs {
  bool aufgerufen = false;
  std::string layout;
  int arg2 = 0;
  int art = 0;
  int arg4 = 0;
  int arg5 = 0;
  unsigned long nummer = 0;
  int arg7 = 0;
  int arg9 = 0;
  std::string titel;
};

struct RepTranskript {
  RepInitArgs init;
  trListKopfFussInfo kopfFuss;
  std::string jobText;
  std::vector<RepSeite> seiten;
  std::vector<std::string> fehler;
  bool fertig = false;  // the report ended by itself, without an error
};
