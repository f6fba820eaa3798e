// How the texts of one placement lie in lines: the texts of one row object side by side (those the layout puts on
// a further line of it below them), each row object on lines of its own, a text broken at "\n" and wrapped at its
// width. The engine counts a placement's height with it and the text rendering prints it, so that a rendered page
// never holds more lines than the engine gave it.
#pragma once
#include <string>
#include <vector>
#include "kvprint/RepTranskript.h"

class RepZeilen {
 public:
  // The lines of one text: split at "\n" (a trailing one adds no line); a line longer than `breite` characters
  // wraps at its last blank within the width, a word longer than the width is cut.
  static std::vector<std::string> Umbrechen(const std::string& text, int breite);
  // The lines of a placement's texts, in layout order.
  static std::vector<std::string> Zeilen(const std::vector<RepText>& texte);
  static int Anzahl(const std::vector<RepText>& texte);
};
