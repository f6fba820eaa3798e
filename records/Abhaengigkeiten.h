// Who takes a value from whom among the records of a case. Each record class registers its calculation entry (what
// its form runs when it opens), the parts calculated with it (an Anlage Aufteilung, the asset item), the records it
// takes values from and those that take values from it. The print driver calculates a record after its sources; a
// store brings every record that takes a value from the stored one up to date, sources first, each once.
#pragma once
#include <functional>
#include <vector>

#include "mfc/CObject.h"

class FormularDimensionMapBase;
struct PtDate;

class Abhaengigkeiten {
 public:
  using Records = std::vector<FormularDimensionMapBase*>;
  struct Eintrag {
    std::function<void(FormularDimensionMapBase&, const PtDate&)> berechne;
    // Null: the class has no parts calculated with it.
    std::function<void(FormularDimensionMapBase&, const PtDate&)> teile;
    std::function<Records(FormularDimensionMapBase&)> quellen;
    std::function<Records(FormularDimensionMapBase&)> abhaengige;
  };
  // The entry of class T (by its runtime class name); a later registration of the class replaces the earlier.
  template <class T>
  static bool Registriere(void (*berechne)(T&, const PtDate&), void (*teile)(T&, const PtDate&),
                          Records (*quellen)(T&), Records (*abhaengige)(T&));
  static bool Registriere(const char* klasse, Eintrag eintrag);

  // Calculates the record's sources (theirs first), then the record, each with its parts, each once: what a
  // printout reads of it is then computed from the inputs. A class without an entry is left as it is.
  static void Berechne(FormularDimensionMapBase& record, const PtDate& stichtag);
  // Every record that takes a value from `quelle`, directly or through others: each once, each after those of
  // them it takes a value from. A cycle (which the link dialogs refuse) still ends: each record comes once.
  static Records Folge(FormularDimensionMapBase& quelle);
  // Stores a changed record with what follows from it: its parts recalculated, then `quelle` stored, then every
  // record of Folge recalculated with its parts and stored, all through `speichere`. 0 when every store went
  // through, else the first failure.
  static int Nachfuehren(FormularDimensionMapBase& quelle, const PtDate& stichtag,
                         const std::function<int(FormularDimensionMapBase&)>& speichere);

 private:
  static const Eintrag* EintragVon(const FormularDimensionMapBase& record);
};

template <class T>
bool Abhaengigkeiten::Registriere(void (*berechne)(T&, const PtDate&), void (*teile)(T&, const PtDate&),
                                  Records (*quellen)(T&), Records (*abhaengige)(T&)) {
  Eintrag e;
  e.berechne = [berechne](FormularDimensionMapBase& r, const PtDate& d) { berechne(static_cast<T&>(r), d); };
  if (teile) e.teile = [teile](FormularDimensionMapBase& r, const PtDate& d) { teile(static_cast<T&>(r), d); };
  e.quellen = [quellen](FormularDimensionMapBase& r) { return quellen ? quellen(static_cast<T&>(r)) : Records{}; };
  e.abhaengige = [abhaengige](FormularDimensionMapBase& r) {
    return abhaengige ? abhaengige(static_cast<T&>(r)) : Records{};
  };
  return Registriere(RUNTIME_CLASS(T)->m_lpszClassName, std::move(e));
}
