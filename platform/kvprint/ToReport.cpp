/*
 * Runs a report from set-up to transcript and prints the header, footer and errors it needs on the
 * way. Init copies the header record and title and loads the layout, so it has to run before
 * PrintListKopf and PrintListFuss have anything of the caller's to print. Print then opens a page,
 * lets PgPaint fill it and closes it, until the report is done or an error stops it. Errors and
 * the final result are collected in m_transkript.
 */
#include "kvprint/ToReport.h"

#include "kvprint/RepLayouts.h"
#include "kvutil/StrmFmt.h"

ToReport::ToReport(CWnd* parent, PrinterInfo* printer, int) : m_pParentWnd(parent), m_pPrinter(printer) {}

ToReport::~ToReport() = default;

int ToReport::Init(const char* layout, int arg2, int art, int arg4, int arg5, unsigned long nummer, int arg7,
                   trListKopfFussInfo* kopfFuss, int arg9, const char* titel) {
  // A null layout or title becomes an empty string, as std::string must not be built from null.
  std::string name = layout ? layout : "";
  m_transkript.init = {true, name, arg2, art, arg4, arg5, nummer, arg7, arg9, titel ? titel : ""};
  // The caller's record lives on its stack: keep a copy.
  if (kopfFuss) m_kopfFuss = *kopfFuss;
  m_transkript.kopfFuss = m_kopfFuss;
  m_titel = titel ? titel : "";
  LadeLayout(RepLayouts::Find(name));
  return 0;
}

void ToReport::PrintListKopf() {
  RepSeite& seite = AktuelleSeite();
  auto zeile = [&seite](const PtString& s) {
    if (!s.IsEmpty()) seite.kopf.push_back(s.str());
  };
  zeile(m_kopfFuss.m_Rechts[3]);
  zeile(m_titel);
  for (const PtString* z : {&m_kopfFuss.m_Zeile1, &m_kopfFuss.m_Zeile2, &m_kopfFuss.m_Zeile3, &m_kopfFuss.m_Zeile4,
                            &m_kopfFuss.m_Zeile5, &m_kopfFuss.m_Zeile6}) {
    zeile(*z);
  }
  for (int i = 0; i < 20; ++i) {
    // Entry 3 already stands at the top of the header, so it is skipped here to keep it from
    // printing twice.
    if (i != 3) zeile(m_kopfFuss.m_Rechts[i]);
  }
  if (m_kopfFuss.m_DatumDrucken && m_kopfFuss.m_Datum.IsValid()) zeile(StrmFmt(m_kopfFuss.m_Datum, 2).str());
  seite.kopf.push_back("Seite " + std::to_string(seite.nummer));
}

void ToReport::PrintListFuss() {
  RepSeite& seite = AktuelleSeite();
  for (const PtString& f : m_kopfFuss.m_Fusstext) {
    if (!f.IsEmpty()) seite.fuss.push_back(f.str());
  }
}

void ToReport::Arrange(RepObj* obj, int place) {
  if (!obj) return;
  Protokolliere("Arrange " + obj->GetPfad() + " " + std::to_string(place));
}

void ToReport::PrintError(const char* text) {
  // A status set earlier is kept, so this text-only form never hides a more specific code; only a
  // clear status becomes -1.
  if (m_nStatus == 0) m_nStatus = -1;
  m_transkript.fehler.push_back(text ? text : "");
}

void ToReport::PrintError(int code, const PtString& a, const PtString& b, const PtString& c) {
  // Unlike the text form, this one replaces whatever status was set before.
  m_nStatus = code;
  std::string text = "Fehler " + std::to_string(code);
  for (const PtString* s : {&a, &b, &c}) {
    if (!s->IsEmpty()) text += " " + s->str();
  }
  m_transkript.fehler.push_back(text);
}

void ToReport::PrintError() { m_transkript.fehler.push_back("Fehler " + std::to_string(m_nStatus)); }

bool ToReport::Print() {
  m_transkript.jobText = m_JobText.str();
  PrePrint();
  bool ok = true;
  for (int aufrufe = 0;; ++aufrufe) {
    // With a limit of 1, the first page is painted at count 0; a report that wants another is
    // stopped here at count 1.
    if (aufrufe >= m_nSeitenLimit) {
      PrintError(FormatString("Der Ausdruck wurde nach %d Seiten abgebrochen, weil er nicht endet.", m_nSeitenLimit)
                     .c_str());
      ok = false;
      break;
    }
    BeginnePage();
    bool weiter = PgPaint();
    bool komplett = m_bKomplett;
    bool unplatzierbar = m_bUnplatzierbar;
    bool inhalt = SchliessePage();
    if (!komplett && (!inhalt || unplatzierbar)) {
      // Nothing fitted on a fresh page: it would not fit on any further one either.
      PrintError("Der Ausdruck wurde abgebrochen, weil ein Objekt auf keine Seite passt.");
      ok = false;
      break;
    }
    // A page left incomplete leads to another one even when PgPaint returned false, so objects
    // that did not fit get a fresh page.
    if (!weiter && komplett) break;
  }
  PostPrint();
  m_transkript.fertig = ok;
  return ok;
}
