// A case for the printouts of the agricultural return of the law before 2009: a return with its seventeen use rows
// typed in as its form and lease dialog store them, printed through the desk's print driver, which calculates the
// return for the case's Stichtag first, as the host does.
#pragma once
#include <string>
#include <vector>

#include "host/DruckLayouts.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKNutzungenPacht.h"
#include "reports/tests/ReportTestFall.h"

class BBW20TestFall : public ReportTestFall {
 protected:
  void SetUp() override {
    ReportTestFall::SetUp();
    Stamm().m_Stichtag = {2008, 3, 15};
    m_treiber.SetBerechnen(true);
  }

  // The rows of the use table as the data library lays them out: codes 0 to 2, the first group of wine rows 3 to 5,
  // the second, then 6 to 13.
  enum Zeile {
    Acker = 0,
    Hopfen = 1,
    Spargel = 2,
    Trauben1 = 3,
    Fasswein1 = 4,
    Flaschenwein1 = 5,
    Trauben2 = 6,
    Fasswein2 = 7,
    Flaschenwein2 = 8,
    GemueseFreiland = 9,
    BlumenUnterGlas = 13,
    Obstbau = 16,
  };

  ORMIKBBW20* Hof() {
    auto* hof = NeuerDatensatz<ORMIKBBW20>(GetFall().GetBase());
    hof->m_Plz = "88212";
    hof->m_Ort = "Ravensburg";
    hof->m_Strasse = "Feldweg";
    hof->m_Hausnummer = "3";
    hof->LegeNutzungenAn();
    return hof;
  }
  static ORMIKNutzungenPacht& Nutzung(ORMIKBBW20* hof, int zeile) { return *hof->m_setNutzungenPacht.At(zeile); }
  // A 0 the person typed into the field.
  template <class R>
  static void TippeNull(R& record, double& feld) {
    feld = 0;
    record.SetGetippteNullFlag(&feld, true);
  }

  template <class Report>
  const DruckAuftrag& Drucke(const char* layout, void (*declare)(const std::string&, int), ORMIKBBW20* hof,
                             int seitenhoehe = 400) {
    declare(layout, seitenhoehe);
    const DruckAuftrag& a = m_treiber.Drucke<Report>(layout, m_info, &Stamm(), hof);
    EXPECT_TRUE(a.ok) << a.text;
    return a;
  }

  // What the printout placed below "Body", in reading order, one entry a placed object: the object's name and the
  // texts the printout set ("Listzeile: Spalte 1=Ertragswert …; Spalte 4=11.400"); "--- Seite n" before each page
  // after the first.
  static std::vector<std::string> Gedruckt(const DruckAuftrag& a) {
    std::vector<std::string> zeilen;
    for (const RepSeite& s : a.transkript.seiten) {
      if (s.nummer > 1) zeilen.push_back("--- Seite " + std::to_string(s.nummer));
      for (const RepPlatzierung& p : s.objekte) {
        if (!p.pfad.starts_with("Body/")) continue;
        std::string texte;
        for (const RepText& t : p.texte) {
          if (t.fest || t.text.empty() || t.name == "Titelzeile") continue;
          texte += (texte.empty() ? "" : "; ") + t.name + "=" + t.text;
        }
        if (texte.empty()) continue;
        zeilen.push_back(p.pfad.substr(p.pfad.rfind('/') + 1) + ": " + texte);
      }
    }
    return zeilen;
  }
  // The entries that contain `teil`.
  static std::vector<std::string> Mit(const std::vector<std::string>& zeilen, const std::string& teil) {
    std::vector<std::string> treffer;
    for (const std::string& z : zeilen)
      if (z.find(teil) != std::string::npos) treffer.push_back(z);
    return treffer;
  }
};
