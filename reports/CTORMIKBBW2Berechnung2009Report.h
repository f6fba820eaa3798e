// The calculation printout of the Grundbesitzwert of an Anlage Grundstückswert under the law from 2009 (§§ 176 to
// 198 BewG): title with the property's address, the method line, the sections of the method or special case, and
// the closing sections (lower gemeiner Wert, self-determined value, shares, acquirers).
#pragma once
#include "records/ORMIKBBW2.h"
#include <vector>

#include "records/Gebaeudeartentabelle.h"

#include "records/bewertung/Sachwert2009.h"
#include "records/bewertung/Wert.h"
#include "reports/CTORMIKBBW2BerechnungBasis.h"

class Berechnungszeilen;
class ORMIKGebaeude;
class ORMIKGrundstueck;

class CTORMIKBBW2Berechnung2009Report : public CTORMIKBBW2BerechnungBasis {
 public:
  CTORMIKBBW2Berechnung2009Report(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                  PrinterInfo* printer, ORMIKStamm* stamm, ORMIKBBW2* bbw2);

  // Where printing resumes on the next page. Each printout class keeps its own (one printout of a class at a
  // time); its constructor resets it.
  struct Zustand {
    int nSchritt = 0;         // the body: 0 the method part, 5 to 9 the steps of a path, 10 to 14 closing
    int nFremderGrund = 0;    // Gebäude auf fremdem Grund: 2 once the section printed
    int nGrundstueck = 0;     // the next parcel of the land value
    int nGrundstueck2012 = 0;  // the next parcel of the Sachwert path's land value
    int nMindestwertNr = 0;   // the number a section got at its first call; 0 = none yet
    int nBodenwert2012Nr = 0;
    int nVorlSachwertNr = 0;
    // The Ertragswert section: the building in progress and its rows done, and the blocks that printed.
    struct Ertragswert {
      int nGebaeude = 0;
      int nMietzeile = 0;
      bool bGebaeudeFertig = false;
      bool bJahresrohertrag = false;
      bool bReinertrag = false;
      bool bGebaeudereinertrag = false;
      bool bVervielfaeltiger = false;
    } ertrag;
    // The Sachwert sections: the building or facility in progress, the item number, the blocks that printed.
    struct Teile {
      int nIndex = 0;
      int nPosten = 1;
      bool bBlock[8][2] = {};
      bool bZehnProzent = false;
    } sachwert, aussen;
    int nErbbaurecht = 0;
    int nErbbaurechtBelastet = 0;
    int nErwerber = 0;        // the next acquirer of the list
  };

 protected:
  // What the printout of a later law does differently (the printout from 2016).
  struct Fassung {
    bool bAb2016 = false;
    // The printout's Baupreisindex, filled by the Sachwert section from the first building that has one.
    double* pBaupreisindex = nullptr;
  };
  CTORMIKBBW2Berechnung2009Report(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                  PrinterInfo* printer, ORMIKStamm* stamm, ORMIKBBW2* bbw2, Fassung fassung,
                                  Zustand& zustand);

  bool PgPaint() override;

  unsigned char Obj_Body(RepObj* body);
  // Land value: the parcels, then the closing block; the Sachwert path's; the Mindestwert.
  unsigned char Obj_Bodenwert(RepObj* abschnitt);
  unsigned char Obj_Bodenwert2012(RepObj* hauptabschnitt);
  unsigned char Obj_Mindestwert(RepObj* hauptabschnitt);
  // The methods and their values.
  unsigned char Obj_Ertragswertverfahren(RepObj* abschnitt);
  unsigned char Obj_Sachwertverfahren(RepObj* abschnitt);
  unsigned char Obj_Aussenanlagen(RepObj* abschnitt);
  unsigned char Obj_VorlSachwert(RepObj* abschnitt);
  unsigned char Obj_EndgSachwert(RepObj* abschnitt);
  unsigned char Obj_Vergleichswertverfahren(RepObj* abschnitt);
  unsigned char Obj_Grundstueckswert(RepObj* abschnitt);
  unsigned char Obj_InBebauung(RepObj* abschnitt);
  // The special cases.
  unsigned char Obj_Erbbaurecht(RepObj* hauptabschnitt);
  unsigned char Obj_ErbbaurechtBelastet(RepObj* hauptabschnitt);
  unsigned char Obj_GebaeudeAufFremdemGrund(RepObj* hauptabschnitt);
  unsigned char Obj_GrundMitFremdemGebaeude(RepObj* abschnitt);
  unsigned char Obj_Bodenwertanteil(RepObj* abschnitt);
  unsigned char Obj_Gebaeudewertanteil(RepObj* abschnitt);
  unsigned char Obj_BodenwertanteilErbbaugrundstueck(RepObj* abschnitt);
  unsigned char Obj_GebaeudewertanteilErbbaugrundstueck(RepObj* abschnitt);
  // The closing sections.
  unsigned char Obj_Verkehrswert(RepObj* abschnitt);
  unsigned char Obj_GrundstueckswertManuell(RepObj* abschnitt);
  unsigned char Obj_GrundstueckswertAnteil(RepObj* abschnitt);
  unsigned char Obj_GrundstueckswertErwerberAnteil(RepObj* abschnitt);

  int m_AbschnittNr = 1;
  double m_AnteilBetrag = 0.0;

 private:
  CString Nr() const;
  Wert Gerundet(const Wert& wert) const;
  bool Methodenteil(RepObj* body, RepObj* hauptabschnitt, RepObj* abschnitt);
  template <class Section>
  bool Pfad(RepObj* body, RepObj* hauptabschnitt, RepObj* abschnitt, const char* methode, Section section);
  bool Sachwertpfad(RepObj* body, RepObj* hauptabschnitt, RepObj* abschnitt);
  bool Schlussschritte(RepObj* hauptabschnitt, RepObj* abschnitt);
  bool Parzellen(RepObj* abschnitt, int& index);
  bool BodenwertLuF(RepObj* abschnitt);
  bool Gebaeude(const Berechnungszeilen& z, ORMIKGebaeude& g, long position);
  bool Mietzeilen(const Berechnungszeilen& z, ORMIKGebaeude& g);
  bool Reinertrag(const Berechnungszeilen& z, bool gewichtet);
  // The table of building types of the printout's law, and why a building's type is not valued by it.
  Gebaeudeartentabelle Tabelle() const;
  const char* OhneEntsprechung(const ORMIKGebaeude& g) const;
  struct Sachwertteil;
  const Sachwert2009::Recht& SachwertRecht() const;
  std::vector<Sachwertteil> Sachwertteile(ORMIKGebaeude& g, long position);
  bool DruckeTeil(const Berechnungszeilen& z, const Sachwertteil& teil, bool (&block)[2], int& posten);
  CString BewertungsAnteil() const;
  bool ErbbauVergleichswert(RepObj* hauptabschnitt, RepObj* abschnitt, int& schritt);
  template <class Schritte, class Zeilen>
  unsigned char ErbbauRahmen(RepObj* haupt, int& schritt, bool druckeImmer, Schritte schritte, Zeilen zeilen);

  Fassung m_Fassung;
  Zustand& m_Z;
  // Whether m_AnteilBetrag is known (the value it rests on may be "nicht bekannt").
  bool m_bAnteilBekannt = true;
};
