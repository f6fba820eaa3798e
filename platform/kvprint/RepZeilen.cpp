/*
 * Breaks the texts of a placement into printable lines. Umbrechen splits one text at line breaks
 * and wraps each piece by UTF-8 characters, not bytes. Zeilen groups neighbouring texts of the
 * same row object and line and joins their wrapped lines side by side; Anzahl counts that result.
 */
#include "kvprint/RepZeilen.h"

#include <algorithm>

#include "kvprint/RepLayouts.h"

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx; leaving them out counts a two-byte umlaut as
// one character.
bool IstFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t Zeichen(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !IstFolgebyte(c); }));
}

// Byte position of character `n` (UTF-8), or the end.
size_t BytePos(const std::string& s, size_t n) {
  size_t zeichen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IstFolgebyte(s[i])) continue;
    if (zeichen++ == n) return i;
  }
  return s.size();
}

// `breite` must be at least 1, or the hard cut would remove nothing and the loop would not end;
// Umbrechen ensures this.
void Wickle(std::string zeile, size_t breite, std::vector<std::string>& out) {
  while (Zeichen(zeile) > breite) {
    size_t grenze = BytePos(zeile, breite);
    // The blank at the width itself may end the line too.
    size_t blank = zeile.rfind(' ', grenze);
    // With width 5, "abc defgh" breaks at blank 3 into "abc" and "defgh", and the blank is
    // dropped. A leading blank is no break point, since it would yield an empty line.
    if (blank != std::string::npos && blank > 0) {
      out.push_back(zeile.substr(0, blank));
      zeile.erase(0, blank + 1);
    } else {
      out.push_back(zeile.substr(0, grenze));
      zeile.erase(0, grenze);
    }
  }
  out.push_back(std::move(zeile));
}

// The row object a text belongs to: the path above its field.
std::string Zeilenobjekt(const RepText& t) {
  size_t s = t.name.rfind('/');
  return s == std::string::npos ? std::string() : t.name.substr(0, s);
}
}  // namespace

std::vector<std::string> RepZeilen::Umbrechen(const std::string& text, int breite) {
  size_t b = static_cast<size_t>(breite > 0 ? breite : RepLayouts::StandardBreite);
  std::vector<std::string> out;
  size_t anfang = 0;
  // An empty text gives no line, while "a\n\nb" gives three, the middle one empty.
  while (anfang < text.size()) {
    size_t ende = text.find('\n', anfang);
    if (ende == std::string::npos) ende = text.size();
    Wickle(text.substr(anfang, ende - anfang), b, out);
    anfang = ende + 1;
  }
  return out;
}

std::vector<std::string> RepZeilen::Zeilen(const std::vector<RepText>& texte) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < texte.size()) {
    // One line of a row object: its texts side by side, line by line.
    std::string objekt = Zeilenobjekt(texte[i]);
    int zeile = texte[i].zeile;
    std::vector<std::vector<std::string>> spalten;
    for (; i < texte.size() && Zeilenobjekt(texte[i]) == objekt && texte[i].zeile == zeile; ++i) {
      spalten.push_back(Umbrechen(texte[i].text, texte[i].breite));
    }
    size_t hoehe = 0;
    for (const auto& s : spalten) hoehe = std::max(hoehe, s.size());
    for (size_t z = 0; z < hoehe; ++z) {
      std::string zeile;
      for (const auto& s : spalten) {
        // A column that has run out leaves no gap, so later columns move left.
        if (z >= s.size()) continue;
        zeile += (zeile.empty() ? "" : "  ") + s[z];
      }
      out.push_back(std::move(zeile));
    }
  }
  return out;
}

int RepZeilen::Anzahl(const std::vector<RepText>& texte) { return static_cast<int>(Zeilen(texte).size()); }
