/*
 * Turns a report transcript into plain text. Seite joins the header, placed objects and footer of
 * one page, Seiten does so for each kept page, and Text sets a rule line before each page and
 * appends the errors. How texts wrap and stand side by side is left to RepZeilen.
 */
#include "kvprint/RepTextRenderer.h"

#include "kvprint/RepZeilen.h"

std::string RepTextRenderer::Seite(const RepSeite& seite) {
  std::string text;
  auto zeile = [&text](const std::string& z) {
    text += z;
    text += '\n';
  };
  for (const std::string& z : seite.kopf) zeile(z);
  // The separating blank line appears only when there is a header; the footer below is treated
  // alike.
  if (!seite.kopf.empty()) zeile("");
  // In placement order: a title placed with its section's first row stands above it, a parent's closing texts
  // where they were placed. Spacers only make room on paper.
  for (const RepPlatzierung& p : seite.objekte) {
    if (p.flag == 0) continue;
    for (const std::string& z : RepZeilen::Zeilen(p.texte)) zeile(z);
  }
  if (!seite.fuss.empty()) zeile("");
  for (const std::string& z : seite.fuss) zeile(z);
  return text;
}

std::vector<std::string> RepTextRenderer::Seiten(const RepTranskript& transkript) {
  std::vector<std::string> seiten;
  seiten.reserve(transkript.seiten.size());
  for (const RepSeite& s : transkript.seiten) seiten.push_back(Seite(s));
  return seiten;
}

std::string RepTextRenderer::Trennzeile(int nummer) {
  return "---------------------------------------- Seite " + std::to_string(nummer) + "\n";
}

std::string RepTextRenderer::Text(const RepTranskript& transkript) { return Text(transkript, Seiten(transkript)); }

std::string RepTextRenderer::Text(const RepTranskript& transkript, const std::vector<std::string>& seiten) {
  std::string text;
  // Stops at the shorter list, so a differing page count never reads past the end.
  for (size_t i = 0; i < transkript.seiten.size() && i < seiten.size(); ++i) {
    text += Trennzeile(transkript.seiten[i].nummer);
    text += seiten[i];
  }
  for (const std::string& f : transkript.fehler) text += "Fehler: " + f + "\n";
  return text;
}
