/*
 * Answers questions about a recorded page: the text or placements at a path, and how far the page
 * is filled.
 */
#include "kvprint/RepTranskript.h"

std::string RepPlatzierung::Text(const std::string& name) const {
  for (const RepText& t : texte) {
    if (t.name == name) return t.text;
  }
  return {};
}

// The pointers lead into `objekte` and hold only until that vector changes or the page is
// destroyed.
std::vector<const RepPlatzierung*> RepSeite::Finde(const std::string& pfad) const {
  std::vector<const RepPlatzierung*> gefunden;
  for (const RepPlatzierung& p : objekte) {
    if (p.pfad == pfad) gefunden.push_back(&p);
  }
  return gefunden;
}

bool RepSeite::HatInhalt() const {
  for (const RepPlatzierung& p : objekte) {
    if (p.flag != 0) return true;
  }
  return false;
}

int RepSeite::Belegt() const {
  int zeilen = 0;
  for (const RepPlatzierung& p : objekte) zeilen += p.hoehe;
  return zeilen;
}
