// The printout of one Anlage Betriebsvermögen: the Besitzposten and Schuldposten of its balance with both values,
// the Zwischenwert, and, when the balance date is not the Stichtag, the Hinzu- und Abrechnungen up to the Wert des
// Betriebsvermögens. It prints the record's results; it computes only the days of the period.
#pragma once
#include "records/ORMIKSt12.h"
#include "reports/CTORMIKReport.h"

class CTORMIKSt12Anlage2Report : public CTORMIKReport {
 public:
  CTORMIKSt12Anlage2Report(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                           ORMIKStamm* stamm, ORMIKSt12* st12);
  ~CTORMIKSt12Anlage2Report() override;

  // Where printing resumes: the list, the Besitzposten sub-list, the step of the other lists, the row.
  static int GetListe();
  static int GetSubliste();
  static int GetSchritt();
  static int GetZeile();

 protected:
  bool PgPaint() override;
  const FormularDimensionMapBase* GetKopfRecord() const override { return m_pSt12; }
  const ORMIKBBW1* GetFeststellung() const override { return m_pSt12 ? m_pSt12->m_objBBW1 : nullptr; }
  CString GetTitelText() const override;

  virtual unsigned char Obj_ListeBesitzposten(RepObj* liste);
  virtual unsigned char Obj_ListeSchuldposten(RepObj* liste);
  virtual unsigned char Obj_ListeHinzuab(RepObj* liste);
  virtual unsigned char Obj_SubListeAusstehendeEinlagen(RepObj* subliste);
  virtual unsigned char Obj_SubListeImmaterielleVG(RepObj* subliste);
  virtual unsigned char Obj_SubListeSachanlagen(RepObj* subliste);
  virtual unsigned char Obj_SubListeSachanlagen2(RepObj* subliste);
  virtual unsigned char Obj_SubListeTechnischeAnlagen(RepObj* subliste);
  virtual unsigned char Obj_SubListeAndereAnlagen(RepObj* subliste);
  virtual unsigned char Obj_SubListeFinanzanlagen(RepObj* subliste);
  virtual unsigned char Obj_SubListeVorraete(RepObj* subliste);
  virtual unsigned char Obj_SubListeForderungen(RepObj* subliste);
  virtual unsigned char Obj_SubListeSonstigeVG(RepObj* subliste);
  virtual unsigned char Obj_SubListeRueckstellungen(RepObj* subliste);
  virtual unsigned char Obj_SubListeVerbindlichkeiten(RepObj* subliste);

 private:
  struct Zeile;
  // One sub-list of the balance (its entry of the table of sub-lists).
  bool DruckeSubliste(RepObj* subliste, int index);
  // A sub-list of rows of its own (label, the value, its column), resumable row by row.
  bool DruckeZeilenblock(RepObj* subliste, const std::vector<Zeile>& zeilen, const char* textSumme = nullptr,
                         const CString& summe = {});
  // Sets the list's closing texts and prints the list.
  static bool SchliesseListe(RepObj* liste, const char* textSumme, const char* spalte, const CString& summe);
  // The value of a field as printed, negated when asked, "nicht bekannt" when the record marks it so.
  CString Betrag(const double& feld, bool negiert = false) const;
  // The days from the balance date to the Stichtag; 0 without master data or without two valid dates.
  int Tage() const;

  ORMIKSt12* m_pSt12;
  int m_nLetzteListe;
};
