// A Betriebswohnung or the Wohnteil of a farm from 2009 (§ 167 BewG): valued by the rules of the Grundvermögen
// (Abs. 1), its land at most five times its built-up area (Abs. 2), the value less 15 % for the close tie of the
// dwelling to the farm (Abs. 3). Real estate itself takes the whole land (§§ 179, 184 Abs. 2, 189 Abs. 2).
#pragma once
#include "records/bewertung/Wert.h"

// Whether a property is valued as Grundvermögen or as a farm dwelling by § 167.
enum class Bewertungsart { Grundvermoegen, Wohnteil };

class Wohnteil2009 {
 public:
  static constexpr double kHoechstensBebauteFlaeche = 5.0;  // § 167 Abs. 2
  static constexpr double kErmaessigungProzent = 15.0;      // § 167 Abs. 3

  // The land area that counts: at most five times the built-up area; the whole land where no built-up area is given.
  static double Flaeche(double grundstuecksflaeche, double bebauteFlaeche);
  // The land's value for at most five times the built-up area: the whole land's value in the proportion of that
  // area where the land is larger; the whole land's value where no built-up area is given.
  static Wert Bodenwert(const Wert& bodenwert, double bebauteFlaeche, double grundstuecksflaeche);
  // The 15 % of the value, and the value less them.
  static Wert Abschlag(const Wert& wert);
  static Wert Ermaessigt(const Wert& wert);
};
