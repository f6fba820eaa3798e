/*
 * Narrows the inherited building selection to types that map to the Sonstige form; types without a
 * form drop out too.
 */
#include "esbbw2b2009/src/ORMIKBBW2d2016AuswahlDialog.h"

#include "esbbw2b2009/src/Ausstattungsbogenform.h"
#include "records/ORMIKGebaeude.h"

ORMIKBBW2d2016AuswahlDialog::~ORMIKBBW2d2016AuswahlDialog() = default;

bool ORMIKBBW2d2016AuswahlDialog::ListetGebaeude(const ORMIKGebaeude& haus) const {
  return AusstattungsbogenFuer(haus.m_Gebaeudeart) == Ausstattungsbogen2016::Sonstige;
}
