#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "records/Abhaengigkeiten.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/Ergebnisfeld.h"
#include "records/FuerJedesElement.h"
#include "records/Garagenart.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKAussenAnlagen.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGebaeudeSonderfall.h"
#include "records/ORMIKGrundstueck.h"
#include "records/ORMIKSt12.h"
#include "records/Rechtsstand.h"
#include "records/bewertung/Abrundung.h"
#include "records/bewertung/Bodenwert.h"
#include "records/bewertung/Erbbaurecht2006.h"
#include "records/bewertung/Erbbaurecht2008.h"
#include "records/bewertung/Erbbaurecht2009.h"
#include "records/bewertung/Ertragswert2008.h"
#include "records/bewertung/Ertragswert2009.h"
#include "records/bewertung/InBebauung2008.h"
#include "records/bewertung/Sachwert2009.h"
#include "records/bewertung/Mischverfahren2001.h"
#include "records/bewertung/Sonderfall2008.h"
#include "records/bewertung/Unbebaut2008.h"
#include "records/bewertung/Vergleichswert2009.h"
#include "records/bewertung/Betrieb2009.h"
#include "records/bewertung/Wohnteil2009.h"
#include "records/recht/Anlage22.h"
#include "records/recht/Anlage23.h"
#include "records/recht/Anlage24.h"
#include "records/recht/Anlage25.h"
#include "records/recht/Aussenanlagen.h"
#include "records/recht/Baupreisindex.h"
#include "records/recht/Liegenschaftszins.h"

namespace {

void SetzeErgebnisseZurueck(ORMIKBBW2& b) {
  for (double* f : {&b.m_ZuschlagEfhZfh, &b.m_Ergebnis1, &b.m_Ergebnis2, &b.m_Ergebnis3, &b.m_Ergebnis4,
                    &b.m_Ergebnis5, &b.m_Vervielfaeltiger, &b.m_Gebaeudewertanteil, &b.m_Steuerbilanzwert,
                    &b.m_BodenrichtwertMischverfahren, &b.m_BewirtschaftungskostenProzent, &b.m_Bodenwertverzinsung,
                    &b.m_GebaeudesachwertAblauf, &b.m_SachwertAussenanlagen, &b.m_Wertzahl, &b.m_Bodenwertanteil,
                    &b.m_VervielfaeltigerErbbau, &b.m_GebaeudewertanteilErbbaugrundstueck})
    Schreibe(b, *f, 0.0);
  b.m_Bodenwertflaeche = 0;
  Schreibe(b, b.m_Restnutzungsdauer, 0);
}

void SetzeErgebnisseZurueck(ORMIKGebaeude& g) {
  for (double* f : {&g.m_Vervielfaeltiger, &g.m_Ausgangswert, &g.m_AlterswertminderungProzent,
                    &g.m_Alterswertminderung, &g.m_GekuerzterAusgangswert, &g.m_Gebaeuderegelherstellungswert})
    Schreibe(g, *f, 0.0);
  for (int32_t* f : {&g.m_Gesamtnutzungsdauer, &g.m_GesamtnutzungsdauerGarage, &g.m_GesamtnutzungsdauerHochgarage,
                     &g.m_GesamtnutzungsdauerTiefgarage, &g.m_GesamtnutzungsdauerNfzgarage,
                     &g.m_GesamtnutzungsdauerCarport})
    Schreibe(g, *f, 0);
}

// The valuation by §§ 138 to 150 BewG until 2008, filling the result fields that the calculation printout of that
// law reads; gives the value before rounding.
class BewertungBis2008 {
 public:
  BewertungBis2008(ORMIKBBW2& b, const PtDate& stichtag) : m_b(b), m_stichtag(stichtag) {}

  Wert Bewerte() {
    switch (m_b.m_Bebauung) {
      case Bebauung::Unbebaut:
        return Unbebaut2008::Berechne({Bodenwert()}).grundstueckswert;
      case Bebauung::Bebaut:
        return Bebaut().gesamtwert;
      case Bebauung::InBebauung:
        return InBebauung();
      case Bebauung::Anderes:
        return Anderes();
      default:
        return std::nullopt;
    }
  }

 private:
  struct Gesamt {
    Wert gesamtwert;    // the value of land and buildings
    Wert gebaeudewert;  // its building part (§ 148 Abs. 4)
  };

  Wert Bodenwert() const { return LiesWert(m_b, m_b.m_Bodenwert); }

  bool IstSonderfall() const {
    return m_b.m_Bewertungsverfahren == Bewertungsverfahren::Sonderfall ||
           (m_b.m_Bewertungsverfahren == Bewertungsverfahren::Mischverfahren && m_stichtag > kEnde2001);
  }

  // § 146 over every building; a property im Zustand der Bebauung is valued as completed, so its age is 0.
  Ertragswert2008::Ergebnisse Ertragswert(bool imBau) {
    Ertragswert2008::Eingaben e;
    bool vor2007 = !IstRechtAb(m_stichtag, DatumAb2007);
    FuerJedesElement<ORMIKGebaeude>(m_b.m_setGebaeude, [&](ORMIKGebaeude& g) {
      Ertragswert2008::Gebaeude& eg = e.gebaeude.emplace_back();
      eg.jahresmiete = Bekannt(vor2007 ? g.GetAvgJahresmiete() : g.GetAvgJahresmiete2007());
      if (imBau)
        eg.alter = 0;
      else if (!g.IsNichtBekannt(&g.m_Alter))
        eg.alter = g.m_Alter;
    });
    e.efhZfh = m_b.m_Wohnzwecke == JaNein::Ja && m_b.m_MehrAls2Wohnungen == JaNein::Nein;
    e.bodenwert = Bodenwert();
    Ertragswert2008::Ergebnisse r = Ertragswert2008::Berechne(e);

    size_t i = 0;
    FuerJedesElement<ORMIKGebaeude>(m_b.m_setGebaeude, [&](ORMIKGebaeude& g) {
      if (i >= r.gebaeude.size()) return;
      const Ertragswert2008::GebaeudeErgebnis& ge = r.gebaeude[i++];
      g.m_Vervielfaeltiger = r.vervielfaeltiger;
      Schreibe(g, g.m_Ausgangswert, ge.ausgangswert);
      Schreibe(g, g.m_AlterswertminderungProzent, ge.alterswertminderungProzent);
      Schreibe(g, g.m_Alterswertminderung, ge.alterswertminderung);
      Schreibe(g, g.m_GekuerzterAusgangswert, ge.gekuerzterAusgangswert);
    });
    m_b.m_Vervielfaeltiger = r.vervielfaeltiger;
    m_b.m_ZuschlagEfhZfh = r.zuschlagProzent;
    return r;
  }

  // The ertragsteuerliche value of the buildings (§ 147 Abs. 2 Satz 2): the special-case rows of every building;
  // not known while no building has a row.
  Wert Gebaeudewert147() {
    double summe = 0.0;
    bool zeilen = false;
    FuerJedesElement<ORMIKGebaeude>(m_b.m_setGebaeude, [&](ORMIKGebaeude& g) {
      FuerJedesElement<ORMIKGebaeudeSonderfall>(g.m_setSonderfall, [&](ORMIKGebaeudeSonderfall& s) {
        summe += s.m_Ergebnis;
        zeilen = true;
      });
    });
    return Falls(zeilen, [&] { return summe; });
  }

  // The Gesamtwert of a built property by its method: m_Ergebnis1 to 4 as the printout reads them.
  Gesamt Bebaut() {
    uint32_t verfahren = m_b.m_Bewertungsverfahren;
    if (verfahren == Bewertungsverfahren::Ertragswert) {
      Ertragswert2008::Ergebnisse r = Ertragswert(false);
      Schreibe(m_b, m_b.m_Ergebnis1, r.summe);
      Schreibe(m_b, m_b.m_Ergebnis2, r.ertragswert);
      Schreibe(m_b, m_b.m_Ergebnis3, m_b.m_Bebauung == Bebauung::Anderes ? r.ertragswert : r.anzusetzen);
      return {r.anzusetzen, Erbbaurecht2008::GebaeudewertNach146(r.ertragswert)};
    }
    if (IstSonderfall()) {
      Wert gebaeude = Gebaeudewert147();
      Wert grundstueck = Sonderfall2008::Berechne({Bodenwert(), gebaeude}).grundstueckswert;
      Schreibe(m_b, m_b.m_Ergebnis3, gebaeude);
      Schreibe(m_b, m_b.m_Ergebnis4, grundstueck);
      return {grundstueck, gebaeude};
    }
    if (verfahren == Bewertungsverfahren::Mischverfahren) return Mischverfahren();
    return {};
  }

  // The built-on area is the built-up area where one is given, else the whole land; its Bodenrichtwert is the
  // parcels' value before the deduction per m² (0 without an area).
  Gesamt Mischverfahren() {
    Ertragswert(false);
    double wertGrundUndBoden = 0.0;
    FuerJedesElement<ORMIKGrundstueck>(m_b.m_setGrundstueck,
                                       [&](ORMIKGrundstueck& p) { wertGrundUndBoden += p.m_WertGrundUndBoden; });
    double flaeche = static_cast<double>(m_b.m_Gesamtgrundstuecksflaeche);
    double bebaut = m_b.m_BebauteFlaeche > 0.0 ? std::round(m_b.m_BebauteFlaeche) : flaeche;
    m_b.m_Bodenwertflaeche = static_cast<int32_t>(std::clamp(bebaut, 0.0, 2147483647.0));
    Schreibe(m_b, m_b.m_BodenrichtwertMischverfahren, flaeche != 0.0 ? wertGrundUndBoden / flaeche : 0.0);
    Schreibe(m_b, m_b.m_Steuerbilanzwert, Gebaeudewert147().value_or(0.0));

    Mischverfahren2001::Eingaben e;
    ORMIKGebaeude* haus = m_b.m_setGebaeude.At(0);
    if (haus) {
      e.ausgangswert = LiesWert(*haus, haus->m_Ausgangswert);
      e.alterswertminderung = LiesWert(*haus, haus->m_Alterswertminderung);
    }
    e.bodenwertflaeche = m_b.m_Bodenwertflaeche;
    e.bodenrichtwert = m_b.m_BodenrichtwertMischverfahren;
    e.bodenwert = Bodenwert();
    e.steuerbilanzwert = m_b.m_Steuerbilanzwert;
    Mischverfahren2001::Ergebnisse r = Mischverfahren2001::Berechne(e);
    Schreibe(m_b, m_b.m_Ergebnis2, e.bodenwert);
    Schreibe(m_b, m_b.m_Gebaeudewertanteil, r.gebaeudewertanteil);
    Schreibe(m_b, m_b.m_Ergebnis4, r.grundstueckswert);
    Wert gebaeude = Falls(r.grundstueckswert && e.bodenwert, [&] { return *r.grundstueckswert - *e.bodenwert; });
    return {r.grundstueckswert, gebaeude};
  }

  // § 149: m_Ergebnis1 land value, 2 maximum value, 3 Ertragswert after completion, 4 building value, 5 the value.
  Wert InBebauung() {
    Ertragswert2008::Ergebnisse ertrag = Ertragswert(true);
    bool gradBekannt = !m_b.IsNichtBekannt(&m_b.m_Fertigstellungsgrad);
    InBebauung2008::Ergebnisse r = InBebauung2008::Berechne(
        {Bodenwert(), ertrag.ertragswert, Falls(gradBekannt, [&] { return m_b.m_Fertigstellungsgrad; })});
    Schreibe(m_b, m_b.m_Ergebnis1, Bodenwert());
    Schreibe(m_b, m_b.m_Ergebnis2, r.maximalwert);
    Schreibe(m_b, m_b.m_Ergebnis3, ertrag.ertragswert);
    Schreibe(m_b, m_b.m_Ergebnis4, r.gebaeudewert);
    Schreibe(m_b, m_b.m_Ergebnis5, r.wert);
    return r.wert;
  }

  // §§ 148 and 148a: the side of the special case, from the Gesamtwert of the property as if unburdened.
  Wert Anderes() {
    uint32_t fall = m_b.m_Sonderfall;
    bool erbbaurechtSeite = fall == Sonderfall::Erbbaurecht || fall == Sonderfall::FremderGrund;
    bool belastetSeite = fall == Sonderfall::ErbbaurechtBelastet || fall == Sonderfall::FremdesGebaeude;
    if (!erbbaurechtSeite && !belastetSeite) return std::nullopt;
    Gesamt gesamt = Bebaut();

    if (!IstRechtAb(m_stichtag, DatumAb2007)) {
      Erbbaurecht2006::Eingaben e;
      e.seite = erbbaurechtSeite ? Erbbaurecht2006::Seite::Erbbaurecht : Erbbaurecht2006::Seite::Belastet;
      e.gesamtwert = gesamt.gesamtwert;
      e.erbbauzins = Bekannt(m_b.m_Erbbauzins);
      e.ohneAbzug = m_b.m_Erbbaurecht == JaNein::Ja && fall != Sonderfall::FremderGrund;
      if (m_b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert) Schreibe(m_b, m_b.m_Ergebnis4, e.gesamtwert);
      return Erbbaurecht2006::Berechne(e).wert;
    }

    Erbbaurecht2008::Eingaben e;
    e.seite = erbbaurechtSeite ? Erbbaurecht2008::Seite::Erbbaurecht : Erbbaurecht2008::Seite::Belastet;
    e.gesamtwert = gesamt.gesamtwert;
    e.gebaeudewert = gesamt.gebaeudewert;
    e.anteil = m_b.GebaeudeanteilErbbaurecht(m_stichtag);
    Erbbaurecht2008::Ergebnisse r = Erbbaurecht2008::Berechne(e);
    Schreibe(m_b, m_b.m_Ergebnis4, erbbaurechtSeite ? e.gebaeudewert : r.bodenwert);
    return r.wert;
  }

  ORMIKBBW2& m_b;
  const PtDate& m_stichtag;
};

// The valuation by §§ 176 to 198 BewG from 2009, filling the result fields that the calculation printouts from
// 2009 and 2016 read; gives the value before rounding.
class BewertungAb2009 {
 public:
  BewertungAb2009(ORMIKBBW2& b, const PtDate& stichtag) : m_b(b), m_stichtag(stichtag) {}

  Wert Bewerte() {
    switch (m_b.m_Bebauung) {
      case Bebauung::Unbebaut:
        return Bodenwert();
      case Bebauung::Bebaut:
        return Bebaut();
      case Bebauung::InBebauung:
        return InBebauung();
      case Bebauung::Anderes:
        return Anderes();
      default:
        return std::nullopt;
    }
  }

 private:
  Wert Bodenwert() const { return LiesWert(m_b, m_b.m_Bodenwert); }

  // The rate of § 193 Abs. 4 for §§ 193 to 195: the typed rate of the Erbbaurecht, else that of the property, else
  // the law's (m_Liegenschaftszins2, which then holds the rate applied); not known where the law gives none.
  Wert ZinsErbbaurecht() {
    double zins = m_b.m_objErbbaurecht.m_LiegenschaftszinsEingabe > 0.0 ? m_b.m_objErbbaurecht.m_LiegenschaftszinsEingabe
                  : m_b.m_LiegenschaftszinsEingabe > 0.0                 ? m_b.m_LiegenschaftszinsEingabe
                                                                         : m_b.m_Liegenschaftszins2;
    m_b.m_Liegenschaftszins2 = zins;
    return Falls(zins > 0.0, [&] { return zins; });
  }

  // The building's value for §§ 193 to 195: the Gebäudeertragswert (§ 185) or the Gebäudesachwert (§ 190) at the
  // Stichtag; m_Ergebnis3 holds it.
  Wert Gebaeudewert() {
    if (m_b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert) {
      Ertragswert();
      return LiesWert(m_b, m_b.m_Ergebnis3);
    }
    if (m_b.m_Bewertungsverfahren != Bewertungsverfahren::Sachwert) return std::nullopt;
    Sachwert();
    Wert gebaeude = LiesWert(m_b, m_b.m_Ergebnis1);
    Schreibe(m_b, m_b.m_Ergebnis3, gebaeude);
    return gebaeude;
  }

  // The value of the building that falls to the owner of the land when the Erbbaurecht ends by the lapse of its
  // term (§ 194 Abs. 4): valued as at the Stichtag after Gebaeudewert, with the remaining useful life (Ertragswert)
  // or the age (Sachwert) that the building has at the end.
  Wert GebaeudewertAblauf(std::optional<int> restlaufzeit) const {
    if (!restlaufzeit) return std::nullopt;
    int jahre = std::max(*restlaufzeit, 0);
    if (m_b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert)
      return Ertragswert2009::GebaeudeertragswertNach(m_ertrag.first, m_ertrag.second, jahre);
    if (m_b.m_Bewertungsverfahren != Bewertungsverfahren::Sachwert) return std::nullopt;
    return Sachwert2009::GebaeudesachwertNach(Ab2016() ? Sachwert2009::Recht2016 : Sachwert2009::Recht2009,
                                              m_sachwertteile, jahre);
  }

  // §§ 192 to 195 from 2009, each side of the special case in the slots its printout reads.
  Wert Anderes() {
    const ORMIKErbbaurecht& recht = m_b.m_objErbbaurecht;
    std::optional<int> restlaufzeit;
    if (!recht.IsRestlaufzeitNichtBekannt(m_stichtag)) restlaufzeit = recht.CalcRestlaufzeit(m_stichtag);
    uint32_t fall = m_b.m_Sonderfall;
    if (fall == Sonderfall::FremderGrund) {  // § 195 Abs. 2: the building alone
      Wert gebaeude = Gebaeudewert();
      return Falls(gebaeude.has_value(), [&] { return std::max(*gebaeude, 0.0); });
    }
    Wert zins = ZinsErbbaurecht();
    if (fall == Sonderfall::FremdesGebaeude) {  // § 195 Abs. 3: m_Ergebnis1, 2 and the rounded value in 3
      Erbbaurecht2009::Ergebnisse r =
          Erbbaurecht2009::BelastetesGrundstueck195(Bodenwert(), zins, restlaufzeit, Bekannt(recht.m_EntgeltNutzungsrecht));
      Schreibe(m_b, m_b.m_Ergebnis1, r.abgezinsterBodenwert);
      Schreibe(m_b, m_b.m_Ergebnis2, r.kapitalisierteErbbauzinsen);
      Schreibe(m_b, m_b.m_Ergebnis3, Falls(r.wert.has_value(), [&] { return Abrunden(*r.wert, m_stichtag); }));
      return r.wert;
    }
    bool erbbaurecht = fall == Sonderfall::Erbbaurecht;
    if (!erbbaurecht && fall != Sonderfall::ErbbaurechtBelastet) return std::nullopt;

    Erbbaurecht2009::Eingaben e;
    e.seite = erbbaurecht ? Erbbaurecht2009::Seite::Erbbaurecht : Erbbaurecht2009::Seite::Belastet;
    bool vergleich = m_b.m_Bewertungsverfahren == Bewertungsverfahren::Vergleichswert;
    if (vergleich) e.vergleichswert = Falls(LiesWert(m_b, m_b.m_Vergleichswert).has_value() && m_b.m_Vergleichswert > 0.0,
                                            [&] { return m_b.m_Vergleichswert; });
    e.bodenwert = Bodenwert();
    e.zins = zins;
    e.restlaufzeit = restlaufzeit;
    e.erbbauzins = Bekannt(recht.m_Erbbauzins);
    if (!vergleich) {
      e.gebaeudewert = Gebaeudewert();
      e.gebaeudewertAblauf = GebaeudewertAblauf(restlaufzeit);
    }
    e.entschaedigt = recht.GebaeudeanteilErbbaurecht(m_stichtag);
    Erbbaurecht2009::Ergebnisse r = Erbbaurecht2009::Berechne(e);

    if (!vergleich) {
      // The Erbbaugrundstück's printout shows the building's value at the end of the term, the Erbbaurecht's
      // that at the Stichtag.
      if (!erbbaurecht) {
        bool ertrag = m_b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert;
        Schreibe(m_b, ertrag ? m_b.m_Ergebnis3 : m_b.m_GebaeudesachwertAblauf, e.gebaeudewertAblauf);
      }
      Schreibe(m_b, m_b.m_VervielfaeltigerErbbau, r.vervielfaeltiger);
      if (erbbaurecht) {
        Schreibe(m_b, m_b.m_Bodenwertanteil, r.bodenwertanteil);
        Schreibe(m_b, m_b.m_GebaeudewertanteilErbbaugrundstueck, r.abgezinsterGebaeudewertanteil);
        Schreibe(m_b, m_b.m_Ergebnis4, r.gebaeudewertanteil);
      } else {
        Schreibe(m_b, m_b.m_Ergebnis1, r.abgezinsterBodenwert);
        Schreibe(m_b, m_b.m_Ergebnis2, r.kapitalisierteErbbauzinsen);
        Schreibe(m_b, m_b.m_GebaeudewertanteilErbbaugrundstueck, r.gebaeudewertanteilGrundstueck);
        Schreibe(m_b, m_b.m_Ergebnis4, r.abgezinsterGebaeudewertanteil);
      }
    }
    Schreibe(m_b, m_b.m_Ergebnis5, Falls(r.wert.has_value(), [&] { return Abrunden(*r.wert, m_stichtag); }));
    return r.wert;
  }

  // § 196: the value of the property without the buildings under construction plus the Herstellungskosten incurred
  // by the Stichtag; no degree of completion and no surcharge, which were the law until 2008. The record does not
  // tell a building already standing from one under construction, so the part without them is the land value.
  // m_Ergebnis1 that value, m_Ergebnis4 the costs, m_Ergebnis5 the sum.
  Wert InBebauung() {
    Wert ohneBau = Bodenwert();
    Wert kosten = Bekannt(std::max(m_b.m_Seite1Betrag[0], 0.0));
    Wert wert = Falls(ohneBau && kosten, [&] { return *ohneBau + *kosten; });
    for (double* f : {&m_b.m_Ergebnis2, &m_b.m_Ergebnis3}) Schreibe(m_b, *f, 0.0);
    Schreibe(m_b, m_b.m_Ergebnis1, ohneBau);
    Schreibe(m_b, m_b.m_Ergebnis4, kosten);
    Schreibe(m_b, m_b.m_Ergebnis5, wert);
    return wert;
  }

  Wert Bebaut() {
    switch (m_b.m_Bewertungsverfahren) {
      case Bewertungsverfahren::Vergleichswert:
        return Vergleichswert();
      case Bewertungsverfahren::Ertragswert:
        return Ertragswert();
      case Bewertungsverfahren::Sachwert:
        return Sachwert();
      default:
        return std::nullopt;
    }
  }

  bool Ab2016() const { return RechtsstandAm(m_stichtag) == Rechtsstand::Ab2016; }

  // § 183: m_Ergebnis3 is the anzusetzender Wert, the Vergleichswert itself.
  Wert Vergleichswert() {
    Wert wert = Vergleichswert2009::Berechne({LiesWert(m_b, m_b.m_Vergleichswert)}).anzusetzen;
    Schreibe(m_b, m_b.m_Ergebnis3, wert);
    return wert;
  }

  // The useful life of Anlage 22 by a row of the building types in the edition of the Stichtag's law.
  std::optional<int> Gesamtnutzungsdauer(uint32_t gebaeudeart) const {
    return Ab2016() ? Gesamtnutzungsdauer2016(gebaeudeart) : Gesamtnutzungsdauer2009(gebaeudeart);
  }
  // A building's by its type read in the table of the Stichtag's law; not known where that table has no counterpart.
  std::optional<int> Gesamtnutzungsdauer(const ORMIKGebaeude& g) const {
    std::optional<Gebaeudeartzeile> z = g.GebaeudeartIn(GebaeudeartentabelleAm(m_stichtag));
    return z ? Gesamtnutzungsdauer(z->art) : std::nullopt;
  }

  // §§ 184 to 188: m_Ergebnis1 Rohertrag, m_Ergebnis2 Grundstücksreinertrag, m_GebaeudesachwertAblauf
  // Gebäudereinertrag, m_Ergebnis3 Gebäudeertragswert; the Ertragswert itself has no slot.
  Wert Ertragswert() {
    Ertragswert2009::Eingaben e;
    FuerJedesElement<ORMIKGebaeude>(m_b.m_setGebaeude, [&](ORMIKGebaeude& g) {
      Ertragswert2009::Gebaeude& eg = e.gebaeude.emplace_back();
      eg.rohertrag = Bekannt(g.GetAvgJahresmiete2007());
      eg.gesamtnutzungsdauer = Gesamtnutzungsdauer(g);
      if (!g.IsNichtBekannt(&g.m_Alter)) eg.alter = g.m_Alter;
      Schreibe(g, g.m_Gesamtnutzungsdauer, eg.gesamtnutzungsdauer);
    });
    e.bodenwert = Bodenwert();
    e.liegenschaftszins = Falls(m_b.m_Liegenschaftszins > 0.0, [&] { return m_b.m_Liegenschaftszins; });
    e.bewirtschaftungskosten = LiesWert(m_b, m_b.m_Bewirtschaftungskosten);
    e.anlage23 = Anlage23FassungAm(m_stichtag);
    e.grundstuecksart = m_b.m_Grundstuecksart;
    e.anteilGewerblich = m_b.m_AnteilGewerblich;
    Ertragswert2009::Ergebnisse r = Ertragswert2009::Berechne(e);
    m_ertrag = {e, r};

    Schreibe(m_b, m_b.m_Ergebnis1, r.rohertrag);
    Schreibe(m_b, m_b.m_BewirtschaftungskostenProzent, r.bewirtschaftungskostenProzent);
    Schreibe(m_b, m_b.m_Ergebnis2, r.reinertrag);
    Schreibe(m_b, m_b.m_Bodenwertverzinsung, r.bodenwertverzinsung);
    Schreibe(m_b, m_b.m_GebaeudesachwertAblauf, r.gebaeudereinertrag);
    Schreibe(m_b, m_b.m_Vervielfaeltiger, r.vervielfaeltiger);
    Schreibe(m_b, m_b.m_Restnutzungsdauer, r.restnutzungsdauer);
    Schreibe(m_b, m_b.m_Ergebnis3, r.gebaeudeertragswert);
    return r.anzusetzen;
  }

  std::vector<Garagenart> Garagenarten(ORMIKGebaeude& g) const { return Garagenart::Von(g, m_stichtag); }

  // A value of the building record, not known when it is marked so.
  static std::optional<int> Jahre(const ORMIKGebaeude& g, const int32_t& feld) {
    return g.IsNichtBekannt(&feld) ? std::nullopt : std::optional<int>(feld);
  }

  // An Abbruchverpflichtung with its date: from 2016 the useful life is the actual one, from the year of completion
  // to that of the demolition (§ 190 Abs. 4 Satz 4).
  std::optional<int> Nutzungsdauer(const ORMIKGebaeude& g, uint32_t zeile, int baujahr) const {
    if (Ab2016() && Abbruch(g)) return baujahr > 0 ? std::optional<int>(g.m_DatumAbbruch.year - baujahr) : std::nullopt;
    return Gesamtnutzungsdauer(zeile);
  }
  std::optional<int> Nutzungsdauer(const ORMIKGebaeude& g) const {
    if (Ab2016() && Abbruch(g)) return Nutzungsdauer(g, 0, g.m_Bezugsfertigkeit.year);
    return Gesamtnutzungsdauer(g);
  }
  static bool Abbruch(const ORMIKGebaeude& g) { return g.m_Abbruchverpflichtung != 0 && !g.m_DatumAbbruch.IsEmpty(); }

  Wert Index(bool bekannt, double index) const {
    if (!Ab2016()) return 1.0;
    return bekannt ? Wert(index) : std::nullopt;
  }

  // The index of the outdoor facilities: that of the first building that has one, else by the kind of property.
  Wert IndexAussenanlagen() const { return m_b.BaupreisindexAussenanlagen(m_stichtag); }

  // §§ 189 to 191: m_Ergebnis1 the Gebäudesachwert with the garages, m_SachwertAussenanlagen, m_Ergebnis2 the
  // vorläufiger Sachwert without the land, m_Wertzahl, m_Ergebnis3 the Sachwert; per building its RHW, useful life
  // and deduction, and the useful lives of its garage kinds.
  Wert Sachwert() {
    const Sachwert2009::Recht& recht = Ab2016() ? Sachwert2009::Recht2016 : Sachwert2009::Recht2009;
    Sachwert2009::Eingaben e;
    // Anlage 25 reads the Bodenrichtwert of the whole land, also where a farm dwelling counts less of it.
    Wert grundwert = m_b.GetBodenwertGanzeFlaeche() ? m_b.GetBodenwertGanzeFlaeche() : Bodenwert();
    e.bodenwert = Bodenwert();
    std::vector<ORMIKGebaeude*> haeuser;
    // Which building and garage kind each part of the engine is, for the printouts.
    Bewertungsschritte::Sachwert schritte;
    FuerJedesElement<ORMIKGebaeude>(m_b.m_setGebaeude, [&](ORMIKGebaeude& g) {
      schritte.gebaeude.push_back({static_cast<long>(haeuser.size()), 0, 0, {}});
      haeuser.push_back(&g);
      Sachwert2009::Teil& t = e.gebaeude.emplace_back();
      t.satz = LiesWert(g, g.m_Regelherstellungskosten);
      t.menge = static_cast<double>(g.m_Bruttogrundflaeche);
      t.index = Index(!g.IsBaupreisindexNichtBekannt(m_stichtag), g.GetBaupreisindex(m_stichtag));
      t.alter = Jahre(g, g.m_Alter);
      t.gesamtnutzungsdauer = Nutzungsdauer(g);
      t.abbruchverpflichtung = Abbruch(g);
      Schreibe(g, g.m_Gesamtnutzungsdauer, t.gesamtnutzungsdauer);
      const bool abbruch = t.abbruchverpflichtung;  // `t` does not outlive the garages' emplace_back
      for (Garagenart& art : Garagenarten(g)) {
        std::optional<int> gnd = Nutzungsdauer(g, art.zeile, art.baujahr);
        Schreibe(g, art.gesamtnutzungsdauer, gnd);
        if (!art.Vorhanden()) continue;
        schritte.gebaeude.push_back({static_cast<long>(haeuser.size()) - 1, art.zeile, art.baujahr, {}});
        Sachwert2009::Teil& garage = e.gebaeude.emplace_back();
        garage.satz = art.satz;
        garage.menge = art.bgf;
        int code = static_cast<int>(art.zeile);
        garage.index = Index(!g.IsBaupreisindexNichtBekannt(m_stichtag, code), g.GetBaupreisindex(m_stichtag, code));
        garage.satzAbrunden = true;
        garage.alter = Jahre(g, art.alter);
        garage.gesamtnutzungsdauer = gnd;
        garage.abbruchverpflichtung = abbruch;
      }
    });

    Wert index = IndexAussenanlagen();
    FuerJedesElement<ORMIKAussenAnlagen>(m_b.m_setAussenAnlagen, [&](ORMIKAussenAnlagen& a) {
      uint32_t zeile = a.m_Bezeichnung > 0 ? static_cast<uint32_t>(a.m_Bezeichnung) : 0;
      std::optional<AussenanlagenSatz> satz = Aussenanlagensatz(zeile);
      int dauer = AussenanlagenNutzungsdauer(zeile);
      Sachwert2009::Teil& t = e.aussenanlagen.emplace_back();
      t.satz = satz ? (Ab2016() ? satz->m_Rhk2016 : satz->m_Rhk2009) : 0.0;
      t.menge = Bekannt(a.m_Groesse);
      t.index = index;
      t.satzAbrunden = true;
      if (!m_stichtag.IsEmpty() && a.m_Baujahr > 0) t.alter = std::min(m_stichtag.year - a.m_Baujahr, dauer);
      t.gesamtnutzungsdauer = dauer;
    });

    // § 191: the Sachwertfaktor of the Gutachterausschuss first, else Anlage 25 by the land value per m².
    if (m_b.m_SachwertfaktorEingabe > 0.0) e.wertzahl = m_b.m_SachwertfaktorEingabe;
    const Anlage25Fassung* anlage25 = Anlage25FassungAm(m_stichtag);
    double flaeche = static_cast<double>(m_b.m_Gesamtgrundstuecksflaeche);
    double bodenrichtwert = grundwert && flaeche > 0.0 ? *grundwert / flaeche : 0.0;
    m_sachwertteile = e.gebaeude;
    Sachwert2009::Ergebnisse r = Sachwert2009::Berechne(recht, e, [&](double vorlaeufig) -> Wert {
      return anlage25 ? Wertzahl(*anlage25, m_b.m_Grundstuecksart, vorlaeufig, bodenrichtwert) : std::nullopt;
    });

    size_t i = 0;
    for (ORMIKGebaeude* g : haeuser) {
      const Sachwert2009::TeilErgebnis& ge = r.gebaeude[i];
      Schreibe(*g, g->m_Gebaeuderegelherstellungswert, ge.regelherstellungswert);
      Schreibe(*g, g->m_Alterswertminderung, ge.alterswertminderung);
      i += 1;
      for (const Garagenart& art : Garagenarten(*g)) i += art.Vorhanden() ? 1 : 0;
    }
    for (size_t k = 0; k < schritte.gebaeude.size() && k < r.gebaeude.size(); ++k)
      schritte.gebaeude[k].schritt = r.gebaeude[k];
    schritte.aussenanlagen = r.aussenanlagen;
    m_b.SetSachwertSchritte(std::move(schritte));
    Schreibe(m_b, m_b.m_Ergebnis1, r.gebaeudesachwert);
    Schreibe(m_b, m_b.m_SachwertAussenanlagen, r.sachwertAussenanlagen);
    Schreibe(m_b, m_b.m_Ergebnis2, r.ohneBoden);
    Schreibe(m_b, m_b.m_Wertzahl, r.wertzahl);
    Schreibe(m_b, m_b.m_Ergebnis3, r.sachwert);
    return r.sachwert;
  }

  ORMIKBBW2& m_b;
  const PtDate& m_stichtag;
  // What the last Ertragswert and Sachwert valued, for the building's value at the end of an Erbbaurecht.
  std::pair<Ertragswert2009::Eingaben, Ertragswert2009::Ergebnisse> m_ertrag;
  std::vector<Sachwert2009::Teil> m_sachwertteile;
};

}  // namespace

// The Baupreisindex of the outdoor facilities (1.0 before 2016): that of the first building that has one, else by
// the kind of property, so that a property without buildings indexes its facilities as well.
Wert ORMIKBBW2::BaupreisindexAussenanlagen(const PtDate& stichtag) const {
  if (RechtsstandAm(stichtag) != Rechtsstand::Ab2016) return 1.0;
  for (const FormularDimensionMapBase* e : m_setGebaeude.Elements()) {
    const auto* g = static_cast<const ORMIKGebaeude*>(e);
    if (!g->IsBaupreisindexNichtBekannt(stichtag)) return g->GetBaupreisindex(stichtag);
  }
  switch (m_Grundstuecksart) {
    case 5: case 7: case 32: return Baupreisindex(stichtag, false);
    default: return Baupreisindex(stichtag, true);
  }
}

// The share of the Gebäudewert that falls to the Erbbaurecht (§ 148 Abs. 3), or to the owner of the building whole
// (§ 148a Abs. 1 Satz 2), at the valuation date.
Wert ORMIKBBW2::GebaeudeanteilErbbaurecht(const PtDate& stichtag) const {
  bool fremderGrund = m_Sonderfall == Sonderfall::FremderGrund || m_Sonderfall == Sonderfall::FremdesGebaeude;
  return fremderGrund ? Wert(100.0) : m_objErbbaurecht.GebaeudeanteilErbbaurecht(stichtag);
}

// Recalculates the property for the valuation date (an empty date values nothing). Fills:
//   every building         ORMIKGebaeude::Berechnen; under the Sachwertverfahren from 2009 also its
//                          ErmittleRegelherstellungskosten (from 2016 its 2016 form); until 2008 its § 146
//                          results
//   every land parcel      ORMIKGrundstueck::Berechnen, as a Sonderfall for a built property valued by method 16
//                          or 256
//   m_Bodenwert            sum of the parcels' land values (not known when one of them is not known); valued
//                          as a farm dwelling from 2009, that of at most five times the built-up area (§ 167
//                          Abs. 2 BewG), and the value then less 15 % (Abs. 3)
//   m_Gesamtgrundstuecksflaeche  sum of the parcels' areas
//   m_Fertigstellungsgrad  from the construction costs m_Seite1Betrag[0] and [1]; not known without total costs
//   m_Jahresrohertrag      twelve months of the rents that count, over all buildings
//   m_Liegenschaftszins, m_Liegenschaftszins2  the law's rates from 2009 (§ 188 Abs. 2, § 193 Abs. 4 BewG), a
//                          typed rate first; 0 where the law gives the kind none
//   m_Ergebnis1 to 5 …     until 2008 the steps of the valuation by §§ 145 to 149 BewG (BewertungBis2008)
//   m_Grundbesitzwert      the self-determined value; else the value determined here, or the claimed Verkehrswert
//                          where that is lower (§ 138 Abs. 4, § 198 BewG); not known while nothing can be
//                          determined, since a lower value needs one to compare with; rounded down as Abrunden
//                          does
//   m_Ergebnis1 …, m_Restnutzungsdauer, each building's m_Gesamtnutzungsdauer  from 2009 the steps of the
//                          Vergleichswert and the Ertragswert by §§ 183 to 188 BewG (BewertungAb2009)
namespace {
// How often a property was calculated in this program: what a keystroke costs shows in it.
unsigned long g_berechnungen = 0;
}  // namespace

unsigned long ORMIKBBW2::Berechnungen() { return g_berechnungen; }

void ORMIKBBW2::Berechnen(const PtDate& stichtag, Bewertungsart art) {
  ++g_berechnungen;
  SetzeErgebnisseZurueck(*this);
  SetSachwertSchritte({});
  SetBodenwertGanzeFlaeche(std::nullopt);
  SetWohnteilWert(std::nullopt);
  // Without a Stichtag no law holds: nothing is valued, and the value is not known.
  if (stichtag.IsEmpty()) {
    int64_t flaeche = 0;
    FuerJedesElement<ORMIKGrundstueck>(m_setGrundstueck, [&](ORMIKGrundstueck& p) {
      Schreibe(p, p.m_Bodenwert, Wert());
      flaeche += p.m_Grundstuecksflaeche;
    });
    m_Gesamtgrundstuecksflaeche = flaeche;
    m_Jahresrohertrag = 0.0;
    Schreibe(*this, m_Bodenwert, Wert());
    Schreibe(*this, m_Grundbesitzwert, Wert());
    return;
  }
  double monatsmieten = 0.0;
  bool sachwert = m_Bewertungsverfahren == Bewertungsverfahren::Sachwert && IstRechtAb(stichtag, DatumAb2009);
  FuerJedesElement<ORMIKGebaeude>(m_setGebaeude, [&](ORMIKGebaeude& g) {
    SetzeErgebnisseZurueck(g);
    g.Berechnen(stichtag);
    // The Stichtag chooses the law; from 2016 the building holds the inputs of the 2016 form.
    if (sachwert && IstRechtAb(stichtag, DatumAb2016)) g.ErmittleRegelherstellungskosten2016(stichtag);
    else if (sachwert) g.ErmittleRegelherstellungskosten(stichtag);
    monatsmieten += g.m_SummeMieten;
  });
  m_Jahresrohertrag = 12.0 * monatsmieten;

  double bodenwert = 0.0;
  int64_t flaeche = 0;
  bool bodenwertBekannt = true;
  bool sonderfall = BodenwertMitSonderfallAbschlag(m_Bebauung, m_Bewertungsverfahren);
  FuerJedesElement<ORMIKGrundstueck>(m_setGrundstueck, [&](ORMIKGrundstueck& p) {
    p.Berechnen(stichtag, sonderfall);
    bodenwert += p.m_Bodenwert;
    flaeche += p.m_Grundstuecksflaeche;
    if (p.IsNichtBekannt(&p.m_Bodenwert)) bodenwertBekannt = false;
  });
  Schreibe(*this, m_Bodenwert, Falls(bodenwertBekannt, [&] { return bodenwert; }));
  m_Gesamtgrundstuecksflaeche = flaeche;
  // A farm dwelling from 2009 counts at most five times its built-up area (§ 167 Abs. 2); real estate the whole land.
  bool wohnteil = art == Bewertungsart::Wohnteil && RechtsstandAm(stichtag) != Rechtsstand::Bis2008;
  if (wohnteil) {
    Wert ganz = LiesWert(*this, m_Bodenwert);
    Wert begrenzt = Wohnteil2009::Bodenwert(ganz, m_BebauteFlaeche, static_cast<double>(flaeche));
    if (begrenzt != ganz) {
      SetBodenwertGanzeFlaeche(ganz);
      Schreibe(*this, m_Bodenwert, begrenzt);
    }
  }

  // A degree of completion belongs to a property im Zustand der Bebauung; there it needs the total costs.
  Wert grad = InBebauung2008::Fertigstellungsgrad(m_Seite1Betrag[0], m_Seite1Betrag[1]);
  m_Fertigstellungsgrad = grad.value_or(0.0);
  SetNichtBekannt(&m_Fertigstellungsgrad, !grad && m_Bebauung == Bebauung::InBebauung);

  Liegenschaftszinssaetze zins =
      LiegenschaftszinssaetzeAm(stichtag, m_Grundstuecksart, m_AnteilGewerblich, m_LiegenschaftszinsEingabe);
  m_Liegenschaftszins = zins.m_Zins;
  m_Liegenschaftszins2 = zins.m_Zins2;

  Wert wert;
  if (RechtsstandAm(stichtag) == Rechtsstand::Bis2008)
    wert = BewertungBis2008(*this, stichtag).Bewerte();
  else
    wert = BewertungAb2009(*this, stichtag).Bewerte();
  if (wohnteil) {
    // What a farm counts of it before Abs. 3, whose 15 % it takes only for a close tie to the farm.
    SetWohnteilWert(m_SelbstermittelterGrundstueckswert != 0.0
                        ? Wert(m_SelbstermittelterGrundstueckswert)
                        : Falls(wert.has_value(), [&] { return Abrunden(*wert, stichtag); }));
    wert = Wohnteil2009::Ermaessigt(wert);  // § 167 Abs. 3
  }

  bool verkehrswert = (m_AnsatzVerkehrswert & JaNein::Ja) && m_Verkehrswert != 0.0;
  Wert grundbesitzwert;
  if (m_SelbstermittelterGrundstueckswert != 0.0)
    grundbesitzwert = m_SelbstermittelterGrundstueckswert;
  else if (verkehrswert && wert && m_Verkehrswert < *wert)
    grundbesitzwert = m_Verkehrswert;
  else
    grundbesitzwert = wert;
  Schreibe(*this, m_Grundbesitzwert, Falls(grundbesitzwert.has_value(), [&] {
             return Abrunden(*grundbesitzwert, stichtag);
           }));
}

namespace {
using Records = Abhaengigkeiten::Records;

void Teile(ORMIKBBW2& b, const PtDate&) { ERBVermoegensgegenstand::CalcPosten(b.m_setVermoegensgegenstand); }

// The Anlagen Betriebsvermögen that hold it as a Betriebsgrundstück.
Records BetriebsvermoegenMit(ORMIKBBW2& b) {
  Records r;
  for (const MapSet* set : MapSet::Halter(&b)) {
    auto* st12 = dynamic_cast<ORMIKSt12*>(const_cast<MapBase*>(set->Eigner()));
    if (st12 && set == &st12->m_setInlBetriebsgrundstuecke) r.push_back(st12);
  }
  return r;
}

// Those and the agricultural returns from 2009 that hold it as Betriebswohnung or Wohnteil.
Records Abhaengige(ORMIKBBW2& b) {
  Records r = BetriebsvermoegenMit(b);
  for (const MapSet* set : MapSet::Halter(&b)) {
    auto* hof = dynamic_cast<ORMIKBBW202009*>(const_cast<MapBase*>(set->Eigner()));
    if (hof && set == &hof->m_setBBW2Verbindungen) r.push_back(hof);
  }
  return r;
}

}  // namespace

// Linked into an Anlage Betriebsvermögen as its Betriebsgrundstück: that Anlage carries the value. Linked into an
// agricultural return as Betriebswohnung or Wohnteil: the farm carries the shares it counts.
bool ORMIKBBW2::IsImBetriebsvermoegen() const {
  return !BetriebsvermoegenMit(const_cast<ORMIKBBW2&>(*this)).empty() || AnteilImBetrieb() > 0.0;
}

// The part of the property no other return counts.
double ORMIKBBW2::GetAnteilAusserhalb() const {
  if (!BetriebsvermoegenMit(const_cast<ORMIKBBW2&>(*this)).empty()) return 0.0;
  return std::max(0.0, 1.0 - AnteilImBetrieb());
}

// The shares of the roles that count in the agricultural returns linking it.
double ORMIKBBW2::AnteilImBetrieb() const {
  double anteil = 0.0;
  for (const MapSet* set : MapSet::Halter(this)) {
    auto* hof = dynamic_cast<const ORMIKBBW202009*>(set->Eigner());
    if (!hof || set != &hof->m_setBBW2Verbindungen) continue;
    anteil += Betrieb2009::Anteil(m_BetriebswohnungZaehler, m_BetriebswohnungNenner).value_or(0.0);
    anteil += Betrieb2009::Anteil(m_WohnteilZaehler, m_WohnteilNenner).value_or(0.0);
  }
  return anteil;
}

namespace {
const bool g_registriert = Abhaengigkeiten::Registriere<ORMIKBBW2>(
    [](ORMIKBBW2& b, const PtDate& stichtag) { b.Berechnen(stichtag); }, &Teile, nullptr, &Abhaengige);
}  // namespace
