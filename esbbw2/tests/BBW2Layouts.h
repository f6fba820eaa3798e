// The six layouts of the Anlage Grundstückswert as the host draws them, declared for the tests.
#pragma once
#include "kvform32/CNLayouts.h"

namespace BBW2Layouts {
// Declares "*BBW2D_1.RRC", "*BBW2E_1.RRC", "*GRUND_1.RRC", "*GRUND09_1.RRC", "*GRUND12_1.RRC" and "*GRUND16_1.RRC".
void DeclareAll();
void ForgetAll();
}  // namespace BBW2Layouts
