// The rows of a section of a calculation printout: in "Unterabschnitt" the row "Listzeile" ("Text" and "Wert", or
// "Spalte 1" and "Spalte 2") and the row "Summenzeile" ("Summentext" and "Summe"). A row the layout lacks is not
// written and counts as printed.
#pragma once
#include <cstdint>

#include "kvprint/RepObj.h"
#include "mfc/CString.h"
#include "records/bewertung/Wert.h"

class MapBase;

class Berechnungszeilen {
 public:
  // The rows of the section's "Unterabschnitt"; a null section has none.
  explicit Berechnungszeilen(RepObj* abschnitt);

  RepObj* Unterabschnitt() const { return m_pUnterabschnitt; }
  bool HatZeile() const { return m_pZeile != nullptr; }
  bool HatSumme() const { return m_pSumme != nullptr; }

  // "Listzeile" with its text and value (or its text alone), printed; false when it did not fit.
  bool Zeile(const CString& text, const CString& wert) const;
  bool Zeile(const CString& text) const;
  // "Listzeile" with its two columns, printed.
  bool Spalten(const CString& spalte1, const CString& spalte2) const;
  // "Summenzeile" with its text and sum, printed.
  bool Summe(const CString& text, const CString& summe) const;
  // Prints "Unterabschnitt" (its closing lines); true without one.
  bool Drucke() const;
  // Empties "Unterabschnitt" after a row that did not fit, so that nothing of it is left for the next page.
  void Leere() const;

  // An amount as the calculation printouts print it: grouped, with the decimals asked; "nicht bekannt" for a value
  // the record or the engine does not know.
  static CString Betrag(const MapBase& record, const double& feld, int nachkommastellen = 0);
  static CString Betrag(const MapBase& record, const int32_t& feld, int nachkommastellen = 0);
  static CString Betrag(const Wert& wert, int nachkommastellen = 0);
  static CString Betrag(double wert, int nachkommastellen = 0);
  // A whole number as plain decimal digits.
  static CString Zahl(long long zahl);
  // A number as its plain text: whole numbers without decimals, else up to two with a decimal comma ("33,33").
  static CString Dezimal(double zahl);

 private:
  bool Drucke(RepObj* zeile, const char* feld1, const CString& text1, const char* feld2, const CString& text2) const;

  RepObj* m_pUnterabschnitt;
  RepObj* m_pZeile;
  RepObj* m_pSumme;
};
