/*
 * Fills and prints the rows of a calculation section and turns amounts into their printed text.
 * The constructor looks the layout objects up once; the row methods then pass their field names
 * and texts to the private Drucke, which prints the row and returns false when it did not fit. The
 * static functions need no section and can be used to build the texts beforehand.
 */
#include "reports/Berechnungszeilen.h"

#include <cstdint>
#include <string>

#include "kvfieldmap/MapBase.h"
#include "kvutil/StrmFmt.h"
#include "ptdb/PtString.h"
#include "reports/CTORMIKReport.h"

// Both rows are searched inside m_pUnterabschnitt, so that member must stay declared before them:
// members are initialised in the order of their declaration.
Berechnungszeilen::Berechnungszeilen(RepObj* abschnitt)
    : m_pUnterabschnitt(RepObj::FindObj(abschnitt, "Unterabschnitt")),
      m_pZeile(RepObj::FindObj(m_pUnterabschnitt, "Listzeile")),
      m_pSumme(RepObj::FindObj(m_pUnterabschnitt, "Summenzeile")) {}

bool Berechnungszeilen::Drucke(RepObj* zeile, const char* feld1, const CString& text1, const char* feld2,
                               const CString& text2) const {
  if (!zeile) return true;
  CTORMIKReport::SetObjText(zeile, feld1, text1, 1);
  // A row of text alone passes null here, and its value field is then left untouched.
  if (feld2) CTORMIKReport::SetObjText(zeile, feld2, text2, 1);
  if (zeile->PrintObj(1)) return true;
  // Nothing of a row that did not fit stays behind to print with its section.
  zeile->ClearObj();
  return false;
}

bool Berechnungszeilen::Zeile(const CString& text, const CString& wert) const {
  return Drucke(m_pZeile, "Text", text, "Wert", wert);
}

bool Berechnungszeilen::Zeile(const CString& text) const { return Drucke(m_pZeile, "Text", text, nullptr, {}); }

bool Berechnungszeilen::Spalten(const CString& spalte1, const CString& spalte2) const {
  return Drucke(m_pZeile, "Spalte 1", spalte1, "Spalte 2", spalte2);
}

bool Berechnungszeilen::Summe(const CString& text, const CString& summe) const {
  return Drucke(m_pSumme, "Summentext", text, "Summe", summe);
}

bool Berechnungszeilen::Drucke() const { return !m_pUnterabschnitt || m_pUnterabschnitt->PrintObj(1); }

void Berechnungszeilen::Leere() const {
  if (m_pUnterabschnitt) m_pUnterabschnitt->ClearObj();
}

CString Berechnungszeilen::Betrag(const MapBase& record, const double& feld, int nachkommastellen) {
  return CTORMIKReport::WertOderNichtBekannt(record, feld, nachkommastellen);
}

CString Berechnungszeilen::Betrag(const MapBase& record, const int32_t& feld, int nachkommastellen) {
  return CTORMIKReport::WertOderNichtBekannt(record, feld, nachkommastellen);
}

CString Berechnungszeilen::Betrag(const Wert& wert, int nachkommastellen) {
  if (!wert) return CTORMIKReport::NichtBekannt;
  // The value taken out of the Wert selects the overload for a plain number, so this does not call
  // itself.
  return Betrag(*wert, nachkommastellen);
}

CString Berechnungszeilen::Betrag(double wert, int nachkommastellen) { return StrmFmt(wert, 1, nachkommastellen); }

CString Berechnungszeilen::Zahl(long long zahl) { return std::to_string(zahl); }

CString Berechnungszeilen::Dezimal(double zahl) {
  // Two decimals are asked for first so that the trimming has a comma to stop at: 12.5 becomes
  // "12,50" and then "12,5", while 10 becomes "10,00", "10," and finally "10", keeping its own
  // zero.
  std::string text = PtString(zahl, 2).str();
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == ',') text.pop_back();
  return text;
}
