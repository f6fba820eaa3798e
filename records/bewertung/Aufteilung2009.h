// The split of the Wirtschaftsteil of a farm held by a partnership by the law from 2009 (§ 168 Abs. 3 to 6 BewG): in
// the proportions of the Mindestwert (Abs. 4), the Grund und Boden to its owner and the partnership's by the
// acquirer's share (Nr. 1), the Besatzkapital by the shares the partnership and the partner provide (Nr. 2), the
// Verbindlichkeiten to their debtor (Nr. 3), and the Fortführungswert in the ratio of the acquirer's part of the
// Mindestwert to the whole.
//
// The split inputs of the record, read by § 168: m_AnteilProzentAufteilung [0] the part of the partner's own land
// that passes, [1] the part of the Besatzkapital the partnership provides, [2] the part the partner provides in sole
// ownership; m_AufteilungEingabe1 the Verbindlichkeiten of the partnership (Abs. 4 Nr. 3 Satz 2: by the acquirer's
// share); m_AufteilungEingabe2 and m_AufteilungEingabe3 the value and the Verbindlichkeiten of Betriebswohnungen and
// of a Wohnteil in the partner's sole ownership (Abs. 5 and 6 Satz 1: to their owner).
#pragma once
#include <array>

#include "records/bewertung/Wert.h"

class Aufteilung2009 {
 public:
  struct Eingaben {
    Wert flaecheGesamthandseigentum, flaecheAlleineigentum, flaecheUebrigeGesellschafter;
    Wert mindestwertPachtpreis, mindestwertBesatzkapital;
    double anteilErwerber = 0.0;  // the acquirer's share as a fraction of 1; 0 while none is given
    std::array<Wert, 3> prozent{};
    Wert verbindlichkeitenDerGesellschaft, verbindlichkeitenGesellschafter;
    Wert fortfuehrungswert;
    std::array<Wert, 2> betriebswohnungAlleineigentum{}, wohnteilAlleineigentum{};  // value, Verbindlichkeiten
  };

  // The rows of the split printout, each named after its line.
  struct Ergebnisse {
    // 1. "Grund und Boden der Gesellschaft": the three areas together, the divisor of the land split.
    Wert eigentumsflaecheGesamt;
    // 2. Mindestwert des Grund und Bodens: of the partnership's land, its acquired share; of the partner's own land,
    // its part that passes. A divisor of 0 gives 0.
    Wert mindestwertGesamthandseigentum, anteilGrundUndBodenGesellschaft;
    Wert mindestwertAlleineigentum, anteilGrundUndBodenAlleineigentum;
    // 3. Besatzkapital: the partnership's part, its acquired share; the partner's own part.
    Wert besatzkapitalGesamthandseigentum, anteilBesatzkapitalGesamthandseigentum, anteilBesatzkapitalAlleineigentum;
    // 4. "Verbindlichkeiten der Gesellschaft" (the acquired share), "Verbindlichkeiten des Gesellschafters", and
    // "Anteil des Erwerbers", which is also "Anteil am Mindestwert des Erwerbers".
    Wert verbindlichkeitenGesellschaft, verbindlichkeitenGesellschafter;
    Wert anteilMindestwertErwerber;
    // 5. "Mindestwert gemäß § 164 BewG", the ratio, "Aufgeteilter Mindestwert in Prozent", "Anteiliger
    // Fortführungswert gemäß § 165 BewG". A Mindestwert of 0 gives 0.
    Wert mindestwert, verhaeltnis, prozentMindestwert, anteiligerFortfuehrungswert;
    // What the partner's own Betriebswohnungen and Wohnteil add, each its value less its Verbindlichkeiten.
    Wert aufteilungBetriebswohnung, aufteilungWohnteil;
  };

  static Ergebnisse Berechne(const Eingaben& e);
};
