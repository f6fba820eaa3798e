// The printout of one Anlage Anteilsbewertung by its method: from sales, one page with the sales, their mean and the
// value; by the Stuttgarter Verfahren: Allgemeines and the Vermögenswert, the
// Ertragshundertsatz of three Wirtschaftsjahre and the gemeiner Wert, each section on a page of its own. It prints
// the record's results; the labels state the rules.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "records/ORMIKSt18.h"
#include "reports/CTORMIKReport.h"

class CTORMIKSt18Anlage2Report : public CTORMIKReport {
 public:
  CTORMIKSt18Anlage2Report(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                           ORMIKStamm* stamm, ORMIKSt18* st18);
  ~CTORMIKSt18Anlage2Report() override;

  // Where printing resumes: the section (0 Allgemeines, 1 Ertragshundertsatz, 2 Gemeiner Wert) and its step.
  static int GetAbschnitt();
  static int GetSchritt();

 protected:
  bool PgPaint() override;
  const FormularDimensionMapBase* GetKopfRecord() const override { return m_pSt18; }
  const ORMIKBBW1* GetFeststellung() const override { return m_pSt18 ? m_pSt18->m_objBBW1 : nullptr; }

  virtual unsigned char Obj_ListeAllgemeines(RepObj* liste);
  virtual unsigned char Obj_ListeErtragshundertsatz(RepObj* liste);
  virtual unsigned char Obj_ListeGemeinerWert(RepObj* liste);
  virtual unsigned char Obj_AnteilEinflussGf(RepObj* liste);

 private:
  // One print of a section: titles of the list set, a line, the formula with its line, or the list closed.
  struct Schritt {
    enum Art { Titel, Zeile, Formel, Liste } art;
    std::vector<std::pair<const char*, std::string>> texte;
  };
  using Schritte = std::vector<Schritt>;

  void Verkaeufe(Schritte& s) const;
  void Allgemeines(Schritte& s) const;
  void Ertragshundertsatz(Schritte& s) const;
  void GemeinerWert(Schritte& s) const;
  void AnteilEinflussGf(Schritte& s) const;
  // The steps from the resume step on; a step that does not fit comes first on the next page, under the titles of
  // its part of the section.
  bool Drucke(RepObj* liste, const Schritte& schritte);
  // The section is left at its first page (m_Angabe1 or m_Angabe3).
  bool NurErsteSeite() const;
  // The record's gemeiner Wert comes from sales ("Wertermittlung aus Verkäufen"): one page with the sales.
  bool AusVerkaeufen() const;

  // Number texts of the record's fields, "nicht bekannt" where the record marks a field so.
  std::string Betrag(const double& feld) const;
  std::string Zwei(const double& feld) const;
  std::string Prozent(const double& feld) const;

  ORMIKSt18* m_pSt18;
};
