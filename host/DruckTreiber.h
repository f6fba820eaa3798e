// The desk's print driver: builds a report with a layout name, lets the engine print it page by page, and keeps
// every print as a transcript and as plain-text pages.
#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>
#include "kvprint/CTKDXProtokollInfo.h"
#include "kvprint/PrinterInfo.h"
#include "kvprint/RepTranskript.h"
#include "kvprint/ToReport.h"

class ORMIKStamm;

struct DruckAuftrag {
  bool ok = false;
  RepTranskript transkript;
  std::vector<std::string> seiten;  // plain text of each kept page
  std::string text;                 // all pages and the errors
};

class DruckTreiber {
 public:
  // Prints a report built by the caller.
  const DruckAuftrag& Drucken(ToReport& report);

  // Builds report class R as the host does (records already pinned by the caller), prints and destroys it.
  template <class R, class... Records>
  const DruckAuftrag& Drucke(const char* layout, const CTKDXProtokollInfo& info, ORMIKStamm* stamm,
                             Records&&... records) {
    R report(nullptr, layout, info, &m_Printer, stamm, std::forward<Records>(records)...);
    return Drucken(report);
  }

  void SetSeitenLimit(int limit) { m_nSeitenLimit = limit; }
  const std::deque<DruckAuftrag>& GetAuftraege() const { return m_auftraege; }

  PrinterInfo m_Printer;

 private:
  int m_nSeitenLimit = ToReport::StandardSeitenLimit;
  std::deque<DruckAuftrag> m_auftraege;
};
