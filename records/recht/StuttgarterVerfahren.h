// The numbers of the Stuttgarter Verfahren for unlisted shares (§ 11 Abs. 2 Satz 2 BewG until 2008), as the
// Erbschaftsteuer-Richtlinien give them. The law folder does not hold the Richtlinien: each number is entered once
// with its source and is not checked against a law text.
#pragma once
#include <optional>

namespace StuttgarterVerfahren {
// Where the numbers stand; none of them is checked against the text.
inline constexpr const char* Quelle = "R 99 bis R 101 und R 103 ErbStR";
inline constexpr bool Geprueft = false;

// R 99 (3) ErbStR: the Betriebsergebnisse of the three Wirtschaftsjahre, oldest first, weighted 1, 2 and 3, and
// their sum divided by the sum of the weights (6).
inline constexpr double Gewicht[3] = {1.0, 2.0, 3.0};
inline constexpr double SummeGewichte = 6.0;
// R 100 (1) ErbStR: the Ertragshundertsatz counts five times beside the Vermögenswert, and the gemeiner Wert is
// 68 percent of that sum.
inline constexpr double FaktorErtragshundertsatz = 5.0;
inline constexpr double AnteilVorlaeufigerWert = 68.0;
// R 101 ErbStR: shares without influence on the management are worth 10 percent less.
inline constexpr double AbschlagOhneEinfluss = 10.0;

// R 100 (3) ErbStR, Abschlag wegen geringer Erträge, and R 103 (3) ErbStR, Abschlag bei Organträgergesellschaften:
// their rates are not known to this project. An Abschlag whose rate is not known counts 0 and is "nicht bekannt".
inline constexpr std::optional<double> AbschlagGeringeErtraegeProzent = std::nullopt;
inline constexpr std::optional<double> AbschlagOrgantraegerProzent = std::nullopt;
}  // namespace StuttgarterVerfahren
