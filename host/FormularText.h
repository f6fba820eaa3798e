// A form page as the desk prints it, in plain text: its heading, the page key the document set up, then each item
// of the page that prints, with its text; a mark ticked "[x]" or not "[ ]".
#pragma once
#include <string>

class CNFormBase;

class FormularText {
 public:
  // The page the view shows now. Items that are hidden, on a layer that is off, or that carry no text (buttons,
  // grids, empty entries) do not print.
  static std::string Seite(const std::string& ueberschrift, const std::string& schluessel, CNFormBase& view);
};
