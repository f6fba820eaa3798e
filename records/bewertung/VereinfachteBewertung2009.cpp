/*
 * Finds a Pachtpreis for each use on the Stichtag, capitalises it over the area and adds up the
 * results before the debts come off. The agricultural use goes a longer way: margin and area give
 * the farm size, which together with the Betriebsform selects the row of Anlage 14. Each step
 * stores its result for the next, so their order matters. A figure not known stays visible in its
 * own row and makes the totals not known.
 */
#include "records/bewertung/VereinfachteBewertung2009.h"

#include <algorithm>

#include "records/Rechtsstand.h"
#include "records/bewertung/Wirtschaftsteil2009.h"
#include "records/recht/Anlage15.h"
#include "records/recht/Anlage16.h"
#include "records/recht/Anlage17.h"
#include "records/recht/Anlage18.h"
#include "records/recht/Betriebslage.h"
#include "records/recht/LandUndForst2009.h"

namespace {
using V = VereinfachteBewertung2009;

Wert AusTabelle(const std::optional<double>& x) { return x ? Bekannt(*x) : std::nullopt; }
Wert PachtpreisVon(const HektarSaetze& s) { return AusTabelle(s.m_Pachtpreis); }
}  // namespace

// Each use takes the Pachtpreis of one row of its Anlage: Weinbau that of the Fassweinerzeuger, Gartenland that of
// the Gemüsebau im Freiland, Hopfen und Tabak the one rate Anlage 18 gives both.
Wert VereinfachteBewertung2009::Pachtpreis(const PtDate& stichtag, Nutzung nutzung) {
  namespace L = LandUndForst2009;
  // The row numbers follow the tables, not the order of the enum: Baumschule is row 5 of Anlage
  // 17, Obstplantage row 4.
  switch (nutzung) {
    case Forst: return AusTabelle(Anlage15Pachtpreis(stichtag, 0));
    case Weinbau: return PachtpreisVon(Anlage16Saetze(stichtag, 1));
    case Gartenland: return PachtpreisVon(Anlage17Saetze(stichtag, 0));
    case UnterGlas: return PachtpreisVon(Anlage17Saetze(stichtag, 1));
    case Baumschule: return PachtpreisVon(Anlage17Saetze(stichtag, 5));
    case Obstplantage: return PachtpreisVon(Anlage17Saetze(stichtag, 4));
    case Spargel: return PachtpreisVon(Anlage18Saetze(stichtag, 2));
    case HopfenTabak: return PachtpreisVon(Anlage18Saetze(stichtag, 0));
    case Sonstige: return AusTabelle(WertAm(L::PachtpreisSonstigeNutzungen, stichtag));
    case Abbauland: return AusTabelle(WertAm(L::PachtpreisAbbauland, stichtag));
    case Geringstland: return AusTabelle(WertAm(L::PachtpreisGeringstland, stichtag));
    // Unland has no table but a known price of 0, which differs from a price not known; it still
    // needs a Stichtag from 2009.
    case Unland: return Falls(!stichtag.IsEmpty() && IstRechtAb(stichtag, DatumAb2009), [] { return 0.0; });
    // The count of the uses, not a use; it falls through to no price.
    case Nutzungen: break;
  }
  return std::nullopt;
}

VereinfachteBewertung2009::Ergebnisse VereinfachteBewertung2009::Berechne(const Eingaben& e) {
  Ergebnisse r;
  // The empty date is tested first, so RechtsstandAm is never asked about it. Such results keep
  // bewertet false and their defaults.
  if (e.stichtag.IsEmpty() || RechtsstandAm(e.stichtag) == Rechtsstand::Bis2008) return r;
  r.bewertet = true;
  r.kapitalisierungsfaktor = AusTabelle(WertAm(LandUndForst2009::Kapitalisierungsfaktor, e.stichtag));
  const Wert& faktor = r.kapitalisierungsfaktor;

  r.flaecheLandwirtschaft =
      Falls(e.flaecheGruenland && e.flaecheAckerland, [&] { return *e.flaecheGruenland + *e.flaecheAckerland; });
  // True only for a known area of exactly 0; an area not known must not pass as none.
  bool ohneFlaeche = r.flaecheLandwirtschaft && *r.flaecheLandwirtschaft == 0.0;
  r.betriebsform = e.betriebsform;
  r.durchschnittlicherDeckungsbeitrag = e.durchschnittlicherDeckungsbeitrag;
  // The factor 1.0 leaves the bare product of margin and area, as this total is not capitalised.
  r.summeDeckungsbeitraege = Wirtschaftsteil2009::Kapitalisiert({e.durchschnittlicherDeckungsbeitrag,
                                                                 r.flaecheLandwirtschaft}, 1.0);
  Wert teiler = AusTabelle(WertAm(LandUndForst2009::EgeTeiler, e.stichtag));
  r.ege = Falls(r.summeDeckungsbeitraege && teiler, [&] { return *r.summeDeckungsbeitraege / *teiler; });
  r.betriebsgroesse = Wirtschaftsteil2009::Betriebsgroesse(e.stichtag, r.ege);
  // Both keys are dereferenced for the lookup, so both must be known.
  if (r.betriebsform && r.betriebsgroesse)
    r.pachtpreisAnlage14 = AusTabelle(
        Anlage14Saetze(e.stichtag, {e.bundesland, e.regierungsbezirk, *r.betriebsform, *r.betriebsgroesse})
            .m_Pachtpreis);
  // A farm without landwirtschaftliche Fläche needs no Pachtpreis for it.
  r.mindestwertLandwirtschaft =
      ohneFlaeche ? Wert(0.0)
                  : Wirtschaftsteil2009::Kapitalisiert({r.pachtpreisAnlage14, r.flaecheLandwirtschaft}, faktor);

  // Starts with the agricultural value, which has no row among the uses.
  Wert summe = r.mindestwertLandwirtschaft;
  for (size_t i = 0; i < Nutzungen; ++i) {
    Zeile& z = r.nutzungen[i];
    z.pachtpreis = Pachtpreis(e.stichtag, static_cast<Nutzung>(i));
    z.eigentumsflaeche = e.eigentumsflaechen[i];
    // At the factor 18.6 a price of 100 on 2 ha gives 3720.
    z.mindestwert = Wirtschaftsteil2009::Kapitalisiert({z.pachtpreis, z.eigentumsflaeche}, faktor);
    // Once not known, the sum stays so, while the later rows are still filled.
    summe = Falls(summe && z.mindestwert, [&] { return *summe + *z.mindestwert; });
  }
  r.summe = summe;
  r.verbindlichkeiten = e.verbindlichkeiten;
  r.mindestwertPachtpreis = Falls(r.summe && r.verbindlichkeiten, [&] {
    // A sum of 50000 with debts of 60000 gives 0, not -10000.
    return std::max(0.0, *r.summe - *r.verbindlichkeiten);  // § 164 Abs. 6
  });
  return r;
}
