// What the print driver tells a report about the print job: title, job text and the protocol date.
#pragma once
#include "mfc/CString.h"
#include "ptdb/PtDate.h"

class CTKDXProtokollInfo {
 public:
  CTKDXProtokollInfo() = default;
  CTKDXProtokollInfo(CString titel, CString text, PtDate datum = {})
      : m_Titel(std::move(titel)), m_Text(std::move(text)), m_Datum(datum) {}

  const CString& GetTitel() const { return m_Titel; }
  const CString& GetText() const { return m_Text; }
  // The protocol date; the empty date when the job has none.
  const PtDate& GetDatum() const { return m_Datum; }

  void SetTitel(const CString& titel) { m_Titel = titel; }
  void SetText(const CString& text) { m_Text = text; }
  void SetDatum(const PtDate& datum) { m_Datum = datum; }

 private:
  CString m_Titel;
  CString m_Text;
  PtDate m_Datum;
};
