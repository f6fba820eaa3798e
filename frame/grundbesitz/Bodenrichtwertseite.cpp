/*
 * Sets up a page with its caption; GetView climbs two parents, or returns null without a parent.
 */
#include "frame/grundbesitz/Bodenrichtwertseite.h"

Bodenrichtwertseite::Bodenrichtwertseite(const char* layout, CWnd* parent, const char* caption)
    : CNPropertyPage(layout, parent) {
  SetCaption(caption);
}

CWnd* Bodenrichtwertseite::GetView() const { return GetParent() ? GetParent()->GetParent() : nullptr; }
