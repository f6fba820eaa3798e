#include "kvprint/RepTextRenderer.h"

#include <algorithm>
#include <sstream>

namespace {
bool IstVorfahr(const std::vector<int>& oben, const std::vector<int>& unten) {
  return oben.size() < unten.size() && std::equal(oben.begin(), oben.end(), unten.begin());
}

// Splits a text into its lines; a trailing line break adds no line.
void Zeilen(const std::string& text, std::vector<std::string>& out) {
  std::istringstream in(text);
  for (std::string z; std::getline(in, z);) out.push_back(z);
}

class Seitenleser {
 public:
  explicit Seitenleser(const RepSeite& seite) : m_seite(seite), m_aufgenommen(seite.objekte.size(), -1) {
    // A parent printed after its children takes them into its own place.
    const auto& o = seite.objekte;
    for (size_t i = 0; i < o.size(); ++i) {
      for (size_t j = i + 1; j < o.size(); ++j) {
        if (o[j].flag != 0 && IstVorfahr(o[j].ordnung, o[i].ordnung)) {
          m_aufgenommen[i] = static_cast<int>(j);
          break;
        }
      }
    }
  }

  void Rumpf(std::vector<std::string>& out) const {
    for (size_t i = 0; i < m_seite.objekte.size(); ++i) {
      if (m_aufgenommen[i] < 0) Objekt(i, out);
    }
  }

 private:
  struct Teil {
    const std::vector<int>* ordnung;
    const RepText* text;  // or
    size_t objekt;
  };

  void Objekt(size_t j, std::vector<std::string>& out) const {
    const RepPlatzierung& p = m_seite.objekte[j];
    // Spacers only make room on paper.
    if (p.flag == 0) return;
    std::vector<Teil> teile;
    for (const RepText& t : p.texte) teile.push_back({&t.ordnung, &t, 0});
    for (size_t i = 0; i < j; ++i) {
      if (m_aufgenommen[i] == static_cast<int>(j)) teile.push_back({&m_seite.objekte[i].ordnung, nullptr, i});
    }
    std::stable_sort(teile.begin(), teile.end(), [](const Teil& a, const Teil& b) { return *a.ordnung < *b.ordnung; });
    std::string zeile;
    auto abschliessen = [&]() {
      if (!zeile.empty()) Zeilen(zeile, out);
      zeile.clear();
    };
    for (const Teil& t : teile) {
      if (t.text) {
        zeile += (zeile.empty() ? "" : "  ") + t.text->text;
        continue;
      }
      abschliessen();
      Objekt(t.objekt, out);
    }
    abschliessen();
  }

  const RepSeite& m_seite;
  std::vector<int> m_aufgenommen;
};
}  // namespace

std::string RepTextRenderer::Seite(const RepSeite& seite) {
  std::vector<std::string> zeilen = seite.kopf;
  if (!seite.kopf.empty()) zeilen.emplace_back();
  Seitenleser(seite).Rumpf(zeilen);
  if (!seite.fuss.empty()) zeilen.emplace_back();
  zeilen.insert(zeilen.end(), seite.fuss.begin(), seite.fuss.end());
  std::string text;
  for (const std::string& z : zeilen) text += z + "\n";
  return text;
}

std::vector<std::string> RepTextRenderer::Seiten(const RepTranskript& transkript) {
  std::vector<std::string> seiten;
  for (const RepSeite& s : transkript.seiten) seiten.push_back(Seite(s));
  return seiten;
}

std::string RepTextRenderer::Text(const RepTranskript& transkript) {
  std::string text;
  for (const RepSeite& s : transkript.seiten) {
    text += "---------------------------------------- Seite " + std::to_string(s.nummer) + "\n";
    text += Seite(s);
  }
  for (const std::string& f : transkript.fehler) text += "Fehler: " + f + "\n";
  return text;
}
