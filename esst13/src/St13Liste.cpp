/*
 * Fills the table through which one view method and one dialog base serve both lists: each entry
 * brings the factories, the function that opens its dialog and the pointers to the rows and total
 * in the record.
 */
#include "esst13/src/St13Liste.h"

#include "esst13/src/ERBSonderbilanzData.h"
#include "esst13/src/ERBSonderbilanzGrid.h"
#include "esst13/src/ERBVorabSchuldenData.h"
#include "esst13/src/ERBVorabSchuldenGrid.h"
#include "esst13/src/ORMIKSonderbilanzDialog.h"
#include "esst13/src/ORMIKVorabSchuldenDialog.h"

namespace {
template <class D>
INT_PTR Oeffnen(ORMIKSt13Document* doc, CWnd* parent, ORMIKVermoegensgegenstandSet* set, double& summe) {
  D dlg(doc, parent, set);
  INT_PTR rc = dlg.DoModal();
  // After Cancel m_Summe is 0, so copying it without this test would wipe the caller's total.
  if (rc == IDOK) summe = dlg.m_Summe;
  return rc;
}
}  // namespace

// The index is the grid's column number, with 0 as the row header; the widths add up to 100.
const GridSpalte St13ListenSpalten[3] = {{"", 3, 0}, {"Bezeichnung", 70, 0}, {"Wert", 27, 2}};

const St13Liste SonderbilanzListe{
    "Ansätze in der Gesamthandsbilanz",
    []() -> St13ListenGrid* { return new ERBSonderbilanzGrid(); },
    [](ORMIKVermoegensgegenstandSet& set) -> St13ListenData* { return new ERBSonderbilanzData(set); },
    &Oeffnen<ORMIKSonderbilanzDialog>,
    &ORMIKSt13::m_setSonderbilanz,
    &ORMIKSt13::m_VorabSonderbilanzen,
    {11130, 11140},
    false};

const St13Liste VorabSchuldenListe{
    "Vorab zuzurechnende Schulden",
    []() -> St13ListenGrid* { return new ERBVorabSchuldenGrid(); },
    [](ORMIKVermoegensgegenstandSet& set) -> St13ListenData* { return new ERBVorabSchuldenData(set); },
    &Oeffnen<ORMIKVorabSchuldenDialog>,
    &ORMIKSt13::m_setVorabSchulden,
    &ORMIKSt13::m_SchuldenGesellschafter,
    {11135, 11145},
    true};
