// The calculation printout of the Grundbesitzwert of an Anlage Grundstückswert under the law until 2008 (§§ 145 to
// 149 BewG): title with the property's address, the method, its sections and the closing blocks.
#pragma once
#include "records/Rechtsstand.h"
#include "reports/CTORMIKBBW2BerechnungBasis.h"

class Berechnungszeilen;
class ORMIKGebaeude;
class ORMIKGrundstueck;

class CTORMIKBBW2BerechnungReport : public CTORMIKBBW2BerechnungBasis {
 public:
  CTORMIKBBW2BerechnungReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                              ORMIKStamm* stamm, ORMIKBBW2* bbw2);

 protected:
  bool PgPaint() override;

  unsigned char Obj_Body(RepObj* body);
  // Land value (of every parcel, then the totals).
  unsigned char Obj_Bodenwert(RepObj* abschnitt);
  // Ertragswert (§ 146) and the Grundstück im Zustand der Bebauung (§ 149).
  unsigned char Obj_Ertragswertverfahren(RepObj* abschnitt);
  unsigned char Obj_InBebauung(RepObj* abschnitt);
  // Sonderfall and Mischverfahren (§ 147), Erbbaurecht (§§ 148, 148a) before and from 2007.
  unsigned char Obj_Sonderfall(RepObj* abschnitt);
  unsigned char Obj_Mischverfahren(RepObj* abschnitt);
  unsigned char Obj_Erbbaurecht(RepObj* abschnitt);
  unsigned char Obj_ErbbaurechtNeu(RepObj* abschnitt);
  unsigned char Obj_ErbbaurechtBelastet(RepObj* abschnitt);
  unsigned char Obj_ErbbaurechtBelastetNeu(RepObj* abschnitt);
  // Blocks of the body.
  unsigned char Obj_Grundstueckswert(RepObj* abschnitt);
  unsigned char Obj_GrundstueckswertAnteil(RepObj* abschnitt);
  unsigned char Obj_Mindestwert(RepObj* hauptabschnitt);
  unsigned char Obj_Verkehrswert(RepObj* abschnitt);
  unsigned char Obj_GrundstueckswertManuell(RepObj* abschnitt);

 private:
  // Method 16, or the Mischverfahren after 2001: valued as a Sonderfall.
  bool IstSonderfall() const;
  bool MitAbschlagBis2008() const override { return Vor(DatumAb2009); }
  // The method block of the kind of property and method: its line in "Bewertungsverfahren", its sections.
  bool Methodenblock(RepObj* body, RepObj* hauptabschnitt, RepObj* abschnitt);
  bool Ertragswertpfad(RepObj* body, RepObj* hauptabschnitt, RepObj* abschnitt);
  bool Sonderfallpfad(RepObj* hauptabschnitt, RepObj* abschnitt);
  bool Schlussbloecke(RepObj* hauptabschnitt, RepObj* abschnitt);
  bool Gebaeude(const Berechnungszeilen& z, ORMIKGebaeude& g, long position);
  bool Mietzeilen(const Berechnungszeilen& z, ORMIKGebaeude& g);
  // The method part of an Erbbaurecht section, printed on the section itself; `schritt` is its resume step.
  bool ErbbauMethodenteil(RepObj* abschnitt, int& schritt, bool mitBodenwert);
  template <class Methodenteil, class Zeilen>
  unsigned char ErbbauRahmen(RepObj* abschnitt, int& schritt, Methodenteil methodenteil, Zeilen zeilen);
  // The rows of the Erbbaurecht's share (`belastet`: the rest on the encumbered land) of the Gebäudewert.
  bool AnteilZeile(const Berechnungszeilen& z, const Wert& gebaeudewert, bool belastet, bool ertragswert);
};
