// A case for the agricultural printouts: returns typed in as the forms store them, calculated by the print driver
// for the case's Stichtag before it prints them, and the text a person reads on each page.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "host/DruckLayouts.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW202009.h"
#include "reports/CTORMIKReport.h"
#include "reports/tests/ReportTestFall.h"

class LandUndForstTestFall : public ReportTestFall {
 protected:
  void SetUp() override {
    ReportTestFall::SetUp();
    m_treiber.SetBerechnen(true);
    Layouts(400);
  }

  static void Layouts(int seitenhoehe) {
    DruckLayouts::DeclareBBW202009Berechnung(DruckLayouts::BBW202009Berechnung, seitenhoehe);
    DruckLayouts::DeclareBBW202009Aufteilung(DruckLayouts::BBW202009Aufteilung, seitenhoehe);
    DruckLayouts::DeclareBBW202009VereinfachteBewertung(DruckLayouts::BBW202009VereinfachteBewertung, seitenhoehe);
  }

  // A farm of the law from 2009 in Oberbayern, Musterhausen, Hauptweg 3, by the valuation method given.
  ORMIKBBW202009* Hof(uint32_t verfahren = 1) {
    auto* r = NeuerDatensatz<ORMIKBBW202009>(GetFall().GetBase());
    r->m_Plz = "12346";
    r->m_Ort = "Musterhausen";
    r->m_Strasse = "Hauptweg";
    r->m_Hausnummer = "3";
    r->m_Bewertungsverfahren = verfahren;
    r->m_Bundesland = 2;
    r->m_Regierungsbezirk = 0;
    GetFall().m_setBBW202009.Append(r);
    return r;
  }

  // 5 ha of Fichte, Ertragsklasse "II.", Altersklasse "41 - 60", for the Reingewinn and the Mindestwert.
  static void Wald(ORMIKBBW202009* r, double ha = 5) {
    r->m_FlaecheForst[0] = r->m_FlaecheForstBesatzkapital[0] = ha;
    r->m_FlaecheBaumart[2][1][0] = r->m_FlaecheBaumart[2][1][3] = ha;
  }

  template <class R>
  const DruckAuftrag& Drucke(const char* layout, ORMIKBBW202009* r) {
    return m_treiber.Drucke<R>(layout, m_info, &Stamm(), r);
  }

  // The lines of a page below its header, as a person reads them (without the footer).
  static std::vector<std::string> Zeilen(const std::string& seite) {
    std::vector<std::string> z;
    std::istringstream in(seite);
    std::string zeile;
    bool kopf = true;
    while (std::getline(in, zeile)) {
      if (kopf) {
        kopf = !zeile.empty();
        continue;
      }
      z.push_back(zeile);
    }
    while (!z.empty() && (z.back().empty() || z.back().starts_with("Erbschaft- und Schenkungsteuer"))) z.pop_back();
    return z;
  }
  static std::vector<std::string> Zeilen(const DruckAuftrag& a) {
    std::vector<std::string> alle;
    for (const std::string& s : a.seiten) {
      std::vector<std::string> z = Zeilen(s);
      alle.insert(alle.end(), z.begin(), z.end());
    }
    return alle;
  }

  // A line of text and value as it prints: the value of the record's field, or "nicht bekannt".
  static std::string L(const char* text, const MapBase& r, const double& feld, int stellen = 0) {
    return std::string(text) + "  " + CTORMIKReport::WertOderNichtBekannt(r, feld, stellen).GetString();
  }

  // The text of "Titelzeile" on the first page.
  static std::string Titelzeile(const DruckAuftrag& a) {
    for (const RepPlatzierung& p : a.transkript.seiten.at(0).objekte)
      for (const RepText& t : p.texte)
        if (t.name == "Titelzeile" || t.name.ends_with("/Titelzeile")) return t.text;
    return "";
  }
};
