#include "records/Ergebnisfeld.h"
#include "records/ORMIKBBW202009.h"
#include "records/recht/Anlage19.h"

namespace {
// The result of one input: the bound of the area, or the animals counted by their key.
Wert Vieheinheiten(const PtDate& stichtag, int zeile, double eingabe) {
  if (zeile == kFlaeche169) return Vieheinheitengrenze169(stichtag, eingabe);
  const Wert schluessel = Anlage19Schluessel(stichtag, static_cast<size_t>(zeile));
  return Falls(schluessel.has_value(), [&] { return eingabe * *schluessel; });
}
}  // namespace

// Page 8's last result is the farm's livestock in Vieheinheiten: every animal of both pages, not the area's bound.
void ORMIKBBW202009::BerechnenVieheinheiten(const PtDate& stichtag) {
  Wert summe = 0.0;
  auto zaehle = [&](int zeile, const Wert& ve) {
    if (zeile != kFlaeche169) summe = Falls(summe && ve, [&] { return *summe + *ve; });
  };
  for (int k = 0; k < 9; ++k) {
    const Wert ve = Vieheinheiten(stichtag, kAnlage19ZeileSeite7[k], m_EingabeVieheinheitenSeite7[k]);
    Schreibe(*this, m_ErgebnisVieheinheiten[k], ve);
    zaehle(kAnlage19ZeileSeite7[k], ve);
  }
  for (int k = 0; k < 30; ++k) {
    const Wert ve = Vieheinheiten(stichtag, kAnlage19ZeileSeite8[k], m_EingabeVieheinheitenSeite8[k]);
    Schreibe(*this, m_ErgebnisSeite8[k], ve);
    zaehle(kAnlage19ZeileSeite8[k], ve);
  }
  Schreibe(*this, m_ErgebnisSeite8[30], summe);
}
