#include <set>

#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"

namespace {
// Walks the annex, its participations and their participations, the shares each holds and the annexes those shares
// take their value from; every annex once, so a chain that already runs in a circle ends too.
bool Enthaelt(const ORMIKSt12& annex, const ORMIKSt12* st12, const ORMIKSt18* st18, std::set<const ORMIKSt12*>& gesehen) {
  if (!gesehen.insert(&annex).second) return false;
  if (&annex == st12) return true;
  if (annex.m_objAnteileKapG) {
    const ORMIKSt18QSet& anteile = annex.m_objAnteileKapG->m_setSt18;
    for (long i = 0; i < anteile.GetNum(); ++i) {
      const ORMIKSt18* anteil = anteile.At(i);
      if (!anteil) continue;
      if (anteil == st18) return true;
      // A share takes its value from the Anlage Betriebsvermögen it references: that annex feeds the chain too.
      const ORMIKSt12* quelle = anteil->m_objBetriebsvermoegen.At(0);
      if (quelle && Enthaelt(*quelle, st12, st18, gesehen)) return true;
    }
  }
  for (long i = 0; i < annex.m_setBeteiligungenPersG.GetNum(); ++i) {
    const ORMIKSt12* beteiligung = annex.m_setBeteiligungenPersG.At(i);
    if (beteiligung && Enthaelt(*beteiligung, st12, st18, gesehen)) return true;
  }
  return false;
}
}  // namespace

unsigned short ORMIKSt12::SearchFor(const ORMIKSt12* st12, const ORMIKSt18* st18) const {
  std::set<const ORMIKSt12*> gesehen;
  return Enthaelt(*this, st12, st18, gesehen) ? 1 : 0;
}
