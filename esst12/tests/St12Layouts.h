// The layouts of the Anlage Betriebsvermögen as the host draws them, declared for the tests.
#pragma once
#include "kvform32/CNLayouts.h"

namespace St12Layouts {
// Declares the four pages of "*erb12_1.RRC" and "*erb12n_1.RRC" and the selection "*ERB12AW.RRC".
void DeclareAll();
}  // namespace St12Layouts
