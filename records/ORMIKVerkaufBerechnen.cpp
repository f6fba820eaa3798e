#include "records/ORMIKVerkauf.h"

// The price per 100 of nominal value; the price itself for a sale without a nominal value.
void ORMIKVerkauf::Berechnen() { m_GemeinerWert = m_Nennwert != 0.0 ? m_Kaufpreis * 100.0 / m_Nennwert : m_Kaufpreis; }
