// The layouts of the Einlageblatt as the host draws them, declared for the tests.
#pragma once

namespace EinlageblattLayouts {
// Declares the old, 2007, 2009, 2012 and 2016 layouts with both pages.
void DeclareAll();
}  // namespace EinlageblattLayouts
