// Renders a report's pages as plain text: header lines, then the placed objects' lines in placement order, then
// the footer lines.
#pragma once
#include <string>
#include <vector>
#include "kvprint/RepTranskript.h"

class RepTextRenderer {
 public:
  // One text per kept page.
  static std::vector<std::string> Seiten(const RepTranskript& transkript);
  static std::string Seite(const RepSeite& seite);
  // The rule line that opens page n of a printed text.
  static std::string Trennzeile(int nummer);
  // All pages, each opened by a rule line, and the errors at the end.
  static std::string Text(const RepTranskript& transkript);
  // The same from pages already rendered (one per kept page).
  static std::string Text(const RepTranskript& transkript, const std::vector<std::string>& seiten);
};
