// The codes an Anlage Anteilsbewertung stores for how its gemeiner Wert is determined; its Ja/Nein words are those
// of Grundstueckscodes.h.
#pragma once
#include <cstdint>

#include "records/Grundstueckscodes.h"

namespace ArtDerErmittlung {
inline constexpr int32_t Verkaeufe = 1;       // "Wertermittlung aus Verkäufen"
inline constexpr int32_t Neugruendung = 16;   // "Wertermittlung bei Neugründungen"
inline constexpr int32_t Schaetzung = 256;    // "Schätzung des gemeinen Werts" by the Stuttgarter Verfahren
}  // namespace ArtDerErmittlung
