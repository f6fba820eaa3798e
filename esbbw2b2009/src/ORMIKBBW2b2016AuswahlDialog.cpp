/*
 * Narrows the inherited list to buildings whose type AusstattungsbogenFuer assigns to Wohnen;
 * filling the list and handing over the choice stay with the base dialog.
 */
#include "esbbw2b2009/src/ORMIKBBW2b2016AuswahlDialog.h"

#include "esbbw2b2009/src/Ausstattungsbogenform.h"
#include "records/ORMIKGebaeude.h"

ORMIKBBW2b2016AuswahlDialog::~ORMIKBBW2b2016AuswahlDialog() = default;

bool ORMIKBBW2b2016AuswahlDialog::ListetGebaeude(const ORMIKGebaeude& haus) const {
  return AusstattungsbogenFuer(haus.m_Gebaeudeart) == Ausstattungsbogen2016::Wohnen;
}
