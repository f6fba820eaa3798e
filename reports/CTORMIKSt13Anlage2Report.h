// The printout of the Anlage Aufteilung of one Anlage Betriebsvermögen: the Gewinnverteilungsschlüssel, the
// Verbleibender Wert des Betriebsvermögens and the Wert des Anteils des Gesellschafters, in the short form when the
// balance date is the Stichtag and in the long one that carries the capital accounts forward otherwise. It prints
// the record's results and releases nothing.
#pragma once
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt13.h"
#include "reports/CTORMIKReport.h"

class CTORMIKSt13Anlage2Report : public CTORMIKReport {
 public:
  CTORMIKSt13Anlage2Report(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                           ORMIKStamm* stamm, ORMIKSt12* st12);
  ~CTORMIKSt13Anlage2Report() override;

  // The row of the body that prints first on the next page.
  static int GetZeile();

  // One row of a block: its label, the field it prints, the column ("Spalte 2" or "Spalte 3") and whether the label
  // is bold ("Spalte 1 fett").
  struct Zeile {
    const char* text;
    double ORMIKSt13::*feld;
    const char* spalte;
    bool fett;
  };
  // One variant of the body: its rows of block A (Verbleibender Wert) and of block B (Wert des Anteils).
  struct Variante {
    const Zeile* blockA;
    int anzahlA;
    const Zeile* blockB;
    int anzahlB;
  };
  static const Variante Gleich;
  static const Variante Different;

 protected:
  bool PgPaint() override;
  const FormularDimensionMapBase* GetKopfRecord() const override { return m_pSt12; }
  const ORMIKBBW1* GetFeststellung() const override { return m_pSt12 ? m_pSt12->m_objBBW1 : nullptr; }
  CString GetTitelText() const override;

  unsigned char Obj_ListeGleich(RepObj* liste);
  unsigned char Obj_ListeDifferent(RepObj* liste);

 private:
  // The body of the variant into "Liste", from the resume row on.
  bool DruckeKoerper(RepObj* liste, const Variante& variante);

  ORMIKSt12* m_pSt12;
  ORMIKSt13* m_pSt13;
};
