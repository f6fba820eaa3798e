// The rent rows of the agricultural forms until 2008 in their layouts: what a person types into and what the form
// computes, for the return and its Einlageblatt alike.
#pragma once
#include "frame/Layoutdatei.h"
#include "frame/grundbesitz/BBW20Mietzeilen.h"

namespace BBW20Mietzeilen {

// The rows `von` to `bis` on a page: of the 2007 layout by `ids`, whose first row and row `seite2` carry the
// Ausstattung marks; of the layout until 2006 by WohnungAlt.
void Mietzeilenlayout(Layoutdatei::Seite& s, bool neu, int von, int bis, Zeile2007 (*ids)(int), int seite2);

}  // namespace BBW20Mietzeilen
