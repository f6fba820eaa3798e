#include "records/ORMIKNutzungenPacht.h"

// The standard shares of the Ertragswert per Wirtschaftsgut rest on administrative instructions this system does
// not have: a share the person typed counts, every other is not known, never a share made up.
unsigned short ORMIKNutzungenPacht::Berechnen() {
  for (double& anteil : m_AnteilProzent)
    SetNichtBekannt(&anteil, anteil == 0.0 && !GetGetippteNullFlag(&anteil));
  return 0;
}
