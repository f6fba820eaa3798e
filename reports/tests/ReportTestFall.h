// A case at the desk for the report tests: master data, an Anlage Betriebsvermögen with asset items and its
// Feststellungserklärung, and the print driver.
#pragma once
#include <string>
#include <vector>

#include "host/DruckTreiber.h"
#include "kvprint/RepLayouts.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKSt12.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

class ReportTestFall : public ModulFixture {
 protected:
  ReportTestFall() : ModulFixture(false) {}

  void SetUp() override {
    ModulFixture::SetUp();
    PtDate::SetToday({2024, 5, 2});
    RepLayouts::ForgetAll();
    ORMIKStamm& s = GetFall().m_Stamm;
    s.m_Nummer = 4711;
    s.m_Name = "Muster";
    s.m_Vorname = "Max";
    s.m_NameErwerber = "Erbe";
    s.m_VornameErwerber = "Erna";
    s.m_Strasse = "Hauptstraße 1";
    s.m_Plz = "70173";
    s.m_Ort = "Stuttgart";
    s.m_Finanzamt = "Stuttgart I";
    s.m_Aktenzeichen = "12/345";
    s.m_Kopfzusatz = "Standard";
    s.m_Stichtag = {2010, 3, 15};
    s.m_Datum = {2010, 4, 1};
    // The report classes are tested over the record states the cases set; the driver's calculation before a print
    // is tested with the driver.
    m_treiber.SetBerechnen(false);
  }

  void TearDown() override {
    RepLayouts::ForgetAll();
    PtDate::ResetToday();
    ModulFixture::TearDown();
  }

  ORMIKStamm& Stamm() { return GetFall().m_Stamm; }

  // An Anlage Betriebsvermögen with one asset item per value; the driver pins it when it hands it to a report.
  ORMIKSt12* NeueSt12(const std::vector<double>& werte, const char* bezeichnung = "Schreinerei Muster") {
    auto* st12 = NeuerDatensatz<ORMIKSt12>(GetFall().GetBase());
    st12->m_Bezeichnung = bezeichnung;
    for (size_t i = 0; i < werte.size(); ++i) {
      auto* item = NeuerDatensatz<ERBVermoegensgegenstand>(GetFall().GetBase());
      item->m_Bezeichnung = "Posten " + std::to_string(i + 1);
      item->m_Wert = werte[i];
      st12->m_setVermoegensgegenstand.Append(item);
    }
    return st12;
  }

  ORMIKBBW1* NeueFeststellung(ORMIKSt12* st12, const char* finanzamt, const char* aktenzeichen) {
    auto* bbw1 = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
    bbw1->m_Finanzamt = finanzamt;
    bbw1->m_Aktenzeichen = aktenzeichen;
    st12->m_objBBW1 = bbw1;
    return bbw1;
  }

  // The list layout: spacers, a list of three lines (a title of two lines and the sum) and its one-line rows.
  static void DeclareListe(const char* name, int seitenhoehe) {
    RepLayouts::Declare(name, {seitenhoehe, false,
                               {{"Abstand_Kopf", 1, {}},
                                {"Abstand_Fuss", 1, {}},
                                {"Liste", 3,
                                 {{"Titelzeile", 1, {}},
                                  {"Listzeile", 1, {{"Spalte 1", 1, {}}, {"Spalte 2", 1, {}}}},
                                  {"Summenzeile", 1, {{"Summentext", 1, {}}, {"Summe", 1, {}}}}}}}});
  }

  // The texts in column 1 of the rows on a page.
  static std::vector<std::string> Zeilen(const RepSeite& seite) {
    std::vector<std::string> z;
    for (const RepPlatzierung* p : seite.Finde("Liste/Listzeile")) z.push_back(p->Text("Spalte 1"));
    return z;
  }

  // The rows below `pfad` as a person reads them: the label (bold marked "*") | "Spalte 2" | "Spalte 3".
  static std::vector<std::string> Spaltenzeilen(const RepSeite& seite, const std::string& pfad) {
    std::vector<std::string> z;
    for (const RepPlatzierung* p : seite.Finde(pfad)) {
      std::string fett = p->Text("Spalte 1 fett");
      z.push_back((fett.empty() ? p->Text("Spalte 1") : "*" + fett) + " | " + p->Text("Spalte 2") + " | " +
                  p->Text("Spalte 3"));
    }
    return z;
  }
  static std::vector<std::string> Spaltenzeilen(const DruckAuftrag& a, const std::string& pfad) {
    std::vector<std::string> z;
    for (const RepSeite& s : a.transkript.seiten) {
      std::vector<std::string> seite = Spaltenzeilen(s, pfad);
      z.insert(z.end(), seite.begin(), seite.end());
    }
    return z;
  }

  CTKDXProtokollInfo m_info{"Anlage Betriebsvermögen", "Druck aus dem Test"};
  DruckTreiber m_treiber;
};
