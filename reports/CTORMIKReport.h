// The base of the module's print reports: construction with the header and footer record, the standard header
// fill, the frame of the page routine and the text helpers. Resume positions are statics of each report class.
#pragma once
#include "frame/ORMIKStamm.h"
#include "kvprint/ToReport.h"
#include "kvutil/StrmFmt.h"
#include "mfc/CString.h"
#include "ptdb/PtString.h"

class FormularDimensionMapBase;
class ORMIKBBW1;

class CTORMIKReport : public ToReport {
 public:
  ~CTORMIKReport() override;

  // The text of the parent's child of that name; a missing parent or child leaves nothing set.
  static void SetObjText(RepObj* parent, const char* name, const char* text, int flag);
  static void SetObjText(RepObj* parent, const char* name, const CString& text, int flag);
  static void SetObjText(RepObj* parent, const char* name, const PtString& text, int flag);
  static void SetObjText(RepObj* parent, const char* name, const StrmFmt& text, int flag);
  // The amount raised to whole euros.
  static double AufrundenAufEuro(double betrag);

  // What the standard header takes from where.
  struct KopfQuelle {
    const ORMIKStamm* pStamm = nullptr;
    // The record's Feststellungserklärung, null when it has none.
    const ORMIKBBW1* pFeststellung = nullptr;
    // Tax office and file number of the Feststellung replace those of the master data even when empty.
    bool bFeststellungAuchLeer = false;
    // The acquirer line only in a gift case.
    bool bErwerberNurBeiSchenkung = false;
  };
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
  // After PrintPage in a report of several parts: false with the part kept when the page did not complete;
  // else true with the next part while parts remain, or false with the part back at 0 after the last.
  bool NaechsterTeil(int& teil, int anzahl) const;

  ORMIKStamm* m_pStamm;

 private:
  bool PrintAbstand(const char* name, int place);
};
