/*
 * Turns item kinds into lower-case names and lets an item of unknown kind settle on the first kind
 * it is asked about.
 */
#include "kvform32/CNItemBase.h"

const char* ItemKindName(ItemKind kind) {
  switch (kind) {
    case ItemKind::Unknown: return "unknown";
    case ItemKind::Text: return "text";
    case ItemKind::Amount: return "amount";
    case ItemKind::Percent: return "percent";
    case ItemKind::Date: return "date";
    case ItemKind::Integer: return "integer";
    case ItemKind::Year: return "year";
    case ItemKind::Mark: return "mark";
    case ItemKind::Static: return "static";
    case ItemKind::Button: return "button";
    case ItemKind::List: return "list";
    case ItemKind::Combo: return "combo";
    case ItemKind::Grid: return "grid";
    case ItemKind::Radio: return "radio";
    case ItemKind::Sheet: return "sheet";
  }
  return "?";
}

// Asking can change the item: an Unknown one becomes the asked kind and keeps it, so a later
// question about another kind answers false.
bool CNItemBase::IsOfKind(ItemKind kind) {
  if (m_kind == ItemKind::Unknown) m_kind = kind;
  return m_kind == kind;
}
