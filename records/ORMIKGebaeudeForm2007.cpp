#include "records/FuerJedesElement.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"

bool ORMIKGebaeude::HatFormAlt2007() const { return m_Form2007 == 0; }

// Brings a building of the forms before 2007 into the layout from 2007, once: a row's Eigengewerblich Ja/Nein
// answer (1 / 16) becomes the mark of the check-with-number item (1 / 0). Changed rows are stored at once, the
// building itself by its caller. A building that already has the layout from 2007 is left as it is.
bool ORMIKGebaeude::ConvertOldFormsTo2007() {
  if (!HatFormAlt2007()) return false;
  FuerJedesElement<ORMIKRaum>(m_setRaum, [](ORMIKRaum& raum) {
    uint32_t neu = (raum.m_Eigengewerblich & 1u) ? 1u : 0u;
    if (neu == raum.m_Eigengewerblich) return;
    raum.m_Eigengewerblich = neu;
    raum.Store(1, 0);
  });
  m_Form2007 = 1;
  return true;
}
