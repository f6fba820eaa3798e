// The frame of the agricultural printouts of both laws: construction with the engine, the header and footer from the
// master data and the record's Feststellungserklärung, the page with its two spacers, the body with its title line
// and the record's location, and the blocks the printouts share.
#pragma once
#include <cstdint>

#include "reports/Berechnungszeilen.h"
#include "reports/CTORMIKReport.h"

class FormularDimensionMapBase;
class MapBase;
class ORMIKBBW20;
class ORMIKBBW202009;

class CTORMIKLandUndForstReport : public CTORMIKReport {
 public:
  ~CTORMIKLandUndForstReport() override;

  // The text of a Betriebsform of the law from 2009 (0 "Ackerbau" … 6 "Pflanzenbau-Vieh-Verbund"); empty for a value
  // outside the table.
  static const char* Betriebsform(int32_t betriebsform);
  // The record's Betriebsform as a printout shows it: "nicht bekannt" where the record marks it not known.
  static CString Betriebsformtext(const ORMIKBBW202009& record);

  // A value whose line prints "when it is not 0": also one the record marks not known, so that the line says so.
  static bool NichtNull(const MapBase& record, const double& feld);
  // The field's value with its sign inverted (a debt that is subtracted), or "nicht bekannt".
  static CString Negativ(const MapBase& record, const double& feld, int nachkommastellen = 0);

 protected:
  // Construction of every agricultural printout (the record is handed pinned; the class releases it): the engine
  // part, the header record filled, Init and the job text. `titel` is the class's text of "Titelzeile".
  CTORMIKLandUndForstReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                            ORMIKStamm* stamm, const char* titel, const ORMIKBBW202009* record);
  CTORMIKLandUndForstReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                            ORMIKStamm* stamm, const char* titel, const ORMIKBBW20* record);

  // The master data fill the header also without a record; tax office and file number come from the record's
  // Feststellungserklärung where it has them, else from the master data, and without a record there are none.
  void FillListKopfFuss(trListKopfFussInfo& info) override;
  const FormularDimensionMapBase* GetKopfRecord() const override { return m_pRecord; }
  const ORMIKBBW1* GetFeststellung() const override { return m_pFeststellung; }
  // The class's title and the record's location: postal code, place, ", " street, " " house number, each only
  // when given.
  CString GetTitelText() const override;

  // Head and foot, both spacers, the body, the page. Once the body finished, a further call (the engine asks for
  // one after a page a print left incomplete) places nothing, so the printout ends.
  bool PgPaint() override;
  // The body: its title line on every page, the class's content (not without a record), then the body itself; true
  // when all of it printed, and only then is the class's resume state reset.
  unsigned char Obj_Body(RepObj* body);
  // The class's sections under the body (steps 4 to 7 of the frame): true when every section finished. The frame
  // prints the body after it.
  virtual bool Obj_Inhalt(RepObj* body) = 0;
  // The class's resume state back at its start: by the constructor of each class, and when a printout finished.
  virtual void ZustandZuruecksetzen() {}

  // A section: its "Titel" (none when null), the rows that `zeilen`(the rows of its "Unterabschnitt") prints, then
  // the subsection and the section; the section is cleared when one of them did not fit. A section the layout
  // lacks prints nothing and counts as printed.
  template <class Zeilen>
  static bool DruckeAbschnitt(RepObj* abschnitt, const char* titel, Zeilen zeilen);

  // The block of a self-determined Grundbesitzwert on the section: its title, the line "Grundbesitzwert" with the
  // value, the subsection and the section; the section is cleared at the first print that does not fit.
  static bool Obj_GrundbesitzwertManuell(RepObj* abschnitt, const MapBase& record, const double& wert);

 private:
  CTORMIKLandUndForstReport(CWnd* parent, PrinterInfo* printer, ORMIKStamm* stamm, const char* titel);

  const char* m_pTitel;
  // What the frame reads of the record; null without one.
  const FormularDimensionMapBase* m_pRecord = nullptr;
  const ORMIKBBW1* m_pFeststellung = nullptr;
  const PtString* m_pPlz = nullptr;
  const PtString* m_pOrt = nullptr;
  const PtString* m_pStrasse = nullptr;
  const PtString* m_pHausnummer = nullptr;
  // The body finished: the printout is over.
  bool m_bFertig = false;

  template <class R>
  void Merke(const R* record);
};

template <class Zeilen>
bool CTORMIKLandUndForstReport::DruckeAbschnitt(RepObj* abschnitt, const char* titel, Zeilen zeilen) {
  if (!abschnitt) return true;
  if (titel) SetObjText(abschnitt, "Titel", titel, 1);
  Berechnungszeilen z(abschnitt);
  if (zeilen(z) && z.Drucke() && abschnitt->PrintObj(1)) return true;
  abschnitt->ClearObj();
  return false;
}
