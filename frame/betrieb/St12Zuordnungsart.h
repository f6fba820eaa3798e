// What differs between the link dialogs of the Anlage Betriebsvermögen: one row per kind of linked annex.
#pragma once
#include <cstdint>

#include "mfc/CString.h"
#include "win/WinTypes.h"

class CWnd;
class FormularDimensionMapBase;
class ORMIKApp;
class ORMIKSt12;

struct St12Zuordnungsart {
  const char* titel;
  // After filling the list, Trennen (11202) is enabled exactly when a line is selected; otherwise left as it is.
  bool trennenNachFuellen;
  // The list is filled again after every OK of the selection, also when it chose nothing.
  bool fuellenOhneWahl;
  CString (*eintrag)(FormularDimensionMapBase& element);
  // Runs the selection of the kind; the dialog's result and the chosen record (null when none).
  INT_PTR (*auswahl)(CWnd* dialog, ORMIKApp& app, ORMIKSt12& owner, FormularDimensionMapBase*& gewaehlt);
  // The cycle test (null: none): true when linking the chosen annex would make one part of itself; then the first
  // line of the refusal and the Anlage Betriebsvermögen its last line names.
  bool (*zyklus)(ORMIKSt12& owner, FormularDimensionMapBase& gewaehlt, CString& ersteZeile, CString& anlage);
  // The kind text of the refusal.
  const char* art;
  // The link flag of the linked record (null: the kind sets none).
  uint16_t* (*flag)(FormularDimensionMapBase& element);
  // The provider hears of the link made and of the link removed.
  int (*verbunden)(ORMIKApp& app, FormularDimensionMapBase& element);
  int (*getrennt)(ORMIKApp& app, FormularDimensionMapBase& element);
  // On unlinking the flag is cleared before the provider hears of it; otherwise after the element left the set.
  bool flagVorTrennmeldung;
};

extern const St12Zuordnungsart kZuordnungBBW2;
extern const St12Zuordnungsart kZuordnungSt12;
extern const St12Zuordnungsart kZuordnungSt18;
