#include "reports/CTORMIKSt18VerkaeufeReport.h"

#include "records/ORMIKVerkauf.h"

namespace {
// The next sale to print; one printout of the class at a time.
int s_nZeile = 0;
}  // namespace

CTORMIKSt18VerkaeufeReport::CTORMIKSt18VerkaeufeReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                                       PrinterInfo* printer, ORMIKStamm* stamm, ORMIKSt18* st18)
    : CTORMIKReport(parent, printer, stamm), m_pSt18(st18) {
  // A printout that was ended early must not make this one start in the middle.
  s_nZeile = 0;
  InitReport(layout, info);
}

CTORMIKSt18VerkaeufeReport::~CTORMIKSt18VerkaeufeReport() {
  if (m_pSt18) m_pSt18->Forget();
}

int CTORMIKSt18VerkaeufeReport::GetZeile() { return s_nZeile; }

// A list whose closing did not fit goes on without its rows.
bool CTORMIKSt18VerkaeufeReport::PgPaint() {
  std::string titel = m_pSt18 ? "Anlage Anteilsbewertung - " + m_pSt18->m_Bezeichnung.str() : std::string();
  return DruckeListenseite(m_pSt18 ? titel.c_str() : nullptr, [&](RepObj* liste) {
    DruckeListe(liste, s_nZeile, [&]() -> bool { return Obj_Listzeile(liste->FindObj("Listzeile")); }, [] {});
  });
}

unsigned char CTORMIKSt18VerkaeufeReport::Obj_Listzeile(RepObj* zeile) {
  if (!zeile || !m_pSt18) return true;
  return DruckeZeilen(
      zeile, m_pSt18->m_setVerkaeufe, s_nZeile,
      [](RepObj* z, ORMIKVerkauf& v) {
        SetObjText(z, "Spalte 1", StrmFmt(v.m_Zeitpunkt, 0), 1);
        SetObjText(z, "Spalte 2", StrmFmt(v.m_Nennwert, 1, 0), 1);
        SetObjText(z, "Spalte 3", StrmFmt(v.m_Kaufpreis, 1, 0), 1);
        SetObjText(z, "Spalte 4", StrmFmt(v.m_GemeinerWert, 1, 2), 1);
      },
      [](ORMIKVerkauf&) {});
}
