// The Standarddeckungsbeiträge of § 163 Abs. 3 BewG by Bundesland and Regierungsbezirk: the ministry publishes them in
// the Bundessteuerblatt, which the law folder lacks. Only the cells known to this project are entered, once, with
// that source and checked against no text; every other cell is not known.
#pragma once
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/LandTabellensatz.h"

struct StandarddeckungsbeitraegeFassung {
  PtDate m_Ab;
  const char* m_Quelle;
  bool m_Geprueft;
  std::span<const LandTabellensatz> m_Saetze;  // fourteen sets, one per Land, the Stadtstaaten sharing one
  int m_Spargel;                               // EUR/ha in every Land
};

// The versions in the order of their first Stichtag.
std::span<const StandarddeckungsbeitraegeFassung> StandarddeckungsbeitraegeFassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const StandarddeckungsbeitraegeFassung* StandarddeckungsbeitraegeFassungAm(const PtDate& stichtag);
