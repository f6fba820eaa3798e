// The link-mode selections of the property, the Anlage Betriebsvermögen and the Anlage Anteilsbewertung: each owner
// registers its own, so that a link dialog elsewhere runs it through the frame without including it.
#pragma once
#include "win/WinTypes.h"

class CWnd;
class ORMIKBBW2;
class ORMIKBBW2Set;
class ORMIKSt12;
class ORMIKSt12Set;
class ORMIKSt18;
class ORMIKSt18Set;

class Zuordnungsauswahl {
 public:
  // Runs the selection ("*ERB12AW.RRC") modally over the set in link mode for the Anlage Betriebsvermögen
  // `zuordnung`; returns the dialog's result and the chosen record (null when none was chosen).
  using St12Lauf = INT_PTR (*)(CWnd* parent, ORMIKSt12Set* set, ORMIKSt12* zuordnung, ORMIKSt12*& gewaehlt);
  // Runs "Auswahl des Grundstücks" (layout `layout`) in mode 0, properties that are no Betriebsgrundstück yet.
  using BBW2Lauf = INT_PTR (*)(const char* layout, CWnd* parent, ORMIKBBW2Set* set, ORMIKBBW2*& gewaehlt);
  using St18Lauf = INT_PTR (*)(CWnd* parent, ORMIKSt18Set* set, ORMIKSt12* zuordnung, ORMIKSt18*& gewaehlt);

  // Returns true so that a family can register from a static.
  static bool Registriere(St12Lauf lauf);
  static bool Registriere(St18Lauf lauf);
  static bool Registriere(BBW2Lauf lauf);

  // IDCANCEL and no record while the family has registered no selection.
  static INT_PTR St12(CWnd* parent, ORMIKSt12Set* set, ORMIKSt12* zuordnung, ORMIKSt12*& gewaehlt);
  static INT_PTR BBW2(const char* layout, CWnd* parent, ORMIKBBW2Set* set, ORMIKBBW2*& gewaehlt);
  static INT_PTR St18(CWnd* parent, ORMIKSt18Set* set, ORMIKSt12* zuordnung, ORMIKSt18*& gewaehlt);
};
