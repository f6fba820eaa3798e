/*
 * Fills the base page's calculation from the parcel, reading values from fields and asking the
 * record for the corrected and final ones. It returns false without a parcel.
 */
#include "esbbw2/src/ORMIKBodenrichtwertPage4.h"

#include <string>

#include "records/ORMIKGrundstueck.h"

ORMIKBodenrichtwertPage4::ORMIKBodenrichtwertPage4(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck)
    : BodenrichtwertBerechnungsseite(layout, parent), m_pGrundstueck(grundstueck) {}

bool ORMIKBodenrichtwertPage4::Berechne(Berechnung& b) const {
  const ORMIKGrundstueck* g = m_pGrundstueck;
  if (!g) return false;
  // The record identifies a field by its address, so the parameter has to be a reference; a copy
  // would have an address the record does not know.
  auto feld = [&](const double& f) { return g->IsNichtBekannt(&f) ? Wert() : Bekannt(f); };
  b.korrektur = g->m_Wertkorrektur;
  b.bodenrichtwert = Bekannt(g->m_Bodenrichtwert);
  b.korrigiert = g->KorrigierterBodenrichtwert();
  b.koeffBewertung = feld(g->m_UmrechnungskoeffizientBewertung);
  b.koeffRichtwert = feld(g->m_UmrechnungskoeffizientRichtwert);
  b.korrekturGroesse = Bekannt(g->m_KorrekturGroesse);
  b.bodenwert = g->WertAusBodenrichtwert();
  b.flaeche = CString(std::to_string(g->m_Grundstuecksflaeche).c_str());
  return true;
}
