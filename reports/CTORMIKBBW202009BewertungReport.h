// The "Anlage Bewertung des land- und forstwirtschaftlichen Vermögens" of an agricultural return from 2009: each use
// of the Wirtschaftsteil with its value by the Reingewinn method (§ 163 BewG) and its Mindestwert (§ 164 BewG), every
// figure as the record's valuation computed it, then the Wohn values and a self-determined Grundbesitzwert.
#pragma once
#include <vector>

#include "records/ORMIKBBW202009.h"
#include "records/bewertung/Wert.h"
#include "reports/CTORMIKLandUndForstReport.h"
#include "reports/PrintMerkmal.h"

class Berechnungszeilen;

class CTORMIKBBW202009BewertungReport : public CTORMIKLandUndForstReport {
 public:
  CTORMIKBBW202009BewertungReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                  PrinterInfo* printer, ORMIKStamm* stamm, ORMIKBBW202009* bbw202009);
  ~CTORMIKBBW202009BewertungReport() override;

  // The use sections the dispatcher runs, in print order.
  enum Abschnittsfolge {
    Landwirtschaft,
    Forst,
    Weinbau,
    Gartenbau,
    Sondernutzung,
    SonstigeNutzung,
    Nebenbetrieb,
    SonstigeWirtschaftsgueter,
    Abschnitte
  };

  // Where printing resumes on the next page; one printout of the class at a time, reset by its constructor.
  struct Zustand {
    int nSchritt = 0;                 // the body: 0 the Wirtschaftsteil, 4 the Wohn values, 10 the manual value
    bool bErledigt[Abschnitte] = {};  // the use sections finished
    struct Landwirtschaft {
      bool bTeil1 = false;  // margins and farm size
      bool bReingewinn = false;
      bool bVerbindlichkeiten = false;
    } landwirtschaft;
    struct Forst {
      bool bReingewinn = false;
      bool bUebrigeFlaechen = false;  // the Mindestwert row of the übrige Flächen
      bool bGrundUndBoden = false;
      bool bVerbindlichkeiten = false;
      int nErtragsklasse = 0;  // the Besatzkapital row in progress
      int nAltersklasse = 0;
      int nBaumart = 0;  // 0 none, 1 Buche, 2 Eiche, 3 Fichte of it printed
    } forst;
    // A use of two tables, Reingewinn and Mindestwert: table 1 finished, the Verbindlichkeiten line printed, and
    // the number of the last row printed of each table.
    struct Tabellen {
      bool bTabelle1 = false;
      bool bVerbindlichkeiten = false;
      int nZeile1 = 0;
      int nZeile2 = 0;
    } weinbau, gartenbau, sondernutzung, sonstigeNutzungen, nebenbetriebe, sonstigeWirtschaftsgueter;
  };

 protected:
  // The body's content: the Wirtschaftsteil, the Wohn values, the self-determined value.
  bool Obj_Inhalt(RepObj* body) override;
  // Also the list positions: a second run of the same object prints the same pages.
  void ZustandZuruecksetzen() override;

  unsigned char Obj_GrundbesitzwertBetriebsteil(RepObj* abschnitt);
  unsigned char Obj_LandwirtschaftlicheNutzung(RepObj* abschnitt);
  unsigned char Obj_ForstwirtschaftlicheNutzung(RepObj* abschnitt);
  unsigned char Obj_WeinbaulicheNutzung(RepObj* abschnitt);
  unsigned char Obj_GaertnerischeNutzung(RepObj* abschnitt);
  unsigned char Obj_Sondernutzung(RepObj* abschnitt);
  unsigned char Obj_SonstigeNutzungen(RepObj* abschnitt);
  unsigned char Obj_Nebenbetriebe(RepObj* abschnitt);
  unsigned char Obj_SonstigeWirtschaftsgueter(RepObj* abschnitt);
  unsigned char Obj_GrundbesitzwertWohnen(RepObj* abschnitt);

  ORMIKBBW202009* m_pBBW202009;
  std::vector<PrintMerkmal> m_listFlaechen;
  std::vector<PrintMerkmal>::const_iterator m_itFlaeche;
  std::vector<PrintMerkmal> m_listTiere;
  std::vector<PrintMerkmal>::const_iterator m_itTier;
  // Anlage 14 in EUR/ha for the farm's Regierungsbezirk, Betriebsform and Betriebsgröße; not known while the
  // Betriebsform or size is.
  Wert m_dReingewinn = 0.0;
  Wert m_dPachtpreis = 0.0;
  Wert m_dBesatzkapital = 0.0;

 private:
  struct Abschnitt;
  static const Abschnitt kAbschnitte[Abschnitte];

  void FuelleListen();
  bool Teil1Landwirtschaft(const Berechnungszeilen& z, bool& r);
  bool ReingewinnLandwirtschaft(const Berechnungszeilen& z);
  bool MindestwertLandwirtschaft(const Berechnungszeilen& z);
  bool ReingewinnForst(const Berechnungszeilen& z);
  bool MindestwertForst(const Berechnungszeilen& z);
  bool BesatzkapitalForst(RepObj* zeile);
  // The texts of the stored size and its range; "nicht bekannt" where the record marks it so.
  CString Betriebsgroesse() const;
  CString Groessenklasse() const;

  Zustand& m_Z;
};
