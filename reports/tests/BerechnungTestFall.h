// A case for the calculation printouts: properties typed in as the forms store them, valued by their own
// calculation at the case's Stichtag, and printed through the desk's print driver.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "host/DruckLayouts.h"
#include "kvprint/RepZeilen.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGebaeudeSonderfall.h"
#include "records/ORMIKGrundstueck.h"
#include "records/ORMIKRaum.h"
#include "reports/CTORMIKBBW2BerechnungReport.h"
#include "reports/tests/ReportTestFall.h"

class BerechnungTestFall : public ReportTestFall {
 protected:
  static constexpr const char* kLayout = DruckLayouts::BBW2Berechnung;

  ORMIKBBW2* Grundstueck(uint32_t bebauung, uint32_t verfahren, uint32_t sonderfall = 0) {
    auto* b = NeuerDatensatz<ORMIKBBW2>(GetFall().GetBase());
    b->m_Plz = "70173";
    b->m_Ort = "Stuttgart";
    b->m_Strasse = "Königstraße";
    b->m_Hausnummer = "5";
    b->m_Bebauung = bebauung;
    b->m_Bewertungsverfahren = verfahren;
    b->m_Sonderfall = sonderfall;
    return b;
  }

  ORMIKGrundstueck* Flurstueck(ORMIKBBW2* b, int32_t flaeche, double bodenrichtwert, uint32_t korrektur = 0) {
    auto* p = NeuerDatensatz<ORMIKGrundstueck>(GetFall().GetBase());
    p->m_Grundstuecksflaeche = flaeche;
    p->m_Bodenrichtwert = bodenrichtwert;
    p->m_Wertkorrektur = korrektur;
    b->m_setGrundstueck.Append(p);
    return p;
  }

  ORMIKGebaeude* Gebaeude(ORMIKBBW2* b, PtDate bezugsfertig) {
    auto* g = NeuerDatensatz<ORMIKGebaeude>(GetFall().GetBase());
    g->m_Bezugsfertigkeit = bezugsfertig;
    b->m_setGebaeude.Append(g);
    return g;
  }

  // A rent row with its monthly usual and agreed rent.
  ORMIKRaum* Miete(ORMIKGebaeude* g, const char* lageplan, double ueblich, double vereinbart) {
    auto* r = NeuerDatensatz<ORMIKRaum>(GetFall().GetBase());
    r->m_LageplanNr = lageplan;
    r->m_objMietermittlung[0].m_UeblicheMiete = ueblich;
    r->m_objMietermittlung[0].m_VereinbarteMiete = vereinbart;
    g->m_setRaum.Append(r);
    return r;
  }

  // The buildings' value by the ertragsteuerliche rules (a special-case row).
  void Steuerwert(ORMIKGebaeude* g, double wert) {
    auto* s = NeuerDatensatz<ORMIKGebaeudeSonderfall>(GetFall().GetBase());
    s->m_WertA = wert;
    g->m_setSonderfall.Append(s);
  }

  void Berechne(ORMIKBBW2* b) { b->Berechnen(Stamm().m_Stichtag); }

  // The steps the Sachwertverfahren keeps for the first building as it stands (its typed rate and useful life,
  // which a calculation would take from the tables), valued by the engine: the cases of a deduction row without
  // the tables behind it.
  void SachwertSchritte(ORMIKBBW2* b, bool ab2016) {
    ORMIKGebaeude* g = b->m_setGebaeude.At(0);
    if (!g) return;
    const PtDate& stichtag = Stamm().m_Stichtag;
    Sachwert2009::Teil t;
    t.satz = g->m_Regelherstellungskosten;
    t.menge = static_cast<double>(g->m_Bruttogrundflaeche);
    if (ab2016) t.index = g->IsBaupreisindexNichtBekannt(stichtag) ? Wert() : Wert(g->GetBaupreisindex(stichtag));
    t.alter = g->m_Alter;
    t.gesamtnutzungsdauer = g->m_Gesamtnutzungsdauer;
    t.abbruchverpflichtung = g->m_Abbruchverpflichtung != 0 && !g->m_DatumAbbruch.IsEmpty();
    Bewertungsschritte::Sachwert schritte;
    schritte.gebaeude.push_back(
        {0, 0, 0, Sachwert2009::BewerteTeil(ab2016 ? Sachwert2009::Recht2016 : Sachwert2009::Recht2009, t)});
    b->SetSachwertSchritte(std::move(schritte));
  }

  const DruckAuftrag& Drucke(ORMIKBBW2* b) {
    return m_treiber.Drucke<CTORMIKBBW2BerechnungReport>(kLayout, m_info, &Stamm(), b);
  }

  // The host's layout of the calculation printouts; `seitenhoehe` lines between header and footer.
  static void DeclareBerechnung(int seitenhoehe, const char* methodeFest = "") {
    DruckLayouts::DeclareBBW2Berechnung(kLayout, seitenhoehe, methodeFest);
  }

  // The lines the body printed, page after page, without header and footer.
  static std::vector<std::vector<std::string>> Seiten(const DruckAuftrag& a) {
    std::vector<std::vector<std::string>> seiten;
    for (const RepSeite& s : a.transkript.seiten) {
      std::vector<std::string>& zeilen = seiten.emplace_back();
      for (const RepPlatzierung& p : s.objekte) {
        if (p.flag == 0) continue;
        for (const std::string& z : RepZeilen::Zeilen(p.texte)) zeilen.push_back(z);
      }
    }
    return seiten;
  }

  static std::vector<std::string> Zeilen(const DruckAuftrag& a) {
    std::vector<std::string> alle;
    for (const auto& s : Seiten(a)) alle.insert(alle.end(), s.begin(), s.end());
    return alle;
  }

  // The rows ("Listzeile", "Summenzeile") in the order they were placed, over all pages.
  static std::vector<std::string> Reihen(const DruckAuftrag& a) {
    std::vector<std::string> reihen;
    for (const RepSeite& s : a.transkript.seiten)
      for (const RepPlatzierung& p : s.objekte) {
        bool reihe = p.pfad.ends_with("/Listzeile") || p.pfad.ends_with("/Summenzeile");
        if (!reihe) continue;
        for (const std::string& z : RepZeilen::Zeilen(p.texte)) reihen.push_back(z);
      }
    return reihen;
  }

  // The lines of `folge`, one after the other, somewhere among `zeilen`.
  static ::testing::AssertionResult EnthaeltFolge(const std::vector<std::string>& zeilen,
                                                  const std::vector<std::string>& folge) {
    for (size_t i = 0; i + folge.size() <= zeilen.size(); ++i) {
      if (std::equal(folge.begin(), folge.end(), zeilen.begin() + static_cast<long>(i)))
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "not found:\n" << Text(folge) << "in:\n" << Text(zeilen);
  }

  static bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& zeile) {
    return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
  }

  static std::string Betrag(double wert) { return StrmFmt(wert, 1, 0).str(); }

  static std::string Text(const std::vector<std::string>& zeilen) {
    std::string t;
    for (const std::string& z : zeilen) t += z + "\n";
    return t;
  }
};
