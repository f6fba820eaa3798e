// The balance lines of an Anlage Betriebsvermögen in the order of the form: their fields, their sections and what
// feeds them; the sum fields of the sections; the Hinzu- und Abrechnungen with their signs.
#pragma once
#include <vector>

#include "records/ORMIKSt12.h"
#include "records/bewertung/Betriebsvermoegen2008.h"

namespace St12Bilanz {

using Feld = double ORMIKSt12::*;

struct Zeile {
  Betriebsvermoegen2008::Abschnitt abschnitt;
  Feld stb;  // null: the line has a value under the valuation law only
  Feld bewg;
  Betriebsvermoegen2008::Quelle quelle = Betriebsvermoegen2008::Eingabe;
  Betriebsvermoegen2008::Grundstuecksart art = Betriebsvermoegen2008::Unbebaut;
};
const std::vector<Zeile>& Zeilen();

// The sum fields of a section; null where the section has no sum in that column.
struct Summe {
  Feld stb;
  Feld bewg;
};
const Summe& SummeVon(Betriebsvermoegen2008::Abschnitt abschnitt);

// The lines 21435 to 21465: "+" lines add, "-" lines deduct, "+ / -" adds the signed value.
struct HinzuAbrechnung {
  Feld feld;
  double vorzeichen;
};
const std::vector<HinzuAbrechnung>& HinzuAbrechnungen();

}  // namespace St12Bilanz
