// The kind of property and the valuation method as the titles of the real-estate forms name them.
#pragma once
#include <cstdint>

#include "records/Grundstueckscodes.h"

// "Unbebautes Grundstück" … by ORMIKBBW2::m_Bebauung, empty for any other code.
inline const char* BebauungTitel(uint32_t bebauung) {
  switch (bebauung) {
    case Bebauung::Unbebaut: return "Unbebautes Grundstück";
    case Bebauung::Bebaut: return "Bebautes Grundstück";
    case Bebauung::InBebauung: return "Grundstück im Zustand der Bebauung";
    case Bebauung::Anderes: return "Anderes Grundstück";
    default: return "";
  }
}

// " - Ertragswertverfahren" … by ORMIKBBW2::m_Bewertungsverfahren, as a document title adds it; empty for the
// methods a title does not name.
inline const char* VerfahrenTitel(uint32_t verfahren) {
  switch (verfahren) {
    case Bewertungsverfahren::Ertragswert: return " - Ertragswertverfahren";
    case Bewertungsverfahren::Sonderfall: return " - Bewertung in Sonderfällen";
    case Bewertungsverfahren::Mischverfahren: return " - Mischverfahren";
    default: return "";
  }
}

// The method as the window of the Anlage Grundstückswert names it: every method, Vergleichs- and Sachwert too.
inline const char* VerfahrenFenstertitel(uint32_t verfahren) {
  switch (verfahren) {
    case Bewertungsverfahren::Vergleichswert: return " - Vergleichswertverfahren";
    case Bewertungsverfahren::Sachwert: return " - Sachwertverfahren";
    default: return VerfahrenTitel(verfahren);
  }
}
