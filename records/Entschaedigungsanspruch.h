// What the Erbbaurecht data say of the claim to compensation at the end of the right.
#pragma once

// Unanswered is every stored code but 1 (a claim marked) and 16 (no claim marked); a claim with a share given as a
// percentage or a fraction is partial.
enum class Entschaedigungsanspruch { KeineAngabe, Kein, Teilweise, Voll };
