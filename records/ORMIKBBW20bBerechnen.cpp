#include "records/Ergebnisfeld.h"
#include "records/FuerJedesElement.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20b.h"
#include "records/ORMIKRaum.h"
#include "records/bewertung/Alter.h"
#include "records/bewertung/InBebauung2008.h"
#include "records/bewertung/Wohnteil2009.h"
#include "kvutil/CTBetrag.h"

// From 2007 the return's own Grundstück has five rows of the Wohnteil and four of the Betriebswohnungen, a sheet
// four and four; before, both have three and two.
void ORMIKBBW20b::MietzeilenDesTeils(int teil, const PtDate& stichtag, long& von, long& bis) const {
  von = bis = 0;
  if (teil != 0 && teil != 1) return;
  bool ab2007 = ORMIKBBW20::IstRechtAb2007(stichtag);
  bool wohnteil = GetOwner() != nullptr;
  long grenze = !ab2007 ? 3 : wohnteil ? 5 : 4;
  long ende = !ab2007 ? 5 : wohnteil ? 9 : 8;
  von = teil == 0 ? 0 : grenze;
  bis = teil == 0 ? grenze : ende;
}

namespace {
bool IstTeil(int teil) { return teil == 0 || teil == 1; }

// The Bodenrichtwert of the part adjusted by its correction: by the conversion coefficients of a differing GFZ (0
// for a Richtwert coefficient of 0; not known while a coefficient is), by the size factor, else as it is.
Wert KorrigierterRichtwert(const ORMIKBBW20b& b, int teil) {
  const double r = b.m_Bodenrichtwert[teil];
  switch (b.m_Wertkorrektur[teil]) {
    case 1: {
      Wert bewertung = LiesWert(b, b.m_UmrechnungskoeffizientBewertung[teil]);
      Wert richtwert = LiesWert(b, b.m_UmrechnungskoeffizientRichtwert[teil]);
      if (!bewertung || !richtwert) return std::nullopt;
      return *richtwert == 0.0 ? Wert(0.0) : Bekannt(*bewertung * r / *richtwert);
    }
    case 2:
      return Bekannt(b.m_KorrekturGroesse[teil] * r);
    default:
      return Bekannt(r);
  }
}

// Tied to the Hofstelle, the part's land counts at most five times its built-up area (§ 143 Abs. 2 BewG); without
// a built-up area the whole land counts.
double Flaeche(const ORMIKBBW20b& b, int teil) {
  const double flaeche = b.m_Grundstuecksflaeche[teil], bebaut = b.m_BebauteFlaeche[teil];
  const double hoechstens = Wohnteil2009::kHoechstensBebauteFlaeche * bebaut;
  return b.m_RaeumlicheVerbindung[teil] == JaNein::Ja && bebaut > 0.0 && flaeche > hoechstens ? hoechstens : flaeche;
}

// The land value of the part before the deduction, as the land-value sheet shows it: area × adjusted Bodenrichtwert,
// down to whole euros.
Wert Landwert(const ORMIKBBW20b& b, int teil) {
  Wert richtwert = KorrigierterRichtwert(b, teil);
  return Falls(richtwert.has_value(), [&] { return AbrundenAufEuro(Flaeche(b, teil) * *richtwert); });
}

// The path of a part by the owner's kind of property and special case: a special case outside its table, or a kind
// not chosen, values nothing; so does a part without rent, date of completion and land.
Wohnteil2008::Pfad PfadDesTeils(const ORMIKBBW20b& b, int teil, double jahresmiete, uint32_t bebauung,
                                uint32_t sonderfall) {
  const bool leer = jahresmiete == 0.0 && b.m_Bezugsfertigkeit[teil].IsEmpty() && b.m_Bodenrichtwert[teil] == 0.0 &&
                    b.m_Grundstuecksflaeche[teil] == 0.0;
  if (leer) return Wohnteil2008::Pfad::Keiner;
  switch (bebauung) {
    case Bebauung::Bebaut:
      return Wohnteil2008::Pfad::Ertragswert;
    case Bebauung::InBebauung:
      return (b.m_InBebauung & (1u << teil)) != 0 ? Wohnteil2008::Pfad::InBebauung : Wohnteil2008::Pfad::Ertragswert;
    case Bebauung::Anderes:
      switch (sonderfall) {
        case Sonderfall::Erbbaurecht:
        case Sonderfall::ErbbaurechtBelastet:
        case Sonderfall::FremderGrund:
        case Sonderfall::FremdesGebaeude:
          return Wohnteil2008::Pfad::Ertragswert;
        default:
          return Wohnteil2008::Pfad::Keiner;
      }
    default:
      return Wohnteil2008::Pfad::Keiner;
  }
}

// The one place where a part's results reach its fields; a path that values nothing leaves 0, no law not known.
void SchreibeTeil(ORMIKBBW20b& b, int teil, const Wohnteil2008::Ergebnisse& r, bool bewertet) {
  using P = Wohnteil2008::Pfad;
  if (!bewertet || r.pfad == P::Keiner) {
    const Wert leer = bewertet ? Wert(0.0) : std::nullopt;
    for (double (*f)[2] : {&b.m_Ausgangswert, &b.m_Alterswertminderung, &b.m_GekuerzterAusgangswert, &b.m_Ertragswert,
                           &b.m_WertVorAbschlag, &b.m_Wert, &b.m_AnzusetzenderWert, &b.m_Bodenwert,
                           &b.m_AlterswertminderungProzent})
      Schreibe(b, (*f)[teil], leer);
    Schreibe(b, b.m_JahreSeitBezugsfertigkeit[teil], bewertet ? std::optional<int>(0) : std::nullopt);
    return;
  }
  const bool imBau = r.pfad == P::InBebauung;
  const Ertragswert2008::GebaeudeErgebnis& g = r.ertragswert.gebaeude.front();
  Schreibe(b, b.m_Ausgangswert[teil], g.ausgangswert);
  Schreibe(b, b.m_AlterswertminderungProzent[teil], g.alterswertminderungProzent);
  Schreibe(b, b.m_Alterswertminderung[teil], g.alterswertminderung);
  Schreibe(b, b.m_GekuerzterAusgangswert[teil], g.gekuerzterAusgangswert);
  Schreibe(b, b.m_JahreSeitBezugsfertigkeit[teil], r.jahre);
  Schreibe(b, b.m_Bodenwert[teil], r.bodenwert);
  Schreibe(b, b.m_Ertragswert[teil], imBau ? r.ertragswert.summe : r.ertragswert.ertragswert);
  Schreibe(b, b.m_WertVorAbschlag[teil], imBau ? r.ertragswert.ertragswert : r.wertVorAbschlag);
  Schreibe(b, b.m_Wert[teil], imBau ? r.inBebauung.gebaeudewert : r.wert);
  Schreibe(b, b.m_AnzusetzenderWert[teil], r.wert);
}
}  // namespace

double ORMIKBBW20b::GetAvgJahresmiete(int teil) const {
  if (!IstTeil(teil)) return 0.0;
  long von = 0, bis = 0;
  MietzeilenDesTeils(teil, GetStichtagDerBerechnung(), von, bis);
  return 12.0 * ORMIKRaum::Monatsmiete(m_setRaum, von, bis, MietregelAm(GetStichtagDerBerechnung()));
}

// Recalculates both parts for the Stichtag:
//   every rent row               from 2007 the usual rent of its rate (ORMIKRaum::BerechneUeblicheMiete)
//   m_SummeMietermittlung1 to 3   per part, the usual rents of the first to third rent determination of each of its
//                                 rent rows (the layout of the Stichtag says which rows are the part's)
//   m_Fertigstellungsgrad         per part, from m_InBebauungBetrag1 and 2 (§ 149 Abs. 2 BewG); not known while a
//                                 part im Zustand der Bebauung has no total costs
//   the values of the parts      by § 143 with §§ 146 and 149 BewG (Wohnteil2008) with their steps, along the path of
//                                 the owner's kind of property: m_Ausgangswert, m_AlterswertminderungProzent,
//                                 m_Alterswertminderung, m_GekuerzterAusgangswert, m_JahreSeitBezugsfertigkeit;
//                                 m_Ertragswert (§ 146 Abs. 2 to 5; im Zustand der Bebauung before the surcharge),
//                                 m_Bodenwert (§ 145 Abs. 3), m_WertVorAbschlag (§ 146 with its floor; im Zustand der
//                                 Bebauung the value after completion), m_Wert (less the 15 % of § 143 Abs. 3; im
//                                 Zustand der Bebauung the building's share of § 149), m_AnzusetzenderWert (the
//                                 value the part counts with); not known without a law date (ORMIKBBW20::Rechtsdatum)
void ORMIKBBW20b::Berechnen(const PtDate& stichtag, uint32_t bebauung, uint32_t sonderfall) {
  SetStichtagDerBerechnung(stichtag);
  const std::optional<PtDate> datum = ORMIKBBW20::Rechtsdatum(stichtag);
  const bool ab2007 = ORMIKBBW20::IstRechtAb2007(stichtag);
  double (*summen[3])[2] = {&m_SummeMietermittlung1, &m_SummeMietermittlung2, &m_SummeMietermittlung3};
  for (int teil = 0; teil < 2; ++teil) {
    long von = 0, bis = 0;
    MietzeilenDesTeils(teil, stichtag, von, bis);
    double summe[3] = {};
    long zeile = 0;
    FuerJedesElement<ORMIKRaum>(m_setRaum, [&](ORMIKRaum& raum) {
      // From 2007 a row with a rate has the usual rent it gives, also before the form's page kept the product;
      // before, the usual rent is typed.
      if (ab2007) raum.BerechneUeblicheMiete();
      if (zeile >= von && zeile < bis)
        for (int k = 0; k < 3; ++k) summe[k] += raum.m_objMietermittlung[k].m_UeblicheMiete;
      ++zeile;
    });
    for (int k = 0; k < 3; ++k) Schreibe(*this, (*summen[k])[teil], Bekannt(summe[k]));

    Wert grad = InBebauung2008::Fertigstellungsgrad(m_InBebauungBetrag1[teil], m_InBebauungBetrag2[teil]);
    bool imBau = (bebauung & Bebauung::InBebauung) != 0 && (m_InBebauung & (1u << teil)) != 0;
    m_Fertigstellungsgrad[teil] = grad.value_or(0.0);
    SetNichtBekannt(&m_Fertigstellungsgrad[teil], !grad && imBau);

    Wohnteil2008::Ergebnisse r;
    if (datum) {
      Wohnteil2008::Eingaben e;
      const double jahresmiete = GetAvgJahresmiete(teil);
      e.pfad = PfadDesTeils(*this, teil, jahresmiete, bebauung, sonderfall);
      e.jahresmiete = Bekannt(jahresmiete);
      if (!m_Bezugsfertigkeit[teil].IsEmpty()) e.jahre = JahreSeit(m_Bezugsfertigkeit[teil], *datum);
      e.efhZfh = m_BaulicheVerbindung[teil] == JaNein::Nein && m_Wohnzwecke[teil] == JaNein::Ja &&
                 m_MehrAls2Wohnungen[teil] == JaNein::Nein;
      e.raeumlicheVerbindung = m_RaeumlicheVerbindung[teil] == JaNein::Ja;
      e.wertGrundUndBoden = Landwert(*this, teil);
      e.flaeche = Flaeche(*this, teil);
      e.fertigstellungsgrad = grad;
      r = Wohnteil2008::Berechne(e);
    }
    SchreibeTeil(*this, teil, r, datum.has_value());
    SetTeilSchritte(teil, std::move(r));
  }
}

