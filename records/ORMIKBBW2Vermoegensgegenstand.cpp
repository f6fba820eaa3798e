#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"

PtString ORMIKBBW2::GetVermoegensgegenstandName() const {
  return ERBVermoegensgegenstand::NameGrundvermoegen(m_Ort, m_Strasse, m_Hausnummer);
}

const MapSet* ORMIKBBW2::GetVermoegensgegenstandSet() const { return &m_setVermoegensgegenstand; }

// The property's Grundbesitzwert times the share in it (a denominator of 0 is the whole property), less what
// returns that count it carry: an Anlage Betriebsvermögen all of it, a farm the shares of its roles. A value that is
// not known carries 0 and IsVermoegenswertNichtBekannt says so.
double ORMIKBBW2::GetVermoegenswert() const {
  double rest = RestAusserhalb();
  if (rest == 0.0 || IsNichtBekannt(&m_Grundbesitzwert)) return 0.0;
  double wert = m_Grundbesitzwert * rest;
  if (m_AnteilNenner == 0) return wert;
  return wert * m_AnteilZaehler / m_AnteilNenner;
}

// What returns that count it carry is theirs to know.
bool ORMIKBBW2::IsVermoegenswertNichtBekannt() const {
  return RestAusserhalb() > 0.0 && IsNichtBekannt(&m_Grundbesitzwert);
}
