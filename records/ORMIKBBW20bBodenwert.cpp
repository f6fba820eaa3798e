// The land value of the Wohnteil and the Betriebswohnungen, by the rule of the real-estate parcels.
#include "records/Ergebnisfeld.h"
#include "records/ORMIKBBW20b.h"
#include "records/bewertung/BodenwertAusRichtwert.h"
#include "records/bewertung/Wohnteil2009.h"

namespace {
using Regel = BodenwertAusRichtwert;

bool IstTeil(int teil) { return teil == 0 || teil == 1; }
}  // namespace

// The coefficients of each part whose person left them to the Geschossflächenzahlen.
void ORMIKBBW20b::BerechnenKorrektur() {
  for (int teil = 0; teil < 2; ++teil) {
    if (m_UmrechnungskoeffizientVorhanden[teil] != 0) continue;
    Schreibe(*this, m_UmrechnungskoeffizientBewertung[teil], Regel::KoeffizientAusGfz(m_GFZBewertung[teil]));
    Schreibe(*this, m_UmrechnungskoeffizientRichtwert[teil], Regel::KoeffizientAusGfz(m_GFZRichtwert[teil]));
  }
}

Wert ORMIKBBW20b::KorrigierterBodenrichtwert(int teil) const {
  if (!IstTeil(teil)) return std::nullopt;
  Regel::Eingaben e;
  e.bodenrichtwert = m_Bodenrichtwert[teil];
  e.korrektur = m_Wertkorrektur[teil];
  if (m_UmrechnungskoeffizientVorhanden[teil] != 0) {
    e.koeffizientBewertung = LiesWert(*this, m_UmrechnungskoeffizientBewertung[teil]);
    e.koeffizientRichtwert = LiesWert(*this, m_UmrechnungskoeffizientRichtwert[teil]);
  }
  e.korrekturGroesse = m_KorrekturGroesse[teil];
  return Regel::Korrigiert(e);
}

// Tied to the farm (räumliche Verbindung Ja), the dwelling's land counts at most five times its built-up area.
double ORMIKBBW20b::Bodenwertflaeche(int teil) const {
  if (!IstTeil(teil)) return 0.0;
  const double flaeche = m_Grundstuecksflaeche[teil];
  return m_RaeumlicheVerbindung[teil] == 1 ? Wohnteil2009::Flaeche(flaeche, m_BebauteFlaeche[teil]) : flaeche;
}

Wert ORMIKBBW20b::WertAusBodenrichtwert(int teil) const {
  return Regel::Bodenwert(KorrigierterBodenrichtwert(teil), Bodenwertflaeche(teil));
}
