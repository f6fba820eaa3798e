/*
 * Tells whether a rent row was filled in, adds up monthly rents over a range of rows and computes
 * a row's usual rent. The two rent calculations use only the first of the three rent parts, while
 * HatEintrag looks at all of them. Monatsmiete reads stored values, so BerechneUeblicheMiete has
 * to run before it for a new rate to count.
 */
#include "kvfieldmap/MapSet.h"
#include "records/ORMIKRaum.h"

namespace {
// A typed zero in either rent is an entry too: its value is 0.0 like that of an empty field, and
// only the flag tells them apart.
bool HatEintrag(const ORMIKMietermittlung& m) {
  return !m.m_AngabeText.IsEmpty() || m.m_AngabeBetrag != 0.0 || m.m_UeblicheMiete != 0.0 ||
         m.m_VereinbarteMiete != 0.0 || m.m_Angabe1Zahl != 0 || m.m_Angabe2Zahl != 0 || m.m_Angabe3Zahl != 0 ||
         m.GetGetippteNullFlag(&m.m_UeblicheMiete) || m.GetGetippteNullFlag(&m.m_VereinbarteMiete);
}
}  // namespace

// A row holds an entry when any of its texts, numbers, marks or rent parts was filled in.
bool ORMIKRaum::HatEintrag() const {
  if (!m_Angabe1Text.IsEmpty() || !m_Angabe2Text.IsEmpty() || !m_Angabe3Text.IsEmpty() || !m_LageplanNr.IsEmpty())
    return true;
  if (m_AngabeZahl != 0 || m_Eigengewerblich != 0 || m_ArtDerAusstattung != 0 || m_AngabeZahl2 != 0 ||
      m_AngabeZahl3 != 0)
    return true;
  // The leading :: is needed, as the plain name would find the member function itself.
  for (const ORMIKMietermittlung& m : m_objMietermittlung)
    if (::HatEintrag(m)) return true;
  return false;
}

// Rows count from 0 and bis is excluded: von 2 and bis 4 add the third and fourth row. A range
// without rows gives 0.
double ORMIKRaum::Monatsmiete(const MapSet& raeume, long von, long bis, Mietregel regel) {
  double monat = 0.0;
  long zeile = 0;
  for (const FormularDimensionMapBase* e : raeume.Elements()) {
    if (zeile >= von && zeile < bis) {
      const ORMIKMietermittlung& m = static_cast<const ORMIKRaum*>(e)->m_objMietermittlung[0];
      monat += regel(m.m_UeblicheMiete, m.m_VereinbarteMiete);
    }
    ++zeile;
  }
  return monat;
}

void ORMIKRaum::BerechneUeblicheMiete() {
  ORMIKMietermittlung& m = m_objMietermittlung[0];
  // Without a rate the usual rent keeps its present value, so one entered directly survives.
  if (m.m_AngabeBetrag == 0.0) return;
  // 50 units at a rate of 6.5 give 325.
  m.m_UeblicheMiete = m_AngabeZahl * m.m_AngabeBetrag;
}
