// The value of a property by the Sachwertverfahren from 2009 (§§ 189 to 191 BewG), in the wording of 2009 or of 2016
// (§ 265 Abs. 10): the Gebäudesachwert of every building and garage part after its age deduction, the particularly
// valuable outdoor facilities above 10 % of it, the land value, and the Wertzahl. Every difference between the two
// wordings is a member of Recht.
#pragma once
#include <optional>
#include <vector>

#include "records/bewertung/Wert.h"

class Sachwert2009 {
 public:
  struct Recht {
    double mindestwertProzent;  // § 190 Abs. 2 Satz 4 (2009): 40; § 190 Abs. 4 Satz 5 (2016): 30
    bool baupreisindex;         // § 190 Abs. 2 (2016): the rates adjusted to the Stichtag
    bool abbruchverpflichtung;  // § 190 Abs. 4 Satz 4 (2016): the actual useful life, no minimum before its end
  };
  static const Recht Recht2009;
  static const Recht Recht2016;

  // A building, a garage kind of a building, or an outdoor facility.
  struct Teil {
    Wert satz;                               // Regelherstellungskosten per m², garage or m² of facility
    Wert menge;                              // Brutto-Grundfläche, number of garages, area of the facility
    Wert index = 1.0;                        // the Baupreisindex as a factor (2016; 1.0 otherwise)
    bool satzAbrunden = false;               // garages and facilities: the indexed rate to whole euros down
    std::optional<int> alter;                // years; below 0 counts as 0
    std::optional<int> gesamtnutzungsdauer;  // years; 0 or less makes no deduction
    bool abbruchverpflichtung = false;       // with a date of demolition: the useful life is the actual one
  };
  struct TeilErgebnis {
    Teil teil;                 // the part as valued (an age below 0 as 0)
    Wert satz;                 // the rate after the Baupreisindex
    Wert regelherstellungswert;
    Wert alterswertminderung;  // rounded up to whole euros
    bool mindestwert = false;  // the deduction is capped by the minimum value
    Wert sachwert;
  };
  // One part, as the printouts show it: the linear deduction age / useful life, capped above the share of the
  // useful life that leaves the minimum value, except before the end of an Abbruchverpflichtung.
  static TeilErgebnis BewerteTeil(const Recht& recht, const Teil& teil);

  struct Eingaben {
    std::vector<Teil> gebaeude;       // buildings and their garage parts
    std::vector<Teil> aussenanlagen;
    Wert bodenwert;
    Wert wertzahl;                    // § 191: the typed Sachwertfaktor, else Anlage 25 (via `anlage25`)
  };
  struct Ergebnisse {
    std::vector<TeilErgebnis> gebaeude, aussenanlagen;
    Wert gebaeudesachwert;       // all buildings with their garages
    Wert sachwertAussenanlagen;  // all facilities
    bool aussenanlagenZaehlen = false;  // above 10 % of the Gebäudesachwert (R B 190.5 ErbStR)
    Wert ohneBoden;              // the vorläufiger Sachwert without the land value
    Wert vorlaeufigerSachwert;   // § 189 Abs. 3 Satz 1
    Wert wertzahl;               // the one applied
    Wert sachwert;               // times the Wertzahl (§ 189 Abs. 3 Satz 2)
  };
  // `wertzahl` gives the Wertzahl for the vorläufiger Sachwert where none is typed.
  template <class WertzahlFuer>
  static Ergebnisse Berechne(const Recht& recht, const Eingaben& e, WertzahlFuer wertzahl);

  // The Gebäudesachwert of the buildings and garages when `jahre` more have passed, as at the end of an
  // Erbbaurecht (§ 194 Abs. 4): each part's deduction by its age then.
  static Wert GebaeudesachwertNach(const Recht& recht, std::vector<Teil> gebaeude, int jahre);

 private:
  static Ergebnisse Teile(const Recht& recht, const Eingaben& e);
  static void Schluss(Ergebnisse& r, const Wert& wertzahl);
};

template <class WertzahlFuer>
Sachwert2009::Ergebnisse Sachwert2009::Berechne(const Recht& recht, const Eingaben& e, WertzahlFuer wertzahl) {
  Ergebnisse r = Teile(recht, e);
  Wert zahl = e.wertzahl ? e.wertzahl : (r.vorlaeufigerSachwert ? wertzahl(*r.vorlaeufigerSachwert) : std::nullopt);
  Schluss(r, zahl);
  return r;
}
