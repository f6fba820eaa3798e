// What the calculation printouts of an Anlage Grundstückswert share, whatever the law: the record (handed pinned,
// released by the report), the header from the declared property's Feststellungserklärung, the body's title, the
// frames of a section, the closing blocks of one row and the blocks of the land parcels.
#pragma once
#include "records/ORMIKBBW2.h"
#include "reports/CTORMIKReport.h"

class Berechnungszeilen;
class ORMIKGrundstueck;

class CTORMIKBBW2BerechnungBasis : public CTORMIKReport {
 public:
  ~CTORMIKBBW2BerechnungBasis() override;

  // The printouts compare the Stichtag as a plain date: an empty one lies before every date, so their texts are
  // those of the oldest law. The valuation counts the empty Stichtag as the newest law; that holds elsewhere.
  static bool StichtagVor(const PtDate& stichtag, const PtDate& datum);

 protected:
  CTORMIKBBW2BerechnungBasis(CWnd* parent, PrinterInfo* printer, ORMIKStamm* stamm, ORMIKBBW2* bbw2);

  void FillListKopfFuss(trListKopfFussInfo& info) override;

  // The blocks of one land parcel by its kind of value correction, on the section.
  unsigned char Obj_BodenwertOhneKorrektur(RepObj* abschnitt, ORMIKGrundstueck* grundstueck);
  unsigned char Obj_BodenwertGFZAbweichend(RepObj* abschnitt, ORMIKGrundstueck* grundstueck);
  unsigned char Obj_BodenwertGrdstKGroesseAbweichend(RepObj* abschnitt, ORMIKGrundstueck* grundstueck);
  unsigned char Obj_BodenwertSonstige(RepObj* abschnitt, ORMIKGrundstueck* grundstueck);
  // The block of the parcel's code.
  unsigned char Parzellenblock(RepObj* abschnitt, ORMIKGrundstueck* grundstueck);

  // The land value of a parcel takes the deduction of the law until 2008: only in the printout of that law, for a
  // Stichtag before 2009; the printouts from 2009 print the land value in full whatever the Stichtag.
  virtual bool MitAbschlagBis2008() const { return false; }

  const PtDate& Stichtag() const;
  bool Vor(const PtDate& datum) const { return StichtagVor(Stichtag(), datum); }
  // "Grundbesitzbewertung für das Grundstück" and the property's address.
  CString Titel() const;
  // A section closes with its own print once everything in it printed; otherwise it is emptied, so that its title
  // does not stand alone at the foot of the page and nothing of it prints with the section around it.
  static bool Schliesse(RepObj* obj, bool ok);
  // A block of the body: the section on "Abschnitt", then "Hauptabschnitt"; without "Hauptabschnitt" nothing.
  template <class Abschnitt>
  static bool Block(RepObj* hauptabschnitt, Abschnitt abschnitt) {
    if (!hauptabschnitt) return true;
    return Schliesse(hauptabschnitt, abschnitt());
  }
  // A closing block with its title and one row, printed on "Abschnitt"; cleared when it did not fit.
  bool Schlussblock(RepObj* abschnitt, const char* titel, const char* text, const double& wert);

  ORMIKBBW2* m_pBBW2;

 private:
  // The common tail of a parcel block: the land value, before and after the deduction until 2008.
  bool BodenwertTail(RepObj* abschnitt, const Berechnungszeilen& z, bool zeilen, const ORMIKGrundstueck& g);
};
