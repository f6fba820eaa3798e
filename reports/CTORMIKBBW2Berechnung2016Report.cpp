/*
 * Sets up the calculation printout from 2016 on top of the one from 2009, which does the printing
 * and receives the address of this report's price index and a state kept here.
 */
#include "reports/CTORMIKBBW2Berechnung2016Report.h"

namespace {
CTORMIKBBW2Berechnung2009Report::Zustand s_Zustand2016;
}  // namespace

CTORMIKBBW2Berechnung2016Report::CTORMIKBBW2Berechnung2016Report(CWnd* parent, const char* layout,
                                                                 const CTKDXProtokollInfo& info,
                                                                 PrinterInfo* printer, ORMIKStamm* stamm,
                                                                 ORMIKBBW2* bbw2)
    : CTORMIKBBW2Berechnung2009Report(parent, layout, info, printer, stamm, bbw2, Fassung{true, &m_Baupreisindex},
                                      s_Zustand2016) {}
