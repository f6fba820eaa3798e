// The base of every print report: loads the layout the print driver names, prints header and footer from the
// header record, and calls the report's page routine page after page until the report is done.
#pragma once
#include "kvprint/CTKDXProtokollInfo.h"
#include "kvprint/PrinterInfo.h"
#include "kvprint/RepStr.h"
#include "kvprint/Report.h"
#include "kvprint/trListKopfFussInfo.h"
#include "ptdb/PtString.h"

class CWnd;

class ToReport : public Report {
 public:
  static constexpr int StandardSeitenLimit = 1000;

  ToReport(CWnd* parent, PrinterInfo* printer, int);
  ~ToReport() override;

  virtual int GetStatus() const { return m_nStatus; }
  virtual bool IsPrintable(int, int) const { return true; }
  // ANDs `b` into the page-complete flag; the argument comes back.
  virtual bool SetComplete(bool b) {
    m_bKomplett = m_bKomplett && b;
    return b;
  }
  virtual const char* Translate(const char* text) const { return text; }
  // Prints one page; true asks for a further page.
  virtual bool PgPaint() { return false; }
  virtual bool IsStatusSet() const { return m_nStatus != 0; }
  virtual bool IsStatusClear() const { return m_nStatus == 0; }
  virtual bool IsStatusPositive() const { return m_nStatus > 0; }
  virtual bool IsStatusNegative() const { return m_nStatus < 0; }
  virtual void PrintError(const char* text);
  virtual void PrintError(int code, const PtString& a, const PtString& b, const PtString& c);
  virtual void PrintError();
  virtual void PrePrint() {}
  virtual void PostPrint() {}

  // Loads the layout and takes over the header record and the title; 0 on success.
  int Init(const char* layout, int arg2, int art, int arg4, int arg5, unsigned long nummer, int arg7,
           trListKopfFussInfo* kopfFuss, int arg9, const char* titel);
  // Page header and footer from the header record.
  void PrintListKopf();
  void PrintListFuss();
  // Anchors an object: 0 the head spacer, 2 the foot spacer, 1 the body between them; null is ignored.
  void Arrange(RepObj* obj, int place);

  // The print run: PgPaint again while it asks for a page or the page did not complete. A report that never
  // finishes ends at the page limit with an error; false after an error.
  bool Print();
  void SetSeitenLimit(int limit) { m_nSeitenLimit = limit < 1 ? 1 : limit; }
  PrinterInfo* GetPrinterInfo() const { return m_pPrinter; }
  CWnd* GetParentWnd() const { return m_pParentWnd; }

  // The job text of the print protocol.
  RepStr m_JobText;

 private:
  CWnd* m_pParentWnd;
  PrinterInfo* m_pPrinter;
  trListKopfFussInfo m_kopfFuss;
  std::string m_titel;
  int m_nSeitenLimit = StandardSeitenLimit;
};
