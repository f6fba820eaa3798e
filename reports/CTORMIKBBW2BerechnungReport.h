// The calculation printout of the Grundbesitzwert of an Anlage Grundstückswert under the law until 2008 (§§ 145 to
// 149 BewG): title with the property's address, the method, its sections and the closing blocks.
#pragma once
#include "records/ORMIKBBW2.h"
#include "reports/CTORMIKReport.h"

class Berechnungszeilen;
class ORMIKGebaeude;
class ORMIKGrundstueck;

class CTORMIKBBW2BerechnungReport : public CTORMIKReport {
 public:
  CTORMIKBBW2BerechnungReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                              ORMIKStamm* stamm, ORMIKBBW2* bbw2);
  ~CTORMIKBBW2BerechnungReport() override;

  // This printout compares the Stichtag as a plain date: an empty one lies before every date, so its texts are
  // those of the oldest law. The valuation counts the empty Stichtag as the newest law; that holds elsewhere.
  static bool StichtagVor(const PtDate& stichtag, const PtDate& datum);

 protected:
  bool PgPaint() override;
  void FillListKopfFuss(trListKopfFussInfo& info) override;

  unsigned char Obj_Body(RepObj* body);
  // Land value (of every parcel, then the totals).
  unsigned char Obj_Bodenwert(RepObj* abschnitt);
  unsigned char Obj_BodenwertGFZAbweichend(RepObj* abschnitt, ORMIKGrundstueck* grundstueck);
  unsigned char Obj_BodenwertGrdstKGroesseAbweichend(RepObj* abschnitt, ORMIKGrundstueck* grundstueck);
  unsigned char Obj_BodenwertOhneKorrektur(RepObj* abschnitt, ORMIKGrundstueck* grundstueck);
  unsigned char Obj_BodenwertSonstige(RepObj* abschnitt, ORMIKGrundstueck* grundstueck);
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
  const PtDate& Stichtag() const;
  bool Vor(const PtDate& datum) const { return StichtagVor(Stichtag(), datum); }
  // Method 16, or the Mischverfahren after 2001: valued as a Sonderfall.
  bool IstSonderfall() const;
  CString Titel() const;
  // The method block of the kind of property and method: its line in "Bewertungsverfahren", its sections.
  bool Methodenblock(RepObj* body, RepObj* hauptabschnitt, RepObj* abschnitt);
  bool Ertragswertpfad(RepObj* body, RepObj* hauptabschnitt, RepObj* abschnitt);
  bool Sonderfallpfad(RepObj* hauptabschnitt, RepObj* abschnitt);
  bool Schlussbloecke(RepObj* hauptabschnitt, RepObj* abschnitt);
  // A block of the body: the section on "Abschnitt", then "Hauptabschnitt"; without "Hauptabschnitt" nothing.
  template <class Abschnitt>
  bool Block(RepObj* hauptabschnitt, Abschnitt abschnitt);
  // A closing block with its title and one row, printed on "Abschnitt"; cleared when it did not fit.
  bool Schlussblock(RepObj* abschnitt, const char* titel, const char* text, const double& wert);
  // The common tail of a parcel block: land value before and after the deduction until 2008.
  bool BodenwertTail(RepObj* abschnitt, const Berechnungszeilen& z, bool zeilen, const ORMIKGrundstueck& g);
  bool Gebaeude(const Berechnungszeilen& z, ORMIKGebaeude& g, long position);
  bool Mietzeilen(const Berechnungszeilen& z, ORMIKGebaeude& g);
  // The method part of an Erbbaurecht section, printed on the section itself; `schritt` is its resume step.
  bool ErbbauMethodenteil(RepObj* abschnitt, int& schritt, bool mitBodenwert);
  template <class Methodenteil, class Zeilen>
  unsigned char ErbbauRahmen(RepObj* abschnitt, int& schritt, Methodenteil methodenteil, Zeilen zeilen);
  // The rows of the Erbbaurecht's share (`belastet`: the rest on the encumbered land) of the Gebäudewert.
  bool AnteilZeile(const Berechnungszeilen& z, const Wert& gebaeudewert, bool belastet, bool ertragswert);

  ORMIKBBW2* m_pBBW2;
};
