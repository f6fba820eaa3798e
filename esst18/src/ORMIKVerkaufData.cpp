/*
 * Gives the sales grid its column table and fetches single sales from the set behind it.
 */
#include "esst18/src/ORMIKVerkaufData.h"

#include "records/ORMIKVerkauf.h"
#include "records/ORMIKVerkaufSet.h"

const GridSpalte VerkaufSpalten[5] = {
    {"", 5, 2}, {"Zeitpunkt", 22, 0}, {"Nennwert", 25, 2}, {"Kaufpreis", 25, 2}, {"Gemeiner Wert", 23, 2}};

ORMIKVerkaufData::ORMIKVerkaufData(ORMIKVerkaufSet& set) : VerkaufsZellenDaten(set, VerkaufSpalten), m_pSet(&set) {}

// A fetch that reports success but yields no sale counts as failed, so after 0 the caller can use
// out without a further check.
int ORMIKVerkaufData::GetORMIKVerkauf(ORMIKVerkauf*& out, int index) {
  out = nullptr;
  return m_pSet && m_pSet->baseGet(out, index, MapSet::SeekFromStart) == 0 && out ? 0 : 1;
}
