// The layouts of the Anlage Anteilsbewertung as the host draws them, declared for the tests: the four pages before
// and from 2007, and the master-data dialog.
#pragma once

namespace St18Layouts {
// Declares "*erb18_1.RRC" (three acquirer rows), "*erb18n_1.RRC" (one row), the master-data dialog "*ANT.RRC",
// the sales grid "*ANT3.RRC", "*ANT7.RRC" (Ausstattung) and "*ANT5.RRC" (Organträger).
void DeclareAll();
}  // namespace St18Layouts
