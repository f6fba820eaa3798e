/*
 * Keeps one table of calculation entries keyed by runtime class name and walks the records as a
 * graph along the links those entries give. Berechne follows quellen in post-order, so sources
 * come before what uses them; Folge follows abhaengige and reverses the order to the same effect.
 * Nachfuehren recalculates and stores along Folge. A class must be registered before a walk
 * reaches it, since a record without an entry ends its branch.
 */
#include "records/Abhaengigkeiten.h"

#include <map>
#include <set>
#include <string>

#include "kvfieldmap/FormularDimensionMapBase.h"

namespace {
// Created on first use and never deleted, so registrations made during static initialisation find
// it ready whatever the order of the source files.
std::map<std::string, Abhaengigkeiten::Eintrag>& Tafel() {
  static auto* tafel = new std::map<std::string, Abhaengigkeiten::Eintrag>;
  return *tafel;
}

using Nachbarn = std::function<Abhaengigkeiten::Records(FormularDimensionMapBase&)>;

// Depth first along `nachbarn` from `r`: each record once, after all that it reaches (post-order).
template <class Weiter>
void Besuche(FormularDimensionMapBase& r, std::set<const FormularDimensionMapBase*>& gesehen,
             Abhaengigkeiten::Records& reihe, Weiter weiter) {
  // Marking the record before descending is what ends a cycle: one met again on its own path
  // returns here.
  if (!gesehen.insert(&r).second) return;
  for (FormularDimensionMapBase* n : weiter(r))
    if (n) Besuche(*n, gesehen, reihe, weiter);
  reihe.push_back(&r);
}

void BerechneMitTeilen(const Abhaengigkeiten::Eintrag& e, FormularDimensionMapBase& r, const PtDate& stichtag) {
  if (e.berechne) e.berechne(r, stichtag);
  if (e.teile) e.teile(r, stichtag);
}
}  // namespace

bool Abhaengigkeiten::Registriere(const char* klasse, Eintrag eintrag) {
  Tafel()[klasse] = std::move(eintrag);
  return true;
}

const Abhaengigkeiten::Eintrag* Abhaengigkeiten::EintragVon(const FormularDimensionMapBase& record) {
  auto it = Tafel().find(record.GetRuntimeClass()->m_lpszClassName);
  return it == Tafel().end() ? nullptr : &it->second;
}

void Abhaengigkeiten::Berechne(FormularDimensionMapBase& record, const PtDate& stichtag) {
  std::set<const FormularDimensionMapBase*> gesehen;
  Records reihe;
  Besuche(record, gesehen, reihe, [](FormularDimensionMapBase& r) {
    const Eintrag* e = EintragVon(r);
    return e && e->quellen ? e->quellen(r) : Records{};
  });
  for (FormularDimensionMapBase* r : reihe)
    if (const Eintrag* e = EintragVon(*r)) BerechneMitTeilen(*e, *r, stichtag);
}

Abhaengigkeiten::Records Abhaengigkeiten::Folge(FormularDimensionMapBase& quelle) {
  std::set<const FormularDimensionMapBase*> gesehen;
  Records reihe;
  Besuche(quelle, gesehen, reihe, [](FormularDimensionMapBase& r) {
    const Eintrag* e = EintragVon(r);
    return e && e->abhaengige ? e->abhaengige(r) : Records{};
  });
  // Post-order puts each record after those that take from it: reversed, sources come first.
  reihe.pop_back();
  return Records(reihe.rbegin(), reihe.rend());
}

int Abhaengigkeiten::Nachfuehren(FormularDimensionMapBase& quelle, const PtDate& stichtag,
                                 const std::function<int(FormularDimensionMapBase&)>& speichere) {
  // Only the parts are recalculated; the berechne of quelle itself is not run, so its own fields
  // are stored as the caller left them.
  if (const Eintrag* e = EintragVon(quelle); e && e->teile) e->teile(quelle, stichtag);
  int rc = speichere(quelle);
  for (FormularDimensionMapBase* r : Folge(quelle)) {
    if (const Eintrag* e = EintragVon(*r)) BerechneMitTeilen(*e, *r, stichtag);
    int einzeln = speichere(*r);
    // A failure does not stop the loop: the codes 0, 5, 3 store all three records and return 5.
    if (rc == 0) rc = einzeln;
  }
  return rc;
}
