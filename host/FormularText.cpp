/*
 * Turns the page a view currently shows into plain text: Seite walks the item ids, skips what is
 * hidden or switched off, and drops each item for which Inhalt returns an empty string.
 */
#include "host/FormularText.h"

#include "kvform32/CNFormBase.h"

namespace {
// What the item shows on paper; empty when it prints nothing.
std::string Inhalt(CNItemBase& item) {
  switch (item.GetKind()) {
    case ItemKind::Mark:
    case ItemKind::Radio:
      return item.GetMark() ? "[x]" : "[ ]";
    case ItemKind::List:
    case ItemKind::Combo: {
      const AfxListData& liste = item.GetListData();
      // Without a valid current row the list counts as empty.
      if (liste.cur < 0 || static_cast<size_t>(liste.cur) >= liste.rows.size()) return "";
      return liste.rows[static_cast<size_t>(liste.cur)].str();
    }
    case ItemKind::Button:
    case ItemKind::Grid:
    case ItemKind::Sheet:
      return "";
    default:
      return item.GetText().str();
  }
}
}  // namespace

std::string FormularText::Seite(const std::string& ueberschrift, const std::string& schluessel, CNFormBase& view) {
  std::string text = ueberschrift + "\n[" + schluessel + "]\n";
  for (UINT id : view.GetItemIds()) {
    CNItemBase* item = view.FindItem(id);
    // Layer 0 is exempt from the layer test, so its visible items print whichever layers are on.
    if (!item || !item->IsVisible() || (item->GetLayer() != 0 && !view.IsLayerOn(item->GetLayer()))) continue;
    std::string inhalt = Inhalt(*item);
    if (inhalt.empty()) continue;
    std::string marke = "  " + std::to_string(id) + "  ";
    // Further lines of a text stand under its first.
    std::string einzug = "\n" + std::string(marke.size(), ' ');
    // The search resumes behind the inserted indent; from p it would find the same line break
    // again and never end. For id 605 the indent is a line break and 7 blanks.
    for (size_t p = inhalt.find('\n'); p != std::string::npos; p = inhalt.find('\n', p + einzug.size()))
      inhalt.replace(p, 1, einzug);
    text += marke + inhalt + "\n";
  }
  return text;
}
