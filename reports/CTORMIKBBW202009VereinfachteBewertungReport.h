// The Mindestwerte of the Grund und Boden (§ 164 BewG) of a farm valued by the simplified method (Abschnitt 30
// Abs. 9 AEBewLuF): the landwirtschaftliche Nutzung in five numbered sections (Betriebsform, Pachtpreise,
// Betriebsgröße, the Anlage 14 parameter, the valuation), then each further use with an owned area.
#pragma once
#include "ptdb/PtString.h"
#include "records/ORMIKBBW202009.h"
#include "reports/CTORMIKLandUndForstReport.h"

class CTORMIKBBW202009VereinfachteBewertungReport : public CTORMIKLandUndForstReport {
 public:
  CTORMIKBBW202009VereinfachteBewertungReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                              PrinterInfo* printer, ORMIKStamm* stamm, ORMIKBBW202009* bbw202009);
  ~CTORMIKBBW202009VereinfachteBewertungReport() override;

  // Where printing resumes on the next page: the last group or use section finished (1 the landwirtschaftliche
  // group, 2 to 13 the use sections). One printout of the class at a time; its constructor resets it.
  struct Zustand {
    int nSchritt = 0;
  };
  // A use section: the body step it completes, its owned area in m_EigentumsflaecheVereinfacht, its title, and the
  // text of its Mindestwert.
  struct Nutzung {
    int schritt;
    int index;
    const char* titel;
    const char* mindestwertText;
  };

 protected:
  bool Obj_Inhalt(RepObj* body) override;
  void ZustandZuruecksetzen() override;

  unsigned char Obj_Betriebsform(RepObj* abschnitt);
  unsigned char Obj_Pachtpreise(RepObj* abschnitt);
  unsigned char Obj_Betriebsgroesse(RepObj* abschnitt);
  unsigned char Obj_Bewertungsparameter(RepObj* abschnitt);
  unsigned char Obj_Bewertung(RepObj* abschnitt);
  // The section of one use of the table.
  unsigned char Obj_Nutzung(RepObj* abschnitt, const Nutzung& nutzung);

  ORMIKBBW202009* m_pBBW202009;
  PtString m_TextRegierungsbezirk;
  PtString m_TextBetriebsgroesse;
  PtString m_TextBetriebsform;

 private:
  // The Anlage 14 parameter applies: a landwirtschaftliche area in a Land and Regierungsbezirk.
  bool MitParameter() const;
  // The record's steps of the simplified method: the area sum, the EGE, the factor, each use's Pachtpreis and
  // Mindestwert.
  const VereinfachteBewertung2009::Ergebnisse& Schritte() const { return m_pBBW202009->GetVereinfachteSchritte(); }
  // The rows of a valuation: Pachtpreis, area, the factor, and the Mindestwert as the sum row.
  bool Faktoren(const Berechnungszeilen& z, const CString& pachtpreis, const CString& flaeche, const char* text,
                const CString& mindestwert) const;
};
