// The layouts of the Feststellungserklärung as the host draws them, declared for the tests.
#pragma once
#include "kvform32/CNLayouts.h"

namespace BBW1Layouts {
// Declares "*BBW1_1.RRC", "*FEST_1.RRC", "*FEST09_1.RRC", "*FESTSTELLUNGSERKLAERUNG12_1.RRC",
// "*FESTSTELLUNGSERKLAERUNG16_1.RRC" and the selection layout "*ERB12AW.RRC".
void DeclareAll();
}  // namespace BBW1Layouts
