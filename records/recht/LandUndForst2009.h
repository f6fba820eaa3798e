// The numbers of §§ 163 and 164 BewG that the valuation of agricultural and forestry property from 2009 uses beside
// Anlagen 14 to 18, each once with its first Stichtag and its source.
#pragma once
#include "records/Rechtsstand.h"
#include "records/recht/LandUndForstDaten.h"
#include "records/recht/Rechtswert.h"

namespace LandUndForst2009 {
// Read off the law text (LandUndForstDaten.h).
inline constexpr Rechtswert Kapitalisierungszinssatz{
    Kapitalisierungszinssatz163, DatumAb2009,
    "§ 163 Abs. 11 Satz 2, § 164 Abs. 3 und 5 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3018",
    true};
inline constexpr Rechtswert Kapitalisierungsfaktor{
    Kapitalisierungsfaktor163, DatumAb2009,
    "§ 163 Abs. 11 Satz 2, § 164 Abs. 3 und 5 BewG in der Fassung des ErbStRG vom 24.12.2008, BGBl. I 2008 S. 3018",
    true};
static_assert(Kapitalisierungsfaktor163 == Kapitalisierungsfaktor164Abs3 &&
                  Kapitalisierungsfaktor163 == Kapitalisierungsfaktor164Abs5,
              "§§ 163 and 164 capitalise with one factor");
// The sum of the Standarddeckungsbeiträge divided by this gives the Betriebsgröße in EGE.
inline constexpr Rechtswert EgeTeiler{EgeTeiler163, DatumAb2009, "§ 163 Abs. 3 Satz 4 BewG", true};
// Kleinbetriebe below 40 EGE, Mittelbetriebe from 40 to 100, Großbetriebe above 100.
inline constexpr Rechtswert EgeKleinbetriebBisUnter{EgeKleinbetriebBisUnter163, DatumAb2009,
                                                    "§ 163 Abs. 3 Satz 4 Nr. 1 BewG", true};
inline constexpr Rechtswert EgeGrossbetriebUeber{EgeGrossbetriebUeber163, DatumAb2009,
                                                 "§ 163 Abs. 3 Satz 4 Nr. 3 BewG", true};
// EUR/ha.
inline constexpr Rechtswert ReingewinnGeringstland{ReingewinnGeringstland163, DatumAb2009, "§ 163 Abs. 9 BewG", true};
inline constexpr Rechtswert ReingewinnUnland{ReingewinnUnland163, DatumAb2009, "§ 163 Abs. 10 BewG", true};

// Not in the law text: the rates per hectare the law leaves to a pauschalierter Reingewinn (§ 163 Abs. 8) and the
// Pachtpreise of the uses Anlagen 14 to 18 do not list (§ 164 Abs. 2), entered with that source, checked against no
// text.
inline constexpr Rechtswert ReingewinnAbbauland{
    270.0, DatumAb2009, "§ 163 Abs. 8 BewG, pauschalierter Reingewinn des Abbaulands; nicht im Gesetzestext, nicht am "
                        "Text geprüft", false};
inline constexpr Rechtswert PachtpreisAbbauland{
    136.0, DatumAb2009, "§ 164 Abs. 2 BewG, Pachtpreis des Abbaulands; nicht im Gesetzestext, nicht am Text geprüft",
    false};
inline constexpr Rechtswert PachtpreisGeringstland{
    5.4, DatumAb2009, "§ 164 Abs. 2 BewG, Pachtpreis des Geringstlands; nicht im Gesetzestext, nicht am Text geprüft",
    false};
inline constexpr Rechtswert PachtpreisSonstigeNutzungen{
    171.0, DatumAb2009,
    "§ 164 Abs. 2 BewG, Pachtpreis der sonstigen land- und forstwirtschaftlichen Nutzungen; nicht im Gesetzestext, "
    "nicht am Text geprüft",
    false};
}  // namespace LandUndForst2009
