// The layouts of the Anlage Anteilsbewertung as the host draws them, declared for the tests: the four pages before
// and from 2007, and the master-data dialog.
#pragma once

namespace St18Layouts {
// Declares "*erb18_1.RRC" (three acquirer rows), "*erb18n_1.RRC" (one row) and "*ANT.RRC".
void DeclareAll();
}  // namespace St18Layouts
