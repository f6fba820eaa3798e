#include "frame/grid/KopieZusammenfuehren.h"

#include <algorithm>

#include "kvfieldmap/MapSet.h"

void ZeilenZusammenfuehren(MapSet& satz, const std::vector<FormularDimensionMapBase*>& zeilen) {
  std::vector<FormularDimensionMapBase*> bleibend;
  for (FormularDimensionMapBase* e : zeilen)
    if (e && std::find(bleibend.begin(), bleibend.end(), e) == bleibend.end()) bleibend.push_back(e);
  // What no row shows any more was deleted in the dialog. One the database still keeps stays listed after the rows,
  // so it is never left behind unlisted and the next merge deletes it.
  std::vector<FormularDimensionMapBase*> verweigert;
  for (FormularDimensionMapBase* a : std::vector<FormularDimensionMapBase*>(satz.Elements())) {
    if (std::find(bleibend.begin(), bleibend.end(), a) != bleibend.end()) continue;
    if (a->Delete() != 0) verweigert.push_back(a);
  }
  satz.RemoveAll();
  for (FormularDimensionMapBase* e : bleibend) satz.Append(e);
  for (FormularDimensionMapBase* e : verweigert) satz.Append(e);
}

void KopieZusammenfuehren(MapSet& satz, MapSet& kopie) { ZeilenZusammenfuehren(satz, kopie.Elements()); }
