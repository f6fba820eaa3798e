#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"

PtString ORMIKBBW2::GetVermoegensgegenstandName() const {
  return ERBVermoegensgegenstand::NameGrundvermoegen(m_Ort, m_Strasse, m_Hausnummer);
}

const MapSet* ORMIKBBW2::GetVermoegensgegenstandSet() const { return &m_setVermoegensgegenstand; }

// The property's Grundbesitzwert times the share in it (a denominator of 0 is the whole property); a value that is
// not known carries 0 and IsVermoegenswertNichtBekannt says so.
double ORMIKBBW2::GetVermoegenswert() const {
  if (IsVermoegenswertNichtBekannt()) return 0.0;
  if (m_AnteilNenner == 0) return m_Grundbesitzwert;
  return m_Grundbesitzwert * m_AnteilZaehler / m_AnteilNenner;
}

bool ORMIKBBW2::IsVermoegenswertNichtBekannt() const { return IsNichtBekannt(&m_Grundbesitzwert); }
