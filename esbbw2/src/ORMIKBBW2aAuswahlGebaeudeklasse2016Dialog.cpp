/*
 * Supplies the building class dialog with the 2016 types and fills its sub-types from the
 * property's Grundstücksart. The base class handles the dialog itself and reaches this data
 * through the overrides.
 */
#include "esbbw2/src/ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog.h"

#include "frame/grundbesitz/Gebaeudearten2016.h"
#include "frame/grundbesitz/Untertypen.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"

namespace {
// Lists the Grundstücksarten for which the house sub-types are switched on; a value not listed, 0
// included, answers false.
bool IstHausliste(uint32_t grundstuecksart) {
  switch (grundstuecksart) {
    case 1: case 8: case 9: case 16: case 17: case 18: case 19: case 20: return true;
    default: return false;
  }
}
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog, ORMIKBBW2aAuswahlGebaeudeklasseDialog)

ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog::ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog() = default;

ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog::ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog(ORMIKBBW2* bbw2, int gebaeude,
                                                                                     CWnd* parent, PtString& layout)
    : ORMIKBBW2aAuswahlGebaeudeklasseDialog(bbw2, gebaeude, parent, layout) {}

ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog::~ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog() = default;

uint32_t ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog::TypenAnzahl() const { return Gebaeudearten2016Zeilen; }

const char* ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog::TypName(uint32_t row) const {
  return Gebaeudeart2016(row).m_Gebaeudeart;
}

// The 2016 dialog decides its sub-types by the property's Grundstücksart.
void ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog::FillAndEnableGebaeudearten() {
  // A missing record counts as 0, so the house table is passed with false. Art 3 takes the
  // Wohnungseigentum table with true, and art 8, for example, the house table with true.
  uint32_t art = m_objBBW2 ? m_objBBW2->m_Grundstuecksart : 0;
  if (art == 3) FuelleUntertypen(*this, true, UntertypenWohnungseigentum2016, 0);
  else FuelleUntertypen(*this, IstHausliste(art), UntertypenHaus2016, 0);
}
