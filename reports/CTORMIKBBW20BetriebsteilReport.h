// The "Wert des Betriebsteils" of an agricultural return of the law before 2009, line by line as its valuation
// went: every use row with its own, leased-out and leased-in areas and its intensive use, the group lines, the
// forest, Geringstland and Abbauland, the other uses, the Nebenbetriebe, the communal animal husbandry and the
// record's value. Every figure is the valuation's step or the record's field; the printout calculates nothing.
#pragma once
#include "records/ORMIKBBW20.h"
#include "records/bewertung/Betriebsteil2008.h"
#include "reports/CTORMIKLandUndForstReport.h"
#include "reports/Nutzungszeilen.h"

class CTORMIKBBW20BetriebsteilReport : public CTORMIKLandUndForstReport {
 public:
  // The record comes pinned; the report releases it.
  CTORMIKBBW20BetriebsteilReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                                 ORMIKStamm* stamm, ORMIKBBW20* bbw20);
  ~CTORMIKBBW20BetriebsteilReport() override;

  // Where printing resumes on the next page; one printout of the class at a time, reset by its constructor.
  struct Zustand {
    // 0 while the use rows print; 9 once the forest is done; 10 to 13 once Geringst- and Abbauland, the other uses,
    // the Nebenbetriebe and the communal animal husbandry are; 14 once the Einzelertragswert line stands.
    int nSchritt = 0;
    Nutzungszeilen zeilen;
  };

 protected:
  bool Obj_Inhalt(RepObj* body) override;
  void ZustandZuruecksetzen() override;

  // The sections after the use rows, each on the main section: true when it printed to its end or had nothing to
  // print, false when it did not fit.
  virtual bool Obj_Forstwirtschaft(RepObj* haupt);
  virtual bool Obj_GeringstAbbau(RepObj* haupt);
  virtual bool Obj_LaFoSonstige(RepObj* haupt);
  virtual bool Obj_Nebenbetriebe(RepObj* haupt);

  ORMIKBBW20* m_pBBW20;

 private:
  // One use row with its heading, its blocks and the line of the group it closes; false when a print did not fit.
  bool Nutzungszeile(RepObj* haupt, RepObj* abschnitt, RepObj* zeile, const ORMIKNutzungenPacht& z,
                     const Betriebsteil2008::NutzungErgebnis& e);
  // The lines of the leased-out or leased-in areas: the areas valued in full, the shares of the marked
  // Wirtschaftsgüter and what they add.
  bool Pachtzeilen(RepObj* zeile, const Betriebsteil2008::NutzungErgebnis& e, const Betriebsteil2008::PachtErgebnis& p,
                   double emz, double flaeche) const;
  // The section and its row on the main section, which takes the title (none: null); false, with the main section
  // emptied, when the layout lacks either, and then the section has nothing to print.
  static bool Oeffne(RepObj* haupt, const char* titel, RepObj*& abschnitt, RepObj*& zeile);
  // The closing lines after the sections: true when everything printed.
  bool Schluss(RepObj* haupt, RepObj* abschnitt, RepObj* zeile);
};
