// The base of the module's print reports: construction with the header and footer record, the standard header
// fill, the frame of the page routine and the text helpers. Resume positions are statics of each report class.
#pragma once
#include "frame/ORMIKStamm.h"
#include "kvfieldmap/MapSet.h"
#include "kvprint/ToReport.h"
#include "kvutil/StrmFmt.h"
#include "mfc/CString.h"
#include "ptdb/PtString.h"
#include "win/WinTypes.h"

class FormularDimensionMapBase;
class MapBase;
class ORMIKBBW1;

class CTORMIKReport : public ToReport {
 public:
  ~CTORMIKReport() override;

  // The text of the parent's child of that name; a missing parent or child leaves nothing set.
  static void SetObjText(RepObj* parent, const char* name, const char* text, int flag);
  static void SetObjText(RepObj* parent, const char* name, const CString& text, int flag);
  static void SetObjText(RepObj* parent, const char* name, const PtString& text, int flag);
  static void SetObjText(RepObj* parent, const char* name, const StrmFmt& text, int flag);
  // The amount raised to whole euros (rounding down is AbrundenAufEuro beside CTBetrag).
  static double AufrundenAufEuro(double betrag);

  // What a printout shows in place of a value the record marks not known.
  static constexpr const char* NichtBekannt = "nicht bekannt";
  // The field's value as the printouts format amounts (StrmFmt with grouping and the decimals), or "nicht bekannt"
  // when the record marks the field not known.
  static CString WertOderNichtBekannt(const MapBase& record, const double& feld, int nachkommastellen = 0);
  static CString WertOderNichtBekannt(const MapBase& record, const int32_t& feld, int nachkommastellen = 0);
  // The host string `id`; its number where the host has no such text, so that the line still says which it is.
  static CString HostText(UINT id);

  // The rows of a list from a record set, from `zeile` on (the report's static resume position): each element is
  // fetched by index, `fuelle`(row, element) fills the row, and the row is printed. A row that does not fit is
  // emptied and comes first on the next page; `gedruckt`(element) sees each element whose row fitted, so a running
  // sum counts every row once. True after the last row, with `zeile` back at 0; a missing row object prints none.
  template <class T, class SetBase, class Fuelle, class Gedruckt>
  static bool DruckeZeilen(RepObj* zeile, MapSetOf<T, SetBase>& set, int& position, Fuelle fuelle, Gedruckt gedruckt);
  // What the filling of row i says about it.
  enum class Zeilenart {
    Drucken,     // filled: print it
    Leer,        // nothing to print: the next row
    Ende,        // no such row: the list of rows is done
    PasstNicht,  // the filling printed part of the row and that did not fit
  };
  // The same loop over rows counted from 0 that `fuelle`(row, i) fills: each row that it fills is printed, from
  // `position` on; the first that does not fit comes first on the next page. True after the last row, with
  // `position` back at 0.
  template <class Fuelle>
  static bool DruckeZeilen(RepObj* zeile, int& position, Fuelle fuelle);
  // A list printout's list on every page: `zeilen`() prints the rows (DruckeZeilen); once they are done, `summen`()
  // sets the sum fields from the running sums, so the sums stand once, under the last row. True when the rows and
  // the list fitted, with `position` at 0. A list whose closing lines did not fit leaves no text set behind; when
  // the rows were done, the next page prints the list with its sums and without the rows again (`position` is -1
  // meanwhile).
  template <class Zeilen, class Summen>
  static bool DruckeListe(RepObj* liste, int& position, Zeilen zeilen, Summen summen);

  // What the standard header takes from where.
  struct KopfQuelle {
    const ORMIKStamm* pStamm = nullptr;
    // The record's Feststellungserklärung, null when it has none.
    const ORMIKBBW1* pFeststellung = nullptr;
    // Tax office and file number of the Feststellung replace those of the master data even when empty.
    bool bFeststellungAuchLeer = false;
    // A further Feststellungserklärung whose tax office and file number replace the others each only when not empty.
    const ORMIKBBW1* pWeitereFeststellung = nullptr;
    // The acquirer line only in a gift case, and then "Zuw.: " before the donor's line and "Erw.: " before it.
    bool bZuwendungZeilen = false;
    // The acquirer line only in a gift case, without prefixes.
    bool bErwerberNurBeiSchenkung = false;
    // Off: neither tax office nor file number (a printout handed no record).
    bool bAmtUndAktenzeichen = true;
  };
  // The header of the printouts of a Feststellungserklärung (the acquirer list, the Erbbaurecht printout): tax
  // office and file number of the declaration even when empty, then of the further one where given; the acquirer
  // line only in a gift case.
  static KopfQuelle FeststellungsKopf(const ORMIKStamm* stamm, const ORMIKBBW1* feststellung,
                                      const ORMIKBBW1* weitere);
  // The standard header and footer: dates, names, address, tax office and file number, letterhead, footer.
  static void FuelleKopfFuss(trListKopfFussInfo& info, const KopfQuelle& quelle);

 protected:
  CTORMIKReport(CWnd* parent, PrinterInfo* printer, ORMIKStamm* stamm);

  // Construction steps 3 to 6: the header record with the protocol date, FillListKopfFuss, Init with the report
  // kind of the case, and the job text. Called by the constructor of each report once its records are stored.
  void InitReport(const char* layout, const CTKDXProtokollInfo& info);
  // Standard form: nothing without the master data and the record; tax office and file number from the
  // record's Feststellungserklärung where it has them.
  virtual void FillListKopfFuss(trListKopfFussInfo& info);
  // The record the header belongs to; null leaves the header record at its defaults. A report whose header
  // needs only the master data overrides FillListKopfFuss instead.
  virtual const FormularDimensionMapBase* GetKopfRecord() const { return nullptr; }
  virtual const ORMIKBBW1* GetFeststellung() const { return nullptr; }
  // The text of "Titelzeile": the report's fixed prefix and the record's name.
  virtual CString GetTitelText() const { return {}; }

  // Page routine steps 1 to 3: header and footer, then both spacers printed and anchored.
  void PrintRahmen();
  bool PrintAbstandKopf();
  bool PrintAbstandFuss();
  // Sets "Titelzeile" of the object; true.
  bool PrintTitel(RepObj* obj);
  // The main object ("Liste", "Body") anchored in the body area; null when the layout has none.
  RepObj* ArrangeHauptobjekt(const char* name);
  // The page of a list printout over one record: frame, "Liste" as the body with its "Titelzeile" and `liste`(the
  // list), the page; false, since a list that did not fit goes on because the page did not complete. Without the
  // record (`titel` null) only head and foot print.
  template <class Liste>
  bool DruckeListenseite(const char* titel, Liste liste);
  // After PrintPage in a report of several parts: false with the part kept when the page did not complete;
  // else true with the next part while parts remain, or false with the part back at 0 after the last.
  bool NaechsterTeil(int& teil, int anzahl) const;

  ORMIKStamm* m_pStamm;

 private:
  bool PrintAbstand(const char* name, int place);
};

template <class Fuelle>
bool CTORMIKReport::DruckeZeilen(RepObj* zeile, int& position, Fuelle fuelle) {
  if (!zeile || position < 0) return true;
  for (;; ++position) {
    Zeilenart art = fuelle(zeile, position);
    if (art == Zeilenart::Ende) {
      position = 0;
      return true;
    }
    if (art == Zeilenart::Leer) continue;
    if (art == Zeilenart::PasstNicht || !zeile->PrintObj(1)) {
      zeile->ClearObj();
      return false;
    }
  }
}

template <class T, class SetBase, class Fuelle, class Gedruckt>
bool CTORMIKReport::DruckeZeilen(RepObj* zeile, MapSetOf<T, SetBase>& set, int& position, Fuelle fuelle,
                                 Gedruckt gedruckt) {
  // The element of the row being printed; given back once its row is placed or did not fit.
  T* element = nullptr;
  auto gibZurueck = [&] {
    if (element) set.baseUnget(element);
    element = nullptr;
  };
  bool fertig = DruckeZeilen(zeile, position, [&](RepObj* z, int i) {
    T* gedruckteZeile = element;
    gibZurueck();
    if (gedruckteZeile) gedruckt(*gedruckteZeile);
    int rc = set.baseGet(element, i, MapSet::SeekFromStart);
    if (rc != 0 || !element) {
      gibZurueck();
      return Zeilenart::Ende;
    }
    fuelle(z, *element);
    return Zeilenart::Drucken;
  });
  gibZurueck();
  return fertig;
}

template <class Zeilen, class Summen>
bool CTORMIKReport::DruckeListe(RepObj* liste, int& position, Zeilen zeilen, Summen summen) {
  if (!liste) return true;
  bool fertig = zeilen();
  if (fertig) {
    position = -1;
    summen();
  }
  if (!liste->PrintObj(1)) {
    liste->ClearObj();
    return false;
  }
  if (!fertig) return false;
  position = 0;
  return true;
}

template <class Liste>
bool CTORMIKReport::DruckeListenseite(const char* titel, Liste liste) {
  PrintRahmen();
  RepObj* obj = ArrangeHauptobjekt("Liste");
  if (obj && titel) {
    SetObjText(obj, "Titelzeile", titel, 1);
    liste(obj);
  }
  PrintPage(0, 0);
  return false;
}
