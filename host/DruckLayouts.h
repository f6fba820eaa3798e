// The host's report layouts of the product printouts, as its layout files lay them out.
#pragma once
#include <string>

namespace DruckLayouts {

// The layout name the print driver hands the printout of the Anlage Betriebsvermögen.
inline constexpr const char* St12Anlage2 = "ERBSt12Anlage2";

// The layout of the printout of the Anlage Betriebsvermögen under that name: the spacers; the list with its title
// line, titles, sub-list and sum; the sub-list with its titles, row and sum; the row with its label (plain or bold),
// both values and the formula of the pro-rata profit.
void DeclareSt12Anlage2(const std::string& name = St12Anlage2, int seitenhoehe = 60);

}  // namespace DruckLayouts
