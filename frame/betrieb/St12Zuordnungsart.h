// What differs between the link dialogs of the Anlage Betriebsvermögen and of the other owners of links: one row per
// kind of linked record.
#pragma once
#include <cstdint>

#include "mfc/CString.h"
#include "win/WinTypes.h"

class CWnd;
class FormularDimensionMapBase;
class ORMIKApp;

struct St12Zuordnungsart {
  const char* titel;
  // After filling the list, Trennen (11202) is enabled exactly when a line is selected; otherwise left as it is.
  bool trennenNachFuellen;
  // The list is filled again after every OK of the selection, also when it chose nothing.
  bool fuellenOhneWahl;
  CString (*eintrag)(FormularDimensionMapBase& element);
  // Runs the selection of the kind; the dialog's result and the chosen record (null when none).
  INT_PTR (*auswahl)(CWnd* dialog, ORMIKApp& app, FormularDimensionMapBase& owner, FormularDimensionMapBase*& gewaehlt);
  // The cycle test (null: none): true when linking the chosen annex would make one part of itself; then the first
  // line of the refusal and the Anlage Betriebsvermögen its last line names.
  bool (*zyklus)(FormularDimensionMapBase& owner, FormularDimensionMapBase& gewaehlt, CString& ersteZeile, CString& anlage);
  // The kind text of the refusal.
  const char* art;
  // The link flag of the linked record (null: the kind sets none).
  uint16_t* (*flag)(FormularDimensionMapBase& element);
  // The provider hears of the link made and of the link removed.
  int (*verbunden)(ORMIKApp& app, FormularDimensionMapBase& element);
  int (*getrennt)(ORMIKApp& app, FormularDimensionMapBase& element);
  // On unlinking the flag is cleared before the provider hears of it; otherwise after the element left the set.
  bool flagVorTrennmeldung;
  // What the linked record carries only for this link, cleared once it left the set (null: nothing).
  void (*loesen)(FormularDimensionMapBase& element) = nullptr;
  // After unlinking the line at the same position is selected (the last when the removed one was last); otherwise
  // the one before it.
  bool gleichePositionNachTrennen = false;
};

// The pieces of the property row that the rows of other owners of property links share.
CString EintragBBW2(FormularDimensionMapBase& e);
INT_PTR AuswahlBBW2(CWnd* dialog, ORMIKApp& app, FormularDimensionMapBase& owner, FormularDimensionMapBase*& gewaehlt);
int VerbundenBBW2(ORMIKApp& app, FormularDimensionMapBase& e);
int GetrenntBBW2(ORMIKApp& app, FormularDimensionMapBase& e);
// The property's own asset item is recalculated and stored: what no link counts any more it carries again.
void LoesenBBW2(FormularDimensionMapBase& e);
// The entries a property carries only while a farm from 2009 links it go: the shares, marks, amounts and texts of
// its Betriebswohnung and its Wohnteil.
void LoescheWohnangabenBBW2(FormularDimensionMapBase& e);

extern const St12Zuordnungsart kZuordnungBBW2;
extern const St12Zuordnungsart kZuordnungSt12;
extern const St12Zuordnungsart kZuordnungSt18;
