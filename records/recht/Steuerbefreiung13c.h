// The relief for Grundstücke let for residential purposes (§ 13c ErbStG): they count with a share of their value.
#pragma once
#include "records/Rechtsstand.h"
#include "records/recht/Rechtswert.h"

// Percent of the value that counts (§ 13c Abs. 1 ErbStG).
inline constexpr Rechtswert AnsatzVermieteteWohngrundstuecke{
    90.0, DatumAb2009, "§ 13c Abs. 1 ErbStG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3018", true};
